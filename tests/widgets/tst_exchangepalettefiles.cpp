/*
 * Runs Save and Load of the main dialog with the file dialog answered in advance. Saving is
 * checked by comparing the written bytes with what formatExchangePalette returns for the expected
 * kind, so these rows test how the kind is chosen and passed on, not the format itself. Loading is
 * checked by the cells and the message left after a click. Both start from hardCells(), and the
 * answer must be set before the button is clicked.
 */
#include "HardPalette.h"
#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "PaletteMessages.h"
#include "TestFiles.h"
#include "dialogkit/FileDialog.h"
#include "palette/PaletteFiles.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using huemix::PaletteKind;

Q_DECLARE_METATYPE(PaletteKind)

// Save and Load of the exchange formats through the main dialog.
class TestExchangePaletteFiles final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void saveWritesTheFormat_data();
    void saveWritesTheFormat();
    void loadFillsTheFirstCells_data();
    void loadFillsTheFirstCells();
};

namespace {

// The save dialog's types in the order shown.
enum SaveType {
    // The position is the value handed to the file dialog, counted from 0. A type added to or
    // moved in the dialog must be added or moved here too, or the rows after it pick the wrong
    // type.
    SavePa,
    SaveGimp,
    SaveAse,
    SaveAco,
    SaveSoc,
    SaveKpl,
    SavePal,
    SaveCss,
    SaveScss,
    SaveTailwind,
    SaveTokens,
    SaveCodes,
    SaveAll
};

} // namespace

void TestExchangePaletteFiles::initTestCase() { initMixerTestCase(); }

void TestExchangePaletteFiles::saveWritesTheFormat_data()
{
    // The column is an int, so the rows cast the enumerator: QTest checks that each value has its
    // column's exact type.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<PaletteKind>("kind");
    QTest::newRow("Adobe Swatch Exchange") << int(SaveAse) << "mine.ase" << PaletteKind::Ase;
    QTest::newRow("Adobe Color Swatch") << int(SaveAco) << "mine.aco" << PaletteKind::Aco;
    QTest::newRow("LibreOffice") << int(SaveSoc) << "mine.soc" << PaletteKind::LibreOffice;
    QTest::newRow("Krita") << int(SaveKpl) << "mine.kpl" << PaletteKind::Krita;
    QTest::newRow("JASC") << int(SavePal) << "mine.pal" << PaletteKind::Jasc;
    QTest::newRow("CSS") << int(SaveCss) << "mine.css" << PaletteKind::Css;
    QTest::newRow("SCSS") << int(SaveScss) << "mine.scss" << PaletteKind::Scss;
    // The same extension as the CSS row above; only the chosen type makes it a Tailwind theme.
    QTest::newRow("Tailwind") << int(SaveTailwind) << "theme.css" << PaletteKind::Tailwind;
    QTest::newRow("design tokens") << int(SaveTokens) << "mine.tokens" << PaletteKind::Tokens;
    QTest::newRow("codes") << int(SaveCodes) << "mine.txt" << PaletteKind::Codes;
    // The typed extension says what the user meant; .css is a Tailwind
    // theme only under that type.
    QTest::newRow(".css under the .pa type") << int(SavePa) << "mine.css" << PaletteKind::Css;
    QTest::newRow(".css under all files") << int(SaveAll) << "mine.css" << PaletteKind::Css;
    QTest::newRow(".scss under the Tailwind type") << int(SaveTailwind) << "mine.scss" << PaletteKind::Scss;
    QTest::newRow(".json under the Krita type") << int(SaveKpl) << "mine.json" << PaletteKind::Tokens;
    // An extension that stands for no format leaves the decision to the chosen type, and the name
    // is kept as typed.
    QTest::newRow("unknown extension, ASE type") << int(SaveAse) << "mine.dat" << PaletteKind::Ase;
}

void TestExchangePaletteFiles::saveWritesTheFormat()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(PaletteKind, kind);
    QTemporaryDir dir;
    MixerFixture fx;
    fx.open();
    fx.dlg().SetPalette(hardCells());
    // The answer is used up by the next file dialog, so it comes right before the click that opens
    // one.
    CFileDialog::SetNextAnswer(dir.filePath(name), type);
    QCOMPARE(fx.clickSave(), QString());
    // The palette takes its name from the file, as GIMP's does.
    const QByteArray expected =
        huemix::formatExchangePalette(kind, QFileInfo(name).completeBaseName(), hardCells(), huemix::PaletteNames{});
    // completeBaseName() turns "mine.ase" into "mine", the name expected inside the file. The
    // cells were set without names, hence the empty PaletteNames above.
    QCOMPARE(readFile(dir.filePath(name)), expected);
}

void TestExchangePaletteFiles::loadFillsTheFirstCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // How many cells the load replaces, counted from the first. Colour i of a file that loads is
    // written as (i, 1, 2), from which the test rebuilds the expected cells.
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("message");
    // Forty-five properties, --c0 to --c44. The first forty fill the palette, and 45 - 40 = 5 are
    // reported as left out. The closing brace is added in the row.
    QByteArray many = ":root {\n";
    for (int i = 0; i < 45; ++i)
        many += "  --c" + QByteArray::number(i) + ": rgb(" + QByteArray::number(i) + " 1 2);\n";
    QTest::newRow("three colours: the rest keep theirs")
        << "p.txt" << QByteArray("rgb(0 1 2)\nrgb(1 1 2)\nrgb(2 1 2)\n") << 3 << QString();
    QTest::newRow("forty-five: five left out, said so")
        << "p.css" << many + "}\n"
        << 40 << QStringLiteral("The palette has forty cells: 5 of the file's colours were left out.");
    // The JSON ends before its value, so nothing is taken and hardCells() must survive whole.
    QTest::newRow("broken: nothing changes") << "p.json" << QByteArray("{\"a\": ") << 0 << kFormatError;
    QTest::newRow("JASC's header under any name")
        << "p.dat" << QByteArray("JASC-PAL\r\n0100\r\n1\r\n0 1 2\r\n") << 1 << QString();
}

void TestExchangePaletteFiles::loadFillsTheFirstCells()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, taken);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(name), bytes));
    MixerFixture fx;
    fx.open();
    fx.dlg().SetPalette(hardCells());
    CFileDialog::SetNextAnswer(dir.filePath(name));
    // The click runs inside messageShownBy, which answers a message box that would otherwise wait
    // for a user. Rows without a message expect an empty string.
    QCOMPARE(messageShownBy([&] { fx.find<QPushButton>("IDC_LOAD").click(); }), message);
    huemix::PaletteCells cells = hardCells();
    // Cells from taken on keep their hardCells() value, so the comparison also catches a load that
    // clears the rest.
    for (int i = 0; i < taken; ++i)
        cells[i] = huemix::Color(i, 1, 2);
    QVERIFY(fx.dlg().Palette() == cells);
}

QTEST_MAIN(TestExchangePaletteFiles)
#include "tst_exchangepalettefiles.moc"
