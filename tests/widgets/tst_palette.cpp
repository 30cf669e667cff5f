#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "PaintWatch.h"
#include "PaletteMessages.h"
#include "TestFiles.h"
#include "dialogkit/FileDialog.h"
#include "palette/CellGeometry.h"
#include "palette/PaletteFormat.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

class TestPalette final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cellCommands_data();
    void cellCommands();
    void storedCellShowsAtOnce();
    void saveThenLoadRestores_data();
    void saveThenLoadRestores();
    void refusedLoadChangesNothing_data();
    void refusedLoadChangesNothing();
    void hugeFileLoadsItsFirstLines();
    void failedSaveKeepsWhatWasThere_data();
    void failedSaveKeepsWhatWasThere();
    void saveDialogShowsAllFilesAndAddsTheExtension();
    void openDialogAcceptsOnlyAnExistingFile();
    void dialogsRefuseAMissingFolder_data();
    void dialogsRefuseAMissingFolder();
    void pressStartsDragOnlyOnTheDialogsOwnArea_data();
    void pressStartsDragOnlyOnTheDialogsOwnArea();
    void dragMovesTheWindowWithTheCursor();
    void aPressHandledLateDragsFromWhereItWent();
    void releaseAnywhereEndsTheDrag();
};

namespace {

// The colour is red 0x56, green 0x34, blue 0x12; three cells hold known values.
constexpr COLORREF kColor(0x123456);
constexpr COLORREF kCell0(0x102030);
constexpr COLORREF kCell20(0x405060);

QByteArray settingsWith(const QByteArray& options)
{
    return "[Huemix]\n" + options + "\n[Color]\nRGB=" + QByteArray::number(kColor.packed())
           + "\nPalette00=" + QByteArray::number(kCell0.packed())
           + "\nPalette20=" + QByteArray::number(kCell20.packed()) + "\nPalette39=-1\n";
}

enum class Gesture { Click, DoubleClick };
// What a gesture on the palette does: store the colour in the cell, recall
// the cell's colour, or nothing.
enum class Outcome { Stores, Recalls, Nothing };

void click(MixerFixture& fx, Gesture gesture, Qt::MouseButton button, QPoint point)
{
    QWindow* window = fx.dlg().windowHandle();
    if (gesture == Gesture::DoubleClick)
        QTest::mouseDClick(window, button, {}, point);
    else
        QTest::mouseClick(window, button, {}, point);
}

// What stands at the path a load is answered with.
enum class LoadTarget { EmptyFile, Folder, Missing, Pipe, UnreadableFile };

bool makeLoadTarget(const QString& path, LoadTarget target)
{
    switch (target) {
    case LoadTarget::EmptyFile:
        return writeFile(path, QByteArray());
    case LoadTarget::Folder:
        return QDir().mkdir(path);
    case LoadTarget::Missing:
        return true;
    case LoadTarget::Pipe:
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case LoadTarget::UnreadableFile:
        return writeFile(path, "1\n2\n") && QFile::setPermissions(path, QFileDevice::WriteOwner);
    }
    return false;
}

// Where a save is pointed: below the old palette file as if it were a folder,
// at a folder holding a file, or at the old file itself.
enum class SaveTarget { BelowAFile, Folder, OldFile };

struct SaveSetUp {
    QString target;
    QStringList files; // every file made, each holding the old bytes
};

bool makeSaveTarget(const QTemporaryDir& dir, SaveTarget kind, const QByteArray& old, SaveSetUp& made)
{
    const QString oldPath = dir.filePath(QStringLiteral("old.pa"));
    if (!writeFile(oldPath, old))
        return false;
    made.files = QStringList{oldPath};
    switch (kind) {
    case SaveTarget::BelowAFile:
        made.target = oldPath + QStringLiteral("/new.pa");
        return true;
    case SaveTarget::Folder:
        made.target = dir.filePath(QStringLiteral("folder.pa"));
        made.files << made.target + QStringLiteral("/inside");
        return QDir().mkdir(made.target) && writeFile(made.files.last(), old);
    case SaveTarget::OldFile:
        made.target = oldPath;
        return true;
    }
    return false;
}

bool dragTimerRunning(MixerFixture& fx)
{
    return !QAbstractEventDispatcher::instance()->registeredTimers(&fx.dlg()).isEmpty();
}

} // namespace

Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(LoadTarget)
Q_DECLARE_METATYPE(SaveTarget)

void TestPalette::initTestCase() { initMixerTestCase(); }

void TestPalette::cellCommands_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell");
    QTest::addColumn<Outcome>("outcome");
    // How many times the palette was repainted: once for each store.
    QTest::addColumn<int>("cellRedraws");

    const QByteArray single = "PaletteClick=0\nButtonChange=0";
    const QByteArray swapped = "PaletteClick=0\nButtonChange=1";
    const QByteArray doubled = "PaletteClick=1\nButtonChange=0";
    const QByteArray doubledSwapped = "PaletteClick=1\nButtonChange=2";
    const auto once = Gesture::Click;
    const auto twice = Gesture::DoubleClick;
    const auto store = Outcome::Stores;
    const auto recall = Outcome::Recalls;
    const auto none = Outcome::Nothing;
    const int L = Qt::LeftButton;
    const int R = Qt::RightButton;
    // A cell answers on its filled area and on its right-hand outline column.
    const QRect cell0 = huemix::paletteCellBox(0);
    const QRect cell20 = huemix::paletteCellBox(20);
    const QRect cell39 = huemix::paletteCellBox(39);
    const QPoint middle = cell0.center();
    const QPoint firstFilled = cell0.topLeft() + QPoint(1, 1);
    const QPoint rightOutline(cell0.right(), cell0.bottom() - 1);
    const QPoint lowerRow(cell20.center().x(), cell20.top() + 1);
    const QPoint lastRightOutline(cell39.right(), cell39.bottom() - 1);
    const QPoint gap(cell0.right() + 1, middle.y());
    const QPoint leftOutline(cell0.left(), middle.y());
    const QPoint betweenRows(middle.x(), cell0.bottom() + 1);
    QTest::newRow("left press stores") << single << once << L << firstFilled << 0 << store << 1;
    QTest::newRow("right press recalls") << single << once << R << rightOutline << 0 << recall << 0;
    QTest::newRow("lower row") << single << once << L << lowerRow << 20 << store << 1;
    QTest::newRow("cell 39 holding -1") << single << once << R << lastRightOutline << 39 << recall << 0;
    QTest::newRow("left double-click stores once") << single << twice << L << middle << 0 << store << 1;
    QTest::newRow("right double-click recalls once") << single << twice << R << middle << 0 << recall << 0;
    QTest::newRow("gap between cells") << single << once << L << gap << -1 << none << 0;
    QTest::newRow("left outline") << single << once << R << leftOutline << -1 << none << 0;
    QTest::newRow("between rows") << single << twice << R << betweenRows << -1 << none << 0;
    QTest::newRow("swapped: left recalls") << swapped << once << L << middle << 0 << recall << 0;
    QTest::newRow("swapped: right stores") << swapped << once << R << middle << 0 << store << 1;
    QTest::newRow("double mode: left press does nothing") << doubled << once << L << middle << 0 << none << 0;
    QTest::newRow("double mode: right press does nothing") << doubled << once << R << middle << 0 << none << 0;
    QTest::newRow("double mode: left double-click stores") << doubled << twice << L << middle << 0 << store << 1;
    QTest::newRow("double mode: right double-click recalls") << doubled << twice << R << middle << 0 << recall << 0;
    QTest::newRow("double mode swapped: left recalls") << doubledSwapped << twice << L << lowerRow << 20 << recall << 0;
    QTest::newRow("double mode swapped: right stores") << doubledSwapped << twice << R << lowerRow << 20 << store << 1;
    // Neither exactly 1 nor 0: presses and double-clicks both act.
    QTest::newRow("PaletteClick 2 acts on both")
        << QByteArray("PaletteClick=2") << twice << L << middle << 0 << store << 2;
}

void TestPalette::cellCommands()
{
    QFETCH(QByteArray, options);
    QFETCH(Gesture, gesture);
    QFETCH(int, button);
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    QFETCH(Outcome, outcome);
    QFETCH(int, cellRedraws);

    MixerFixture fx(settingsWith(options));
    fx.open();
    const auto cellsBefore = fx.dlg().Palette();
    PaintWatch watch(&fx.dlg());
    click(fx, gesture, Qt::MouseButton(button), point);
    QCOMPARE(watch.counts().value(QStringLiteral("PaletteArea")), cellRedraws);

    auto cellsExpected = cellsBefore;
    COLORREF colorExpected = kColor;
    if (outcome == Outcome::Stores)
        cellsExpected[cell] = kColor;
    else if (outcome == Outcome::Recalls)
        colorExpected = cellsBefore[cell].rgb();
    QVERIFY(fx.dlg().Palette() == cellsExpected);
    QCOMPARE(fx.trackbarColor(), colorExpected);
    QCOMPARE(fx.previewFill(), onScreen(colorExpected));
}

void TestPalette::storedCellShowsAtOnce()
{
    MixerFixture fx(settingsWith("PaletteClick=0"));
    fx.open();
    const QRect cell5 = huemix::paletteCellBox(5);
    const QString codeBefore = fx.textOf("IDC_EDIT_CODE");
    PaintWatch watch(&fx.dlg());
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::LeftButton, {}, cell5.center());
    // Repainted before the click returned, not merely scheduled.
    QVERIFY(watch.regionOf(QStringLiteral("PaletteArea")).contains(cell5));
    QCOMPARE(fx.pixel(cell5.center()), onScreen(kColor));
    QCOMPARE(fx.pixel(QPoint(cell5.left(), cell5.center().y())), 0x000000u);
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), codeBefore);
}

void TestPalette::saveThenLoadRestores_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<bool>("restoresColor");
    QTest::newRow("ColorMakerLoad 0") << QByteArray("ColorMakerLoad=0") << false;
    QTest::newRow("ColorMakerLoad 1") << QByteArray("ColorMakerLoad=1") << true;
    QTest::newRow("ColorMakerLoad 2") << QByteArray("ColorMakerLoad=2") << false;
}

void TestPalette::saveThenLoadRestores()
{
    QFETCH(QByteArray, option);
    QFETCH(bool, restoresColor);
    MixerFixture fx(settingsWith(option));
    fx.open();
    huemix::PaletteCells cells;
    for (int i = 0; i < 40; ++i)
        cells[i] = COLORREF(0x030507u * static_cast<std::uint32_t>(i + 1));
    cells[3] = COLORREF(0xFFFFFFFFu);
    cells[4] = COLORREF(0x80000000u);
    cells[5] = COLORREF(0x1000000u);
    fx.dlg().SetPalette(cells);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.pa"));
    CFileDialog::SetNextAnswer(path);
    QCOMPARE(messageShownBy([&] { fx.find<QPushButton>("IDC_SAVE").click(); }), QString());
    QCOMPARE(readFile(path), huemix::formatPaletteFile(kColor, cells));

    fx.dlg().SetPalette(huemix::PaletteCells{});
    for (const char* name : kTrackbars)
        QTest::keyClick(&fx.find<QSlider>(name), Qt::Key_Home);
    CFileDialog::SetNextAnswer(path);
    QCOMPARE(messageShownBy([&] { fx.find<QPushButton>("IDC_LOAD").click(); }), QString());

    QVERIFY(fx.dlg().Palette() == cells);
    QCOMPARE(fx.cellFill(0), onScreen(cells[0]));
    QCOMPARE(fx.trackbarColor(), restoresColor ? kColor : COLORREF());
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), restoresColor ? QStringLiteral("#563412") : QStringLiteral("#000000"));
    QCOMPARE(fx.previewFill(), onScreen(restoresColor ? kColor : COLORREF()));
}

void TestPalette::refusedLoadChangesNothing_data()
{
    QTest::addColumn<LoadTarget>("target");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString pa = QStringLiteral("target.pa");
    QTest::newRow("0 bytes") << LoadTarget::EmptyFile << pa << kFormatError;
    QTest::newRow("folder") << LoadTarget::Folder << pa << kCannotOpen;
    QTest::newRow("vanished after the dialog") << LoadTarget::Missing << pa << kCannotOpen;
    // Not waited on for a writer, whichever format the name says.
    QTest::newRow("pipe") << LoadTarget::Pipe << pa << kCannotOpen;
    QTest::newRow("pipe named .gpl") << LoadTarget::Pipe << QStringLiteral("target.gpl") << kCannotOpen;
    QTest::newRow("unreadable") << LoadTarget::UnreadableFile << pa << kCannotOpen;
}

void TestPalette::refusedLoadChangesNothing()
{
    QFETCH(LoadTarget, target);
    QFETCH(QString, name);
    QFETCH(QString, message);
    if (target == LoadTarget::UnreadableFile && geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(makeLoadTarget(path, target));

    MixerFixture fx(settingsWith("ColorMakerLoad=1"));
    fx.open();
    const auto cellsBefore = fx.dlg().Palette();
    CFileDialog::SetNextAnswer(path);
    QCOMPARE(messageShownBy([&] { fx.find<QPushButton>("IDC_LOAD").click(); }), message);
    QVERIFY(fx.dlg().Palette() == cellsBefore);
    QCOMPARE(fx.trackbarColor(), kColor);
}

void TestPalette::hugeFileLoadsItsFirstLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.pa"));
    QVERIFY(writeFile(path, QByteArray(16 << 20, '7')));
    MixerFixture fx(settingsWith("ColorMakerLoad=1"));
    fx.open();
    CFileDialog::SetNextAnswer(path);
    QCOMPARE(messageShownBy([&] { fx.find<QPushButton>("IDC_LOAD").click(); }), QString());
    // Reads of 62 sevens, each beyond the 32-bit range.
    for (const COLORREF cell : fx.dlg().Palette())
        QCOMPARE(cell, COLORREF(0x7FFFFFFFu));
    QCOMPARE(fx.trackbarColor(), COLORREF(0xFFFFFFu));
}

void TestPalette::failedSaveKeepsWhatWasThere_data()
{
    QTest::addColumn<SaveTarget>("target");
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("message");
    QTest::newRow("parent is a regular file") << SaveTarget::BelowAFile << false << kCannotOpen;
    QTest::newRow("a folder of that name") << SaveTarget::Folder << false << kCannotOpen;
    QTest::newRow("writing fails") << SaveTarget::OldFile << true << kCannotWrite;
}

void TestPalette::failedSaveKeepsWhatWasThere()
{
    QFETCH(SaveTarget, target);
    QFETCH(bool, diskFull);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QByteArray old = "old palette\r\n";
    SaveSetUp made;
    QVERIFY(makeSaveTarget(dir, target, old, made));
    const QStringList before = folderEntries(dir.path());

    MixerFixture fx;
    fx.open();
    CFileDialog::SetNextAnswer(made.target);
    const QString shown = fx.clickSave(diskFull ? std::optional<long>(old.size()) : std::nullopt);
    QCOMPARE(shown, message);
    for (const QString& file : made.files)
        QCOMPARE(readFile(file), old);
    QCOMPARE(folderEntries(dir.path()), before);
}

void TestPalette::saveDialogShowsAllFilesAndAddsTheExtension()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("noext")), "1\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("old.pa")), "1\n"));
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    answerModal<QFileDialog>([&fx] { fx.find<QPushButton>("IDC_SAVE").click(); },
                             [&](QFileDialog* dialog) {
                                 QCOMPARE(dialog->parentWidget(), &fx.dlg());
                                 auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                                 // The ten exchange formats come between GIMP's and all files.
                                 const int allFiles = 12;
                                 QCOMPARE(types->count(), allFiles + 1);
                                 QCOMPARE(types->itemText(0), QStringLiteral("Palette File(*.pa)"));
                                 QCOMPARE(types->itemText(1), QStringLiteral("GIMP palette (*.gpl)"));
                                 QCOMPARE(types->itemText(allFiles), QStringLiteral("All File(*.*)"));
                                 QCOMPARE(types->currentIndex(), 0);
                                 dialog->setDirectory(dir.path());
                                 QTRY_VERIFY(listedNames(dialog).contains(QStringLiteral("old.pa")));
                                 QVERIFY(!listedNames(dialog).contains(QStringLiteral("noext")));
                                 QTest::keyClick(types, Qt::Key_End);
                                 QCOMPARE(types->currentIndex(), allFiles);
                                 QTRY_VERIFY(listedNames(dialog).contains(QStringLiteral("noext")));
                                 auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                 QTest::keyClicks(name, QStringLiteral("mine"));
                                 QTest::keyClick(name, Qt::Key_Return);
                             });
    QCOMPARE(readFile(dir.filePath(QStringLiteral("mine.pa"))), huemix::formatPaletteFile(kColor, fx.dlg().Palette()));
}

void TestPalette::openDialogAcceptsOnlyAnExistingFile()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("old.pa")), "0\n1\n2\n"));
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    QString refusal;
    answerModal<QFileDialog>([&fx] { fx.find<QPushButton>("IDC_LOAD").click(); },
                             [&](QFileDialog* dialog) {
                                 dialog->setDirectory(dir.path());
                                 auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                 QTest::keyClicks(name, QStringLiteral("missing.pa"));
                                 refusal = messageShownBy([&] { QTest::keyClick(name, Qt::Key_Return); });
                                 QVERIFY(dialog->isVisible());
                                 name->clear();
                                 QTest::keyClicks(name, QStringLiteral("old"));
                                 QTest::keyClick(name, Qt::Key_Return);
                             });
    QVERIFY(refusal.contains(QStringLiteral("missing.pa")));
    QCOMPARE(fx.dlg().Palette()[0], COLORREF(1u));
    QCOMPARE(fx.dlg().Palette()[1], COLORREF(2u));
    QCOMPARE(fx.dlg().Palette()[2], COLORREF(0xFFFFFFu));
}

void TestPalette::dialogsRefuseAMissingFolder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("missing"); // typed, in the dialog's folder
    QTest::newRow("save") << "IDC_SAVE"
                          << "missing/mine";
    QTest::newRow("save, two levels") << "IDC_SAVE"
                                      << "missing/deeper/mine.pa";
    QTest::newRow("save, a file as folder") << "IDC_SAVE"
                                            << "old.pa/mine";
    QTest::newRow("save, through a missing folder and back") << "IDC_SAVE"
                                                             << "missing/../mine2.pa";
    QTest::newRow("load") << "IDC_LOAD"
                          << "missing/old";
}

void TestPalette::dialogsRefuseAMissingFolder()
{
    QFETCH(QString, button);
    QFETCH(QString, missing);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("old.pa")), "0\n1\n2\n"));
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    bool stayedOpen = false;
    QString shown;
    answerModal<QFileDialog>([&] { fx.find<QPushButton>(qPrintable(button)).click(); },
                             [&](QFileDialog* dialog) {
                                 dialog->setDirectory(dir.path());
                                 auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                 // Typed as the user types: a name the list showed on the way is
                                 // unselected again only while the name field has the focus.
                                 QApplication::setActiveWindow(dialog);
                                 name->setFocus();
                                 QTRY_VERIFY(name->hasFocus());
                                 QTest::keyClicks(name, missing);
                                 shown = messageShownBy([&] { QTest::keyClick(name, Qt::Key_Return); });
                                 stayedOpen = dialog->isVisible();
                                 // The dialog still works: a name in its folder is taken.
                                 name->clear();
                                 QTest::keyClicks(name, button == QLatin1String("IDC_SAVE") ? QStringLiteral("mine")
                                                                                            : QStringLiteral("old"));
                                 QTest::keyClick(name, Qt::Key_Return);
                             });

    QVERIFY(stayedOpen);
    const QString folder = QFileInfo(QDir(dir.path()).filePath(missing)).path();
    QVERIFY2(shown.contains(QDir::toNativeSeparators(folder)), qPrintable(shown));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             button == QLatin1String("IDC_SAVE") ? 2 : 1);
    if (button == QLatin1String("IDC_SAVE"))
        QCOMPARE(readFile(dir.filePath(QStringLiteral("mine.pa"))),
                 huemix::formatPaletteFile(kColor, fx.dlg().Palette()));
    else
        QCOMPARE(fx.dlg().Palette()[0], COLORREF(1u));
}

void TestPalette::pressStartsDragOnlyOnTheDialogsOwnArea_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("control"); // pressed in its middle; none: at the point
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("drags");
    const QByteArray none;
    const QPoint cell = huemix::paletteCellBox(0).center();
    const QPoint empty = emptySpot();
    const QPoint insideFrame = spotInPaletteFrame();
    QTest::newRow("empty spot") << none << QString() << empty << true;
    QTest::newRow("label") << none << "LabelRed" << QPoint() << true;
    QTest::newRow("inside the palette frame") << none << QString() << insideFrame << true;
    QTest::newRow("gap between cells") << none << QString() << QPoint(huemix::paletteCellBox(0).right() + 1, cell.y())
                                       << true;
    QTest::newRow("between the rows") << none << QString() << QPoint(cell.x(), huemix::paletteCellBox(0).bottom() + 1)
                                      << true;
    QTest::newRow("palette cell") << none << QString() << cell << false;
    QTest::newRow("button") << none << "IDC_SAVE" << QPoint() << false;
    QTest::newRow("edit") << none << "IDC_EDIT_CODE" << QPoint() << false;
    QTest::newRow("trackbar") << none << "IDC_SLIDER_RED" << QPoint() << false;
    QTest::newRow("double-click mode") << QByteArray("PaletteClick=1") << QString() << empty << false;
    QTest::newRow("DragMode 0") << QByteArray("DragMode=0") << QString() << empty << false;
    QTest::newRow("DragMode 2") << QByteArray("DragMode=2") << QString() << empty << false;
}

void TestPalette::pressStartsDragOnlyOnTheDialogsOwnArea()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, control);
    QFETCH(QPoint, point);
    QFETCH(bool, drags);
    MixerFixture fx(settingsWith(options));
    fx.open();
    if (!control.isEmpty())
        point = fx.find<QWidget>(qPrintable(control)).geometry().center();
    QTest::mousePress(fx.dlg().windowHandle(), Qt::LeftButton, {}, point);
    QCOMPARE(dragTimerRunning(fx), drags);
    // Released off the control, so a button is not clicked.
    QTest::mouseRelease(fx.dlg().windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!dragTimerRunning(fx));
}

void TestPalette::dragMovesTheWindowWithTheCursor()
{
    MixerFixture fx;
    fx.open();
    CMixerDlg& dlg = fx.dlg();
    const QPoint spot = emptySpot();
    const QPoint start = dlg.pos();
    const QSize size = dlg.size();
    QCursor::setPos(dlg.mapToGlobal(spot));
    QTest::mousePress(dlg.windowHandle(), Qt::LeftButton, {}, spot);
    QCursor::setPos(QCursor::pos() + QPoint(37, 21));
    QTRY_COMPARE(dlg.pos(), start + QPoint(37, 21));
    QCursor::setPos(QCursor::pos() + QPoint(-50, 4));
    QTRY_COMPARE(dlg.pos(), start + QPoint(-13, 25));
    QCOMPARE(dlg.size(), size);
    // The cursor keeps its place on the window.
    QCOMPARE(dlg.mapFromGlobal(QCursor::pos()), spot);
    QTest::mouseRelease(dlg.windowHandle(), Qt::LeftButton, {}, spot);
    QVERIFY(!dragTimerRunning(fx));
}

// A busy program sees the press after the cursor has moved on: the window
// still catches up with the cursor.
void TestPalette::aPressHandledLateDragsFromWhereItWent()
{
    MixerFixture fx;
    fx.open();
    CMixerDlg& dlg = fx.dlg();
    const QPoint spot = emptySpot();
    const QPoint start = dlg.pos();
    QCursor::setPos(dlg.mapToGlobal(spot) + QPoint(37, 21));
    QTest::mousePress(dlg.windowHandle(), Qt::LeftButton, {}, spot);
    QTRY_COMPARE(dlg.pos(), start + QPoint(37, 21));
    QCOMPARE(dlg.mapFromGlobal(QCursor::pos()), spot);
    QTest::mouseRelease(dlg.windowHandle(), Qt::LeftButton, {}, spot);
}

void TestPalette::releaseAnywhereEndsTheDrag()
{
    MixerFixture fx;
    fx.open();
    CMixerDlg& dlg = fx.dlg();
    QWidget elsewhere;
    elsewhere.resize(50, 50);
    elsewhere.show();
    const QPoint spot = emptySpot();
    QCursor::setPos(dlg.mapToGlobal(spot));
    QTest::mousePress(&dlg, Qt::LeftButton, {}, spot);
    QVERIFY(dragTimerRunning(fx));
    // The release goes to another window; the dialog never sees it.
    QTest::mouseRelease(&elsewhere, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!dragTimerRunning(fx));
    const QPoint resting = dlg.pos();
    QCursor::setPos(QCursor::pos() + QPoint(30, 30));
    dlg.OnTimer();
    QCOMPARE(dlg.pos(), resting);
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
