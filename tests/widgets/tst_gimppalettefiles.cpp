#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "PaletteMessages.h"
#include "TestFiles.h"
#include "dialogkit/FileDialog.h"
#include "palette/GimpPalette.h"
#include "palette/PaletteFormat.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <optional>

// GIMP palettes through the main dialog's Save and Load: the real file
// dialogs with their type lists, the real files.
class TestGimpPaletteFiles final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void saveWriterFollowsTypeAndName_data();
    void saveWriterFollowsTypeAndName();
    void openDialogTypes_data();
    void openDialogTypes();
    void loadFillsCellsInOrder_data();
    void loadFillsCellsInOrder();
    void roundTripKeepsAllFortyCells();
    void failedGimpSaveKeepsTheOldFile_data();
    void failedGimpSaveKeepsTheOldFile();
};

namespace {

// Save dialog types, in the order shown: ten exchange formats come between
// GIMP's and all files.
enum SaveType { SavePa, SaveGimp, SaveAll = SaveGimp + 11 };
// Open dialog types, in the order shown.
enum OpenType { OpenPalettes, OpenPa, OpenGimp, OpenAll = OpenGimp + 11 };
enum class Format { Pa, Gimp };

constexpr COLORREF kColor(0x123456); // red 0x56, green 0x34, blue 0x12

QByteArray settingsWith(const QByteArray& options)
{
    return "[Huemix]\n" + options + "\n[Color]\nRGB=" + QByteArray::number(kColor.packed()) + "\n";
}

QStringList sortedNames(QFileDialog* dialog)
{
    QStringList names = listedNames(dialog);
    names.sort();
    return names;
}

QComboBox* typeCombo(QFileDialog* dialog) { return dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }
QLineEdit* nameEdit(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// Types the name key by key; a character beyond ASCII comes as the text of
// a key press, as an input method gives it.
void typeName(QFileDialog* dialog, const QString& name)
{
    for (const QChar c : name)
        QTest::sendKeyEvent(QTest::Click, nameEdit(dialog), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Chooses the type as the keyboard does, from the first one down.
void chooseType(QFileDialog* dialog, int type)
{
    QComboBox* types = typeCombo(dialog);
    QCOMPARE(types->currentIndex(), 0);
    for (int i = 0; i < type; ++i)
        QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(types->currentIndex(), type);
}

// Cells all different, some with a top byte set.
huemix::PaletteCells distinctCells()
{
    huemix::PaletteCells cells;
    for (int i = 0; i < 40; ++i)
        cells[i] = COLORREF(0x050301u * static_cast<std::uint32_t>(i + 1) + 0x10000u * static_cast<std::uint32_t>(i));
    cells[3] = COLORREF(0xFFFFFFFFu);
    cells[4] = COLORREF(0x80123456u);
    cells[39] = COLORREF(0x01ABCDEFu);
    return cells;
}

QByteArray gimpLine(int red, int green, int blue, const QByteArray& name = "x")
{
    return QByteArray::number(red) + ' ' + QByteArray::number(green) + ' ' + QByteArray::number(blue) + '\t' + name
           + '\n';
}

// n colours, colour i being (i, 2i mod 256, 255 - i).
QByteArray gimpColors(int n)
{
    QByteArray lines;
    for (int i = 0; i < n; ++i)
        lines += gimpLine(i, (2 * i) % 256, 255 - i);
    return lines;
}

// The cells after loading gimpColors(n) over `before`.
huemix::PaletteCells afterColors(huemix::PaletteCells cells, int n)
{
    for (int i = 0; i < std::min(n, 40); ++i)
        cells[i] = COLORREF(i, (2 * i) % 256, 255 - i);
    return cells;
}

} // namespace

Q_DECLARE_METATYPE(Format)
Q_DECLARE_METATYPE(huemix::PaletteCells)

void TestGimpPaletteFiles::initTestCase() { initMixerTestCase(); }

void TestGimpPaletteFiles::saveWriterFollowsTypeAndName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("typeAfterName"); // the type chosen once the name is typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("gimpName");
    const auto pa = Format::Pa;
    const auto gimp = Format::Gimp;
    QTest::newRow(".pa type, no extension") << int(SavePa) << false << "mine"
                                            << "mine.pa" << pa << "";
    QTest::newRow("GIMP type, no extension") << int(SaveGimp) << false << "mine"
                                             << "mine.gpl" << gimp << "mine";
    QTest::newRow("all files, no extension") << int(SaveAll) << false << "mine"
                                             << "mine.pa" << pa << "";
    // The typed extension says what the user meant, under any type.
    QTest::newRow(".pa type, typed .gpl") << int(SavePa) << false << "mine.gpl"
                                          << "mine.gpl" << gimp << "mine";
    QTest::newRow("all files, typed .gpl") << int(SaveAll) << false << "mine.gpl"
                                           << "mine.gpl" << gimp << "mine";
    QTest::newRow("GIMP type, typed .pa") << int(SaveGimp) << false << "mine.pa"
                                          << "mine.pa" << pa << "";
    QTest::newRow("upper-case .GPL") << int(SavePa) << false << "MINE.GPL"
                                     << "MINE.GPL" << gimp << "MINE";
    // Any other extension: the type decides, and the name is kept.
    QTest::newRow("GIMP type, typed .dat") << int(SaveGimp) << false << "mine.dat"
                                           << "mine.dat" << gimp << "mine";
    QTest::newRow(".pa type, typed .dat") << int(SavePa) << false << "mine.dat"
                                          << "mine.dat" << pa << "";
    QTest::newRow("two dots, typed .gpl") << int(SaveGimp) << false << "my.colours.gpl"
                                          << "my.colours.gpl" << gimp << "my.colours";
    // A dot already counts as an extension: none is added.
    QTest::newRow("GIMP type, dotted name") << int(SaveGimp) << false << "v1.2"
                                            << "v1.2" << gimp << "v1";
    QTest::newRow("UTF-8 name") << int(SaveGimp) << false << "色見本"
                                << "色見本.gpl" << gimp << "色見本";
    // The dialog turns a typed extension into the type chosen after it.
    QTest::newRow("typed .pa, then GIMP type") << int(SaveGimp) << true << "mine.pa"
                                               << "mine.gpl" << gimp << "mine";
}

void TestGimpPaletteFiles::saveWriterFollowsTypeAndName()
{
    QFETCH(int, type);
    QFETCH(bool, typeAfterName);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(Format, format);
    QFETCH(QString, gimpName);
    QTemporaryDir dir;
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    fx.dlg().SetPalette(distinctCells());
    answerModal<QFileDialog>([&fx] { fx.find<QPushButton>("IDC_SAVE").click(); },
                             [&](QFileDialog* dialog) {
                                 dialog->setDirectory(dir.path());
                                 if (!typeAfterName)
                                     chooseType(dialog, type);
                                 typeName(dialog, typed);
                                 if (typeAfterName)
                                     chooseType(dialog, type);
                                 QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
                             });
    QCOMPARE(folderEntries(dir.path()), QStringList{written});
    const QByteArray expected = format == Format::Gimp ? huemix::formatGimpPalette(gimpName, distinctCells(), {})
                                                       : huemix::formatPaletteFile(kColor, distinctCells());
    QCOMPARE(readFile(dir.filePath(written)), expected);
}

void TestGimpPaletteFiles::openDialogTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Format>("loaded");
    const QStringList both{QStringLiteral("both.gpl"), QStringLiteral("both.pa")};
    const QStringList all{QStringLiteral("both.gpl"), QStringLiteral("both.pa"), QStringLiteral("notes.dat")};
    // A name without extension gets the chosen type's; both palette types
    // at once, or all files, give .pa's as the dialog always did.
    QTest::newRow("palettes") << int(OpenPalettes) << both << "both" << Format::Pa;
    QTest::newRow(".pa") << int(OpenPa) << QStringList{QStringLiteral("both.pa")} << "both" << Format::Pa;
    QTest::newRow("GIMP") << int(OpenGimp) << QStringList{QStringLiteral("both.gpl")} << "both" << Format::Gimp;
    QTest::newRow("all files") << int(OpenAll) << all << "both" << Format::Pa;
    QTest::newRow("palettes, typed .gpl") << int(OpenPalettes) << both << "both.gpl" << Format::Gimp;
}

void TestGimpPaletteFiles::openDialogTypes()
{
    QFETCH(int, type);
    QFETCH(QStringList, listed);
    QFETCH(QString, typed);
    QFETCH(Format, loaded);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("both.pa")), "0\n1\n2\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("both.gpl")), "GIMP Palette\n" + gimpLine(10, 20, 30)));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("notes.dat")), "1\n"));
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    answerModal<QFileDialog>([&fx] { fx.find<QPushButton>("IDC_LOAD").click(); },
                             [&](QFileDialog* dialog) {
                                 QComboBox* types = typeCombo(dialog);
                                 QCOMPARE(types->count(), OpenAll + 1);
                                 QCOMPARE(types->itemText(OpenPalettes),
                                          QStringLiteral("Palettes (*.pa *.gpl *.ase *.aco *.soc *.kpl *.pal *.css "
                                                         "*.scss *.json *.txt)"));
                                 QCOMPARE(types->itemText(OpenPa), QStringLiteral("Palette File(*.pa)"));
                                 QCOMPARE(types->itemText(OpenGimp), QStringLiteral("GIMP palette (*.gpl)"));
                                 QCOMPARE(types->itemText(OpenAll), QStringLiteral("All File(*.*)"));
                                 dialog->setDirectory(dir.path());
                                 chooseType(dialog, type);
                                 QTRY_COMPARE(sortedNames(dialog), listed);
                                 typeName(dialog, typed);
                                 QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
                             });
    if (loaded == Format::Gimp) {
        QCOMPARE(fx.dlg().Palette()[0], COLORREF(10, 20, 30));
        QCOMPARE(fx.dlg().Palette()[1], huemix::defaultPaletteEntry(1));
    } else {
        QCOMPARE(fx.dlg().Palette()[0], COLORREF(1u));
        QCOMPARE(fx.dlg().Palette()[2], COLORREF(0xFFFFFFu));
    }
}

void TestGimpPaletteFiles::loadFillsCellsInOrder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<huemix::PaletteCells>("cells");
    QTest::addColumn<COLORREF>("color");
    QTest::addColumn<QString>("message");

    const huemix::PaletteCells before = distinctCells();
    const QByteArray header = "GIMP Palette\nName: Test\nColumns: 4\n#\n";
    const QString gpl = QStringLiteral("p.gpl");
    const QString none;
    QTest::newRow("written by GIMP, names and comments")
        << gpl
        << QByteArray("GIMP Palette\nName: Tango\nColumns: 3\n#\n252 233  79\tButter 1\n# a comment 1 2 3\n"
                      "  0   0   0\tUntitled\n 46  52  54\t日本 10 20 30\n")
        <<
        [&] {
            auto cells = before;
            cells[0] = COLORREF(252, 233, 79);
            cells[1] = COLORREF();
            cells[2] = COLORREF(46, 52, 54);
            return cells;
        }()
        << kColor << none;
    QTest::newRow("CR LF and a byte-order mark")
        << gpl << QByteArray("\xEF\xBB\xBFGIMP Palette\r\nName: x\r\n1 2 3\tone\r\n4 5 6\r\n") <<
        [&] {
            auto cells = before;
            cells[0] = COLORREF(1, 2, 3);
            cells[1] = COLORREF(4, 5, 6);
            return cells;
        }()
        << kColor << none;
    QTest::newRow("1 colour") << gpl << header + gimpColors(1) << afterColors(before, 1) << kColor << none;
    QTest::newRow("39 colours") << gpl << header + gimpColors(39) << afterColors(before, 39) << kColor << none;
    QTest::newRow("40 colours") << gpl << header + gimpColors(40) << afterColors(before, 40) << kColor << none;
    QTest::newRow("41 colours") << gpl << header + gimpColors(41) << afterColors(before, 41) << kColor
                                << QStringLiteral(
                                       "The palette has forty cells: 1 of the file's colours were left out.");
    QTest::newRow("bad lines skipped") << gpl << header + "256 0 0\n1 2\nred\n" + gimpColors(2) + "-1 0 0\n"
                                       << afterColors(before, 2) << kColor << none;
    // Content decides, not the name.
    QTest::newRow("GIMP palette named .pa")
        << QStringLiteral("p.pa") << header + gimpColors(3) << afterColors(before, 3) << kColor << none;
    QTest::newRow("GIMP palette named .txt")
        << QStringLiteral("p.txt") << header + gimpColors(3) << afterColors(before, 3) << kColor << none;
    QTest::newRow(".pa file named .gpl") << gpl << QByteArray("255\r\n7\r\n") << [] {
        huemix::PaletteCells cells;
        cells.fill(COLORREF(255, 255, 255));
        cells[0] = COLORREF(7, 0, 0);
        return cells;
    }() << COLORREF(255) << none;
    // Refused: the cells and the colour stay.
    QTest::newRow("header only") << gpl << header << before << kColor << kFormatError;
    QTest::newRow("no colour line") << gpl << header + "1 2\n# 1 2 3\n" << before << kColor << kFormatError;
    // The reader sees only the first kGimpPaletteReadLimit bytes.
    const QByteArray huge = "#" + QByteArray(huemix::kGimpPaletteScanBytes, 'x') + '\n';
    QTest::newRow("colour beyond the read limit")
        << gpl << header + gimpColors(1) + huge + gimpLine(9, 9, 9) << afterColors(before, 1) << kColor << none;
    QTest::newRow("only colour beyond the read limit")
        << gpl << header + huge + gimpColors(1) << before << kColor << kFormatError;
}

void TestGimpPaletteFiles::loadFillsCellsInOrder()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(huemix::PaletteCells, cells);
    QFETCH(COLORREF, color);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QVERIFY(writeFile(path, bytes));
    // ColorMakerLoad on: a .pa file sets the colour, a GIMP palette cannot.
    MixerFixture fx(settingsWith("ColorMakerLoad=1"));
    fx.open();
    fx.dlg().SetPalette(distinctCells());
    fx.dlg().OnPaint();
    CFileDialog::SetNextAnswer(path);
    QCOMPARE(messageShownBy([&] { fx.find<QPushButton>("IDC_LOAD").click(); }), message);
    QVERIFY(fx.dlg().Palette() == cells);
    QCOMPARE(fx.trackbarColor(), color);
    // Shown at once, as a .pa load is.
    for (int i : {0, 1, 2, 39})
        QCOMPARE(fx.cellFill(i), onScreen(cells[i]));
}

void TestGimpPaletteFiles::roundTripKeepsAllFortyCells()
{
    QTemporaryDir dir;
    MixerFixture fx(settingsWith("ColorMakerLoad=1"));
    fx.open();
    const huemix::PaletteCells saved = distinctCells();
    fx.dlg().SetPalette(saved);
    answerModal<QFileDialog>([&fx] { fx.find<QPushButton>("IDC_SAVE").click(); },
                             [&](QFileDialog* dialog) {
                                 dialog->setDirectory(dir.path());
                                 chooseType(dialog, SaveGimp);
                                 typeName(dialog, QStringLiteral("round"));
                                 QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
                             });
    QVERIFY(huemix::isGimpPalette(readFile(dir.filePath(QStringLiteral("round.gpl")))));

    fx.dlg().SetPalette(huemix::PaletteCells{});
    for (const char* name : kTrackbars)
        QTest::keyClick(&fx.find<QSlider>(name), Qt::Key_Home);
    answerModal<QFileDialog>([&fx] { fx.find<QPushButton>("IDC_LOAD").click(); },
                             [&](QFileDialog* dialog) {
                                 dialog->setDirectory(dir.path());
                                 chooseType(dialog, OpenGimp);
                                 typeName(dialog, QStringLiteral("round"));
                                 QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
                             });
    // A GIMP palette holds the colours only: top bytes are gone.
    for (int i = 0; i < 40; ++i)
        QCOMPARE(fx.dlg().Palette()[i], saved[i].rgb());
    QCOMPARE(fx.trackbarColor(), COLORREF(0u));
    QCOMPARE(fx.cellFill(39), onScreen(saved[39]));
}

void TestGimpPaletteFiles::failedGimpSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target"); // in the folder, which holds old.gpl
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("message");
    QTest::newRow("parent is a regular file") << "old.gpl/new.gpl" << false << kCannotOpen;
    QTest::newRow("writing fails") << "old.gpl" << true << kCannotWrite;
}

void TestGimpPaletteFiles::failedGimpSaveKeepsTheOldFile()
{
    QFETCH(QString, target);
    QFETCH(bool, diskFull);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QByteArray old = "GIMP Palette\n1 2 3\n";
    QVERIFY(writeFile(dir.filePath(QStringLiteral("old.gpl")), old));
    const QStringList before = folderEntries(dir.path());
    MixerFixture fx;
    fx.open();
    CFileDialog::SetNextAnswer(dir.filePath(target), SaveGimp);
    const QString shown = fx.clickSave(diskFull ? std::optional<long>(old.size()) : std::nullopt);
    QCOMPARE(shown, message);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("old.gpl"))), old);
    QCOMPARE(folderEntries(dir.path()), before);
}

QTEST_MAIN(TestGimpPaletteFiles)
#include "tst_gimppalettefiles.moc"
