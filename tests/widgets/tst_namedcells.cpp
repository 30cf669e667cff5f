// Named cells and the palette's undo on the real main dialog: the naming
// dialog from F2 and from the menu, the names in tooltips, for screen
// readers, in the details window, in the settings and in GIMP palettes; undo
// and redo by keys and by the menu.

#include "MixerFixture.h"
#include "ModalAnswer.h"
#include "TestFiles.h"
#include "app/CellNameDlg.h"
#include "dialogkit/FileDialog.h"
#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"

#include <QAccessible>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolTip>

class TestNamedCells final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nameDialog_data();
    void nameDialog();
    void namesShowInTooltipsAndToScreenReaders();
    void storeKeepsTheCellsName_data();
    void storeKeepsTheCellsName();
    void namesSurviveARestart_data();
    void namesSurviveARestart();
    void gimpPaletteKeepsNames();
    void detailsShowTheName();
    void undoAndRedo_data();
    void undoAndRedo();
    void fiftyStepsBack();
    void aTextFieldKeepsItsOwnUndo();
};

namespace {

// Cell i holds (i, 2i, 3i); the colour is 0x123456.
QByteArray settingsWith(const QByteArray& names = QByteArray())
{
    QByteArray text = "[Color]\nRGB=" + QByteArray::number(0x123456);
    for (int i = 0; i < 40; ++i)
        text += "\nPalette" + QByteArray::number(100 + i).mid(1) + "="
                + QByteArray::number(COLORREF(i, 2 * i, 3 * i).packed());
    return text + "\n" + names;
}

PaletteWidget& paletteOf(MixerFixture& fx) { return fx.find<PaletteWidget>("PaletteArea"); }

QMenu* contextMenu(MixerFixture& fx) { return fx.dlg().findChild<QMenu*>(QStringLiteral("ContextMenu")); }

QAction* menuItem(MixerFixture& fx, const char* name)
{
    QMenu* menu = contextMenu(fx);
    return menu ? menu->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// The menu by Shift+F10 from the focus, as the keyboard opens it.
QMenu* openMenuByKeys(MixerFixture& fx)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = contextMenu(fx);
    return menu && menu->isVisible() ? menu : nullptr;
}

void chooseFromMenu(MixerFixture& fx, const char* item)
{
    QMenu* menu = contextMenu(fx);
    QVERIFY(menu && menu->isVisible());
    QAction* action = menuItem(fx, item);
    QVERIFY(action && action->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// Key by key; a character beyond ASCII comes as the text of a key press, as
// an input method gives it.
void typeText(QWidget* edit, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

enum class Opener { F2, MenuByKeys, MenuOnEmptySpot };

void openNameDialog(MixerFixture& fx, Opener opener)
{
    switch (opener) {
    case Opener::F2:
        QTest::keyClick(&paletteOf(fx), Qt::Key_F2);
        break;
    case Opener::MenuByKeys:
        QVERIFY(openMenuByKeys(fx));
        chooseFromMenu(fx, "NameCell");
        break;
    case Opener::MenuOnEmptySpot:
        QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
        chooseFromMenu(fx, "NameCell");
        break;
    }
}

// Answers the naming dialog: checks what it shows, types the text and
// presses Enter, or Escape when `cancel`.
void answerName(MixerFixture& fx, Opener opener, const QString& typed, const QString& shownLabel = QString(),
                const QString& shownName = QString(), bool cancel = false)
{
    answerModal<CCellNameDlg>([&] { openNameDialog(fx, opener); },
                              [&](CCellNameDlg* dialog) {
                                  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("IDC_CELLNAME"));
                                  QVERIFY(edit);
                                  if (!shownLabel.isEmpty()) {
                                      const auto* label = dialog->findChild<QLabel*>(QStringLiteral("LabelCellName"));
                                      QCOMPARE(label->text(), shownLabel);
                                      QCOMPARE(label->buddy(), edit);
                                      QCOMPARE(edit->text(), shownName);
                                      QCOMPARE(edit->selectedText(), shownName);
                                  }
                                  QTRY_COMPARE(QApplication::focusWidget(), edit);
                                  edit->selectAll();
                                  QTest::keyClick(edit, Qt::Key_Delete);
                                  typeText(edit, typed);
                                  QTest::keyClick(edit, cancel ? Qt::Key_Escape : Qt::Key_Return);
                              });
}

void nameCell(MixerFixture& fx, int index, const QString& name)
{
    focusPaletteCell(fx, index);
    answerName(fx, Opener::F2, name);
}

QString toolTipAt(MixerFixture& fx, int index)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("<tip stays>");
    PaletteWidget& palette = paletteOf(fx);
    const QPoint at = palette.cellBox(index).center();
    QHelpEvent help(QEvent::ToolTip, at, palette.mapToGlobal(at));
    QApplication::sendEvent(&palette, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString accessibleCellName(MixerFixture& fx, int index)
{
    return QAccessible::queryAccessibleInterface(&paletteOf(fx))->child(index)->text(QAccessible::Name);
}

QString nameInFile(const QString& path, int index)
{
    const QByteArray key = "Palette" + QByteArray::number(100 + index).mid(1) + "=";
    const QList<QByteArray> lines = readFile(path).split('\n');
    bool inSection = false;
    for (const QByteArray& line : lines) {
        if (line.startsWith('['))
            inSection = line == "[PaletteNames]";
        else if (inSection && line.startsWith(key))
            return QString::fromUtf8(line.mid(key.size()));
    }
    return QStringLiteral("<none>");
}

void setColorBySliders(MixerFixture& fx, int red)
{
    QSlider& slider = fx.find<QSlider>(kTrackbars[0]);
    slider.setValue(red);
}

} // namespace

Q_DECLARE_METATYPE(Opener)

void TestNamedCells::initTestCase() { initMixerTestCase(); }

void TestNamedCells::nameDialog_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("name");
    // Cell 7 starts named "Old".
    QTest::newRow("F2") << Opener::F2 << "Brand blue" << false << "Brand blue";
    QTest::newRow("menu by keys") << Opener::MenuByKeys << "Danger" << false << "Danger";
    QTest::newRow("menu on an empty spot names the focused cell")
        << Opener::MenuOnEmptySpot << "--color-primary" << false << "--color-primary";
    QTest::newRow("blanks around trimmed") << Opener::F2 << "  a b  " << false << "a b";
    QTest::newRow("empty removes") << Opener::F2 << "" << false << "";
    QTest::newRow("blanks only remove") << Opener::MenuByKeys << "   " << false << "";
    QTest::newRow("cancel keeps") << Opener::F2 << "Other" << true << "Old";
    QTest::newRow("255 characters at most") << Opener::F2 << QString(300, u'x') << false << QString(255, u'x');
    QTest::newRow("Unicode") << Opener::F2 << QStringLiteral("\u85cd \u00e9\u00df") << false
                             << QStringLiteral("\u85cd \u00e9\u00df");
}

void TestNamedCells::nameDialog()
{
    QFETCH(Opener, opener);
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(QString, name);
    MixerFixture fx(settingsWith("[PaletteNames]\nPalette07=Old\n"));
    fx.open();
    focusPaletteCell(fx, 7);
    answerName(fx, opener, typed, QStringLiteral("Name of cell 8 (empty for none):"), QStringLiteral("Old"), cancel);
    QCOMPARE(fx.dlg().PaletteNames()[7], name);
    // Nothing else changed.
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(fx.dlg().Palette()[i], COLORREF(i, 2 * i, 3 * i));
        if (i != 7)
            QCOMPARE(fx.dlg().PaletteNames()[i], QString());
    }
}

void TestNamedCells::namesShowInTooltipsAndToScreenReaders()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QCOMPARE(toolTipAt(fx, 2), QString());
    nameCell(fx, 2, QStringLiteral("Brand blue"));
    const QString named = QStringLiteral("Cell 3, Brand blue, #020406");
    QCOMPARE(accessibleCellName(fx, 2), named);
    QCOMPARE(toolTipAt(fx, 2), named);
    // The others as before: no tip, the number and the code.
    QCOMPARE(toolTipAt(fx, 3), QString());
    QCOMPARE(accessibleCellName(fx, 3), QStringLiteral("Cell 4, #030609"));
    // A "%1" in a name is itself.
    nameCell(fx, 4, QStringLiteral("100% %1"));
    QCOMPARE(accessibleCellName(fx, 4), QStringLiteral("Cell 5, 100% %1, #04080C"));
    // Removed, the cell is as it was.
    nameCell(fx, 2, QString());
    QCOMPARE(accessibleCellName(fx, 2), QStringLiteral("Cell 3, #020406"));
    QCOMPARE(toolTipAt(fx, 2), QString());
}

void TestNamedCells::storeKeepsTheCellsName_data()
{
    QTest::addColumn<bool>("recallNamed");
    QTest::addColumn<bool>("changeAfter");
    QTest::addColumn<QString>("name");
    // Cell 1 is "Source", cell 5 is "Target"; the colour is stored into cell 5.
    QTest::newRow("a colour of the sliders") << false << false << "Target";
    QTest::newRow("recalled from a named cell") << true << false << "Source";
    QTest::newRow("recalled, then changed") << true << true << "Target";
}

// The colour carries the name it was recalled with, as long as it stays.
void TestNamedCells::storeKeepsTheCellsName()
{
    QFETCH(bool, recallNamed);
    QFETCH(bool, changeAfter);
    QFETCH(QString, name);
    MixerFixture fx(settingsWith("[PaletteNames]\nPalette01=Source\nPalette05=Target\n"));
    fx.open();
    if (recallNamed)
        fx.dlg().RecallPaletteEntry(1);
    if (changeAfter)
        setColorBySliders(fx, 200);
    const COLORREF stored = fx.trackbarColor();
    fx.dlg().StorePaletteEntry(5);
    QCOMPARE(fx.dlg().Palette()[5], stored);
    QCOMPARE(fx.dlg().PaletteNames()[5], name);
    QCOMPARE(fx.dlg().PaletteNames()[1], QStringLiteral("Source"));
}

void TestNamedCells::namesSurviveARestart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Brand blue"
                           << "Brand blue";
    QTest::newRow("quotes") << "\"Danger\" 'red'"
                            << "\\\"Danger\\\" 'red'";
    QTest::newRow("line break and tab") << "two\nlines\tand"
                                        << "two\\nlines\\tand";
    QTest::newRow("backslash") << "C:\\n"
                               << "C:\\\\n";
    QTest::newRow("Unicode") << QStringLiteral("\u85cd\u8272 \U0001F3A8") << QStringLiteral("\u85cd\u8272 \U0001F3A8");
    QTest::newRow("an INI line") << "[Color]\nRGB=0"
                                 << "[Color]\\nRGB=0";
    QTest::newRow("255 characters") << QString(255, u'\u00fc') << QString(255, u'\u00fc');
}

// Written at the exit in a section of their own; the colour keys stay as
// they are, and the palette is the one shown then.
void TestNamedCells::namesSurviveARestart()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    MixerFixture fx(settingsWith("[PaletteNames]\nPalette09=gone\n"));
    fx.open();
    // A file's names may hold what the dialog's one line cannot.
    fx.dlg().TakeNamedColors({{COLORREF(1, 2, 3), name}});
    focusPaletteCell(fx, 20);
    QTest::keyClick(&paletteOf(fx), Qt::Key_Space);
    QTest::keyClick(&paletteOf(fx), Qt::Key_Z, Qt::ControlModifier);
    nameCell(fx, 9, QString());
    QApplication::setActiveWindow(&fx.dlg());
    fx.clickExit();
    QCOMPARE(nameInFile(fx.settingsPath(), 0), written);
    QCOMPARE(nameInFile(fx.settingsPath(), 9), QString());
    QCOMPARE(nameInFile(fx.settingsPath(), 1), QStringLiteral("<none>"));
    QCOMPARE(fx.storedValue(QStringLiteral("Color"), QStringLiteral("Palette00")),
             QString::number(COLORREF(1, 2, 3).packed()));
    // The store was undone before the exit.
    QCOMPARE(fx.storedValue(QStringLiteral("Color"), QStringLiteral("Palette20")),
             QString::number(COLORREF(20, 40, 60).packed()));
    fx.restart();
    QCOMPARE(fx.dlg().PaletteNames()[0], name);
    QCOMPARE(fx.dlg().PaletteNames()[9], QString());
    QCOMPARE(fx.dlg().Palette()[0], COLORREF(1, 2, 3));
    // A start is no step to take back.
    focusPaletteCell(fx, 0);
    QTest::keyClick(&paletteOf(fx), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fx.dlg().PaletteNames()[0], name);
}

void TestNamedCells::gimpPaletteKeepsNames()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("named.gpl"));
    MixerFixture fx(settingsWith());
    fx.open();
    nameCell(fx, 0, QStringLiteral("Brand blue"));
    nameCell(fx, 39, QStringLiteral("\"Last\" \u00e9"));
    answerModal<QFileDialog>([&fx] { fx.find<QPushButton>("IDC_SAVE").click(); },
                             [&](QFileDialog* dialog) {
                                 // Typed as a user does: selectFile() races the
                                 // dialog's folder model under load.
                                 dialog->setDirectory(dir.path());
                                 auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                 QVERIFY(name);
                                 name->setText(QFileInfo(path).fileName());
                                 QTest::keyClick(name, Qt::Key_Return);
                             });
    QVERIFY(readFile(path).contains("  0   0   0\tBrand blue\n"));
    nameCell(fx, 0, QStringLiteral("changed"));
    nameCell(fx, 39, QString());
    fx.dlg().LoadPaletteFile(path);
    QCOMPARE(fx.dlg().PaletteNames()[0], QStringLiteral("Brand blue"));
    QCOMPARE(fx.dlg().PaletteNames()[39], QStringLiteral("\"Last\" \u00e9"));
    QCOMPARE(fx.dlg().PaletteNames()[1], QString());
    // A .pa file names no cell: its colours come without names.
    const QString pa = dir.filePath(QStringLiteral("plain.pa"));
    QVERIFY(writeFile(pa, QByteArray("0\r\n").repeated(41)));
    fx.dlg().LoadPaletteFile(pa);
    QCOMPARE(fx.dlg().PaletteNames()[0], QString());
}

// The line shows the name of the cell the colour was recalled from, or of a
// named cell that holds the colour; none otherwise.
void TestNamedCells::detailsShowTheName()
{
    MixerFixture fx(settingsWith("[PaletteNames]\nPalette03=Brand blue\nPalette04=Danger\n"));
    fx.open();
    fx.dlg().OnColorDetails();
    auto* details = fx.dlg().findChild<QDialog*>(QStringLiteral("IDD_DETAILS"));
    QVERIFY(details);
    auto* line = details->findChild<QLabel*>(QStringLiteral("DetailsCellName"));
    QVERIFY(line);
    QVERIFY(!line->isVisible());
    fx.dlg().RecallPaletteEntry(3);
    QTRY_VERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("Brand blue"));
    QCOMPARE(line->accessibleName(), QStringLiteral("Brand blue"));
    setColorBySliders(fx, 200);
    QTRY_VERIFY(!line->isVisible());
    // Cell 4's colour made by the sliders.
    setColorBySliders(fx, 4);
    fx.find<QSlider>(kTrackbars[1]).setValue(8);
    fx.find<QSlider>(kTrackbars[2]).setValue(12);
    QTRY_VERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("Danger"));
    // A long name is cut to the line, whole for screen readers.
    nameCell(fx, 4, QString(200, u'W'));
    QTRY_COMPARE(line->accessibleName(), QString(200, u'W'));
    QVERIFY(line->text().endsWith(QChar(0x2026)));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
}

void TestNamedCells::undoAndRedo_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("undoItem");
    QTest::addColumn<QString>("redoItem");
    // Changes: "store", "load" (a GIMP palette), "rename" (F2), "menuRename";
    // by keys "^Z", "^+Z", "^Y"; by the menu "Undo", "Redo". `state` is the
    // palette expected: 0 at the start, n after the script's nth change; an
    // item's text is empty when it is greyed.
    QTest::newRow("nothing yet") << "" << 0 << ""
                                 << "";
    QTest::newRow("store") << "store" << 1 << "Undo store\tCtrl+Z"
                           << "";
    QTest::newRow("store undone by key") << "store ^Z" << 0 << ""
                                         << "Redo store\tCtrl+Shift+Z";
    QTest::newRow("store redone by key") << "store ^Z ^+Z" << 1 << "Undo store\tCtrl+Z"
                                         << "";
    QTest::newRow("redone by Ctrl+Y") << "store ^Z ^Y" << 1 << "Undo store\tCtrl+Z"
                                      << "";
    QTest::newRow("load undone by the menu") << "store load Undo" << 1 << "Undo store\tCtrl+Z"
                                             << "Redo load\tCtrl+Shift+Z";
    QTest::newRow("load redone by the menu") << "store load Undo Redo" << 2 << "Undo load\tCtrl+Z"
                                             << "";
    QTest::newRow("rename undone") << "rename ^Z" << 0 << ""
                                   << "Redo rename\tCtrl+Shift+Z";
    QTest::newRow("menu rename undone by the menu") << "menuRename Undo" << 0 << ""
                                                    << "Redo rename\tCtrl+Shift+Z";
    QTest::newRow("all four back") << "store load rename store ^Z ^Z Undo ^Z" << 0 << ""
                                   << "Redo store\tCtrl+Shift+Z";
    QTest::newRow("all back, all again") << "store load rename ^Z ^Z ^Z ^+Z Redo ^Y" << 3 << "Undo rename\tCtrl+Z"
                                         << "";
    QTest::newRow("a change after undo drops the redo") << "store load ^Z rename" << 3 << "Undo rename\tCtrl+Z"
                                                        << "";
    QTest::newRow("undo past the first does nothing") << "store ^Z ^Z ^Z" << 0 << ""
                                                      << "Redo store\tCtrl+Shift+Z";
}

void TestNamedCells::undoAndRedo()
{
    QFETCH(QString, script);
    QFETCH(int, state);
    QFETCH(QString, undoItem);
    QFETCH(QString, redoItem);
    QTemporaryDir dir;
    const QString gpl = dir.filePath(QStringLiteral("load.gpl"));
    QVERIFY(writeFile(gpl, "GIMP Palette\n9 9 9\tLoaded\n8 8 8\n"));
    MixerFixture fx(settingsWith("[PaletteNames]\nPalette00=First\n"));
    fx.open();
    using Snapshot = std::pair<huemix::PaletteCells, huemix::PaletteNames>;
    QList<Snapshot> states{{fx.dlg().Palette(), fx.dlg().PaletteNames()}};
    int rename = 0;
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        focusPaletteCell(fx, 0);
        if (step == QLatin1String("store")) {
            setColorBySliders(fx, 100 + int(states.size()));
            QTest::keyClick(&paletteOf(fx), Qt::Key_Space);
        } else if (step == QLatin1String("load")) {
            fx.dlg().LoadPaletteFile(gpl);
        } else if (step == QLatin1String("rename")) {
            answerName(fx, Opener::F2, QStringLiteral("Renamed %1").arg(++rename));
        } else if (step == QLatin1String("menuRename")) {
            answerName(fx, Opener::MenuByKeys, QStringLiteral("Renamed %1").arg(++rename));
        } else if (step.startsWith(QLatin1Char('^'))) {
            const Qt::KeyboardModifiers shift = step.contains(QLatin1Char('+')) ? Qt::ShiftModifier : Qt::NoModifier;
            const Qt::Key key = step.endsWith(QLatin1Char('Y')) ? Qt::Key_Y : Qt::Key_Z;
            QTest::keyClick(&paletteOf(fx), key, Qt::ControlModifier | shift);
        } else {
            QVERIFY(openMenuByKeys(fx));
            chooseFromMenu(fx, qPrintable(step));
        }
        const Snapshot now{fx.dlg().Palette(), fx.dlg().PaletteNames()};
        if (step.front().isLower())
            states << now;
    }
    focusPaletteCell(fx, 0);
    QVERIFY(openMenuByKeys(fx));
    QAction* undo = menuItem(fx, "Undo");
    QAction* redo = menuItem(fx, "Redo");
    QCOMPARE(undo->isEnabled() ? undo->text() : QString(), undoItem);
    QCOMPARE(redo->isEnabled() ? redo->text() : QString(), redoItem);
    if (undoItem.isEmpty())
        QCOMPARE(undo->text(), QStringLiteral("Undo\tCtrl+Z"));
    contextMenu(fx)->close();
    const Snapshot now{fx.dlg().Palette(), fx.dlg().PaletteNames()};
    QVERIFY(state < states.size());
    QVERIFY(now == states[state]);
    // What shows is what the state holds.
    QCOMPARE(fx.cellFill(0), onScreen(now.first[0]));
}

// The oldest steps beyond fifty are gone; the fifty since stay.
void TestNamedCells::fiftyStepsBack()
{
    MixerFixture fx(settingsWith());
    fx.open();
    focusPaletteCell(fx, 0);
    for (int i = 1; i <= 55; ++i) {
        setColorBySliders(fx, i);
        QTest::keyClick(&paletteOf(fx), Qt::Key_Space);
    }
    QCOMPARE(fx.dlg().Palette()[0], COLORREF(55, 0x34, 0x12));
    for (int i = 0; i < 55; ++i)
        QTest::keyClick(&paletteOf(fx), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fx.dlg().Palette()[0], COLORREF(5, 0x34, 0x12));
}

// Ctrl+Z in an edit takes back the typing there and leaves the palette.
void TestNamedCells::aTextFieldKeepsItsOwnUndo()
{
    MixerFixture fx(settingsWith());
    fx.open();
    focusPaletteCell(fx, 0);
    setColorBySliders(fx, 99);
    QTest::keyClick(&paletteOf(fx), Qt::Key_Space);
    const huemix::PaletteCells stored = fx.dlg().Palette();
    auto& edit = fx.find<QLineEdit>("IDC_COPYFORMAT1");
    edit.setFocus();
    const QString before = edit.text();
    QTest::keyClicks(&edit, QStringLiteral("xyz"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.text(), before);
    QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fx.dlg().Palette(), stored);
    // From the edit, the menu's item still takes the palette's step back.
    QVERIFY(openMenuByKeys(fx));
    chooseFromMenu(fx, "Undo");
    QCOMPARE(fx.dlg().Palette()[0], COLORREF(0, 0, 0));
}

QTEST_MAIN(TestNamedCells)
#include "tst_namedcells.moc"
