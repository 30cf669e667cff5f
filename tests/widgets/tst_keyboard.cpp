#include "MixerFixture.h"
#include "dialogkit/FileDialog.h"
#include "judge/Contrast.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

// The main dialog without a mouse: the palette as a tab stop with its focus
// mark and its keys, and the context menu by Shift+F10 and the Menu key.
class TestKeyboard final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void tabStopsInOrder();
    void clickedControlsLeaveByTabAsBefore();
    void aClickedRadioButtonIsNoTabStop();
    void aClosedPanelsEditsAreNoTabStops();
    void saveAndLoadByKeys();
    void altAndADigitChoosesTheTemplate();
    void arrowsHomeAndEndMoveTheFocusMark_data();
    void arrowsHomeAndEndMoveTheFocusMark();
    void focusMarkOnlyWhileThePaletteHasTheFocus();
    void aFocusedTrackbarStandsOut_data();
    void aFocusedTrackbarStandsOut();
    void paletteRemembersItsCell();
    void enterRecallsAndSpaceStoresWhateverTheMouseOptions_data();
    void enterRecallsAndSpaceStoresWhateverTheMouseOptions();
    void enterAndEscapeOnThePaletteNeverClose();
    void menuKeysOpenTheMenuAtTheFocusedControl_data();
    void menuKeysOpenTheMenuAtTheFocusedControl();
};

namespace {

// Red 0x56, green 0x34, blue 0x12; cells 0, 5 and 39 hold known values, the
// others white.
constexpr COLORREF kColor(0x123456);
constexpr COLORREF kCell0(0x102030);
constexpr COLORREF kCell5(0x405060);
constexpr COLORREF kCell39(0x708090);

QByteArray settingsWith(const QByteArray& options)
{
    return "[Huemix]\nExWindow=1\n" + options + "\n[Color]\nRGB=" + QByteArray::number(kColor.packed())
           + "\nPalette00=" + QByteArray::number(kCell0.packed()) + "\nPalette05=" + QByteArray::number(kCell5.packed())
           + "\nPalette39=" + QByteArray::number(kCell39.packed()) + "\n";
}

PaletteWidget* palette(MixerFixture& fx) { return &fx.find<PaletteWidget>("PaletteArea"); }

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// From the red trackbar, where the dialog opens, to the palette.
void tabToThePalette(MixerFixture& fx)
{
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), palette(fx));
}

// The palette's pixels, for comparing one showing with another.
QImage paletteImage(MixerFixture& fx) { return fx.screenshot().copy(huemix::paletteArea()); }

// What the cell's box shows: its outline black, or with the focus mark every
// other outline pixel white; inside, its colour.
QString boxMismatch(const QImage& screen, int index, COLORREF color, bool marked)
{
    const QRect box = huemix::paletteCellBox(index);
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const bool outline = !box.adjusted(1, 1, -1, -1).contains(x, y);
            QRgb expected = onScreen(color);
            if (outline)
                expected = marked && (x + y) % 2 == 0 ? 0xFFFFFFu : 0x000000u;
            const QRgb seen = screen.pixel(x, y) & 0xFFFFFF;
            if (seen != expected)
                return QStringLiteral("cell %1 at (%2, %3): %4, expected %5")
                    .arg(index)
                    .arg(x)
                    .arg(y)
                    .arg(seen, 6, 16, QLatin1Char('0'))
                    .arg(expected, 6, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

// Every cell as stored, the mark on `marked` alone (-1: on none).
void expectCells(MixerFixture& fx, int marked)
{
    const QImage screen = fx.screenshot();
    for (int index = 0; index < huemix::kPaletteCells; ++index) {
        const QString mismatch = boxMismatch(screen, index, fx.dlg().Palette()[index], index == marked);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

QMenu* shownMenu(MixerFixture& fx)
{
    auto* menu = &fx.find<QMenu>("ContextMenu");
    return menu && menu->isVisible() ? menu : nullptr;
}

} // namespace

void TestKeyboard::initTestCase() { initMixerTestCase(); }

void TestKeyboard::cleanup()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The trackbars, the palette, the template edits, the panel button, and round.
void TestKeyboard::tabStopsInOrder()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    const QStringList order = {"IDC_SLIDER_RED",  "IDC_SLIDER_GREEN", "IDC_SLIDER_BLUE", "PaletteArea",
                               "IDC_COPYFORMAT1", "IDC_COPYFORMAT2",  "IDC_COPYFORMAT3", "IDC_COPYFORMAT4",
                               "IDC_COPYFORMAT5", "IDC_COPYSTR",      "IDC_SLIDER_RED"};
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
    for (int i = order.size() - 2; i >= 0; --i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

// A clicked radio button goes back to the Blue trackbar with Shift+Tab, as
// it did before the palette was a tab stop.
void TestKeyboard::clickedControlsLeaveByTabAsBefore()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    QTest::mouseClick(&fx.find<QWidget>("IDC_SELECT2"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("IDC_SELECT2"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("IDC_SLIDER_BLUE"));
}

// Nor does Tab ever land on a radio button, clicked or not: from the Blue
// trackbar it goes on to the palette, from Copy to the next button.
void TestKeyboard::aClickedRadioButtonIsNoTabStop()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    QTest::mouseClick(&fx.find<QWidget>("IDC_SELECT2"), Qt::LeftButton);
    fx.find<QWidget>("IDC_SLIDER_BLUE").setFocus();
    QStringList seen;
    for (int i = 0; i < 20; ++i) {
        press(Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    for (const QString& name : seen)
        QVERIFY2(!name.startsWith(QLatin1String("IDC_SELECT")), qPrintable(seen.join(QLatin1Char(' '))));
}

// While the panel is closed its template edits are outside the window, and
// Tab never goes there; opened, they are tab stops again.
void TestKeyboard::aClosedPanelsEditsAreNoTabStops()
{
    MixerFixture fx(settingsWith(QByteArray()).replace("ExWindow=1", "ExWindow=0"));
    fx.open();
    const auto cycle = [] {
        QStringList seen;
        for (int i = 0; i < 12; ++i) {
            press(Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen.join(QLatin1Char(' '));
    };
    const QString closed = cycle();
    QVERIFY2(!closed.contains(QLatin1String("IDC_COPYFORMAT")), qPrintable(closed));
    QTest::mouseClick(&fx.find<QPushButton>("IDC_COPYSTR"), Qt::LeftButton);
    const QString open = cycle();
    QVERIFY2(open.contains(QLatin1String("IDC_COPYFORMAT1")) && open.contains(QLatin1String("IDC_COPYFORMAT5")),
             qPrintable(open));
}

// Ctrl+S saves and Ctrl+O loads, as the Save and Load buttons do, whatever
// control has the focus.
void TestKeyboard::saveAndLoadByKeys()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    const QString path = QFileInfo(fx.settingsPath()).dir().filePath(QStringLiteral("keys.pa"));
    CFileDialog::SetNextAnswer(path);
    press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(path));
    huemix::PaletteCells cells = fx.dlg().Palette();
    cells[0] = huemix::Color(1, 2, 3);
    fx.dlg().SetPalette(cells);
    fx.find<QWidget>("IDC_SLIDER_BLUE").setFocus();
    CFileDialog::SetNextAnswer(path);
    press(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(fx.dlg().Palette()[0], kCell0);
}

// Alt+1 to Alt+5 check a template's radio button as a click does, and leave
// the focus where it was; Copy then uses that template.
void TestKeyboard::altAndADigitChoosesTheTemplate()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    QWidget* red = &fx.find<QWidget>("IDC_SLIDER_RED");
    red->setFocus();
    for (int i = 5; i >= 1; --i) {
        press(static_cast<Qt::Key>(Qt::Key_0 + i), Qt::AltModifier);
        QVERIFY(fx.find<QRadioButton>(qPrintable(QStringLiteral("IDC_SELECT%1").arg(i))).isChecked());
        QCOMPARE(QApplication::focusWidget(), red);
    }
    press(Qt::Key_4, Qt::AltModifier);
    fx.find<QPushButton>("IDC_COPY").click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("RGB(86, 52, 18)"));
}

void TestKeyboard::arrowsHomeAndEndMoveTheFocusMark_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cell");
    using K = QList<int>;
    QTest::newRow("starts on cell 1") << K{} << 0;
    QTest::newRow("right") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 3;
    QTest::newRow("right then left") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 1;
    QTest::newRow("left at the row's start") << K{Qt::Key_Left} << 0;
    QTest::newRow("down") << K{Qt::Key_Right, Qt::Key_Down} << 21;
    QTest::newRow("down twice") << K{Qt::Key_Down, Qt::Key_Down} << 20;
    QTest::newRow("down then up") << K{Qt::Key_Down, Qt::Key_Up} << 0;
    QTest::newRow("up in the upper row") << K{Qt::Key_Right, Qt::Key_Up} << 1;
    QTest::newRow("end") << K{Qt::Key_End} << 19;
    QTest::newRow("end, no wrap to the lower row") << K{Qt::Key_End, Qt::Key_Right} << 19;
    QTest::newRow("lower row's end") << K{Qt::Key_Down, Qt::Key_End} << 39;
    QTest::newRow("lower row's start, no wrap up") << K{Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Left} << 20;
    QTest::newRow("home in the upper row") << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Home} << 0;
}

// Only the outline of the cell the keyboard is on changes; the moved mark
// leaves the cell it was on as it was drawn before.
void TestKeyboard::arrowsHomeAndEndMoveTheFocusMark()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, cell);
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    tabToThePalette(fx);
    for (const int key : keys)
        press(Qt::Key(key));
    QCOMPARE(palette(fx)->currentCell(), cell);
    expectCells(fx, cell);
    QCOMPARE(fx.trackbarColor(), kColor);
}

// With the focus elsewhere the palette shows exactly what it showed before
// it ever had the focus.
void TestKeyboard::focusMarkOnlyWhileThePaletteHasTheFocus()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    const QImage before = paletteImage(fx);
    expectCells(fx, -1);
    tabToThePalette(fx);
    expectCells(fx, 0);
    press(Qt::Key_Right);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("IDC_COPYFORMAT1"));
    QCOMPARE(paletteImage(fx), before);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectCells(fx, 1);
    // A click elsewhere takes the focus from the palette too.
    QTest::mouseClick(&fx.find<QSlider>("IDC_SLIDER_GREEN"), Qt::LeftButton);
    QCOMPARE(paletteImage(fx), before);
}

// Back on the palette, the keyboard is on the cell it left, even after a
// store by the mouse redrew every cell.
void TestKeyboard::aFocusedTrackbarStandsOut_data()
{
    QTest::addColumn<QString>("trackbar");
    QTest::addColumn<int>("value"); // the thumb at an end or in the middle
    for (const char* name : {"IDC_SLIDER_RED", "IDC_SLIDER_GREEN", "IDC_SLIDER_BLUE"}) {
        for (const int value : {0, 128, 255})
            QTest::addRow("%s at %d", name, value) << QString::fromLatin1(name) << value;
    }
}

// Going in from each side of the trackbar at a quarter, a half and three
// quarters of its length: a pixel that focus changed stands out 3:1 from what
// was there and 3:1 from the dialog's face around the trackbar; going out
// of focus takes the mark away.
void TestKeyboard::aFocusedTrackbarStandsOut()
{
    QFETCH(QString, trackbar);
    QFETCH(int, value);
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    auto& slider = fx.find<QSlider>(qPrintable(trackbar));
    slider.setValue(value);
    fx.find<QWidget>("PaletteArea").setFocus();
    const QRect box = slider.geometry();
    const QImage unfocused = fx.screenshot().copy(box);
    slider.setFocus();
    QTRY_VERIFY(slider.hasFocus());
    const QImage focused = fx.screenshot().copy(box);
    const auto ratio = [](QRgb a, QRgb b) {
        return huemix::contrastRatio(huemix::Color(qRed(a), qGreen(a), qBlue(a)),
                                     huemix::Color(qRed(b), qGreen(b), qBlue(b)));
    };
    const QRgb face = fx.dlg().palette().color(QPalette::Window).rgb();
    for (const int quarter : {1, 2, 3}) {
        const int x = box.width() * quarter / 4;
        const int y = box.height() * quarter / 4;
        const QPoint sides[][2] = {{QPoint(0, y), QPoint(1, 0)},
                                   {QPoint(box.width() - 1, y), QPoint(-1, 0)},
                                   {QPoint(x, 0), QPoint(0, 1)},
                                   {QPoint(x, box.height() - 1), QPoint(0, -1)}};
        for (const auto& [from, step] : sides) {
            bool marked = false;
            const int halfway = (step.x() ? box.width() : box.height()) / 2;
            QPoint at = from;
            for (int i = 0; i < halfway; ++i, at += step) {
                const QRgb now = focused.pixel(at);
                marked |= now != unfocused.pixel(at) && ratio(now, unfocused.pixel(at)) >= 3 && ratio(now, face) >= 3;
            }
            QVERIFY2(marked, qPrintable(QStringLiteral("going in from %1,%2").arg(from.x()).arg(from.y())));
        }
    }
    fx.find<QWidget>("PaletteArea").setFocus();
    QTRY_COMPARE(fx.screenshot().copy(box), unfocused);
}

void TestKeyboard::paletteRemembersItsCell()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    tabToThePalette(fx);
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::LeftButton, {}, huemix::paletteCellBox(2).center());
    QCOMPARE(fx.dlg().Palette()[2], kColor);
    expectCells(fx, -1);
    press(Qt::Key_Tab);
    QCOMPARE(palette(fx)->currentCell(), 25);
    expectCells(fx, 25);
}

void TestKeyboard::enterRecallsAndSpaceStoresWhateverTheMouseOptions_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<int>("key");
    struct Options {
        const char* name;
        const char* settings;
    };
    for (const Options& options :
         {Options{"plain", ""}, Options{"buttons swapped", "ButtonChange=1"},
          Options{"double-click mode", "PaletteClick=1"}, Options{"both", "PaletteClick=1\nButtonChange=1"}}) {
        const QByteArray settings(options.settings);
        QTest::addRow("Enter, %s", options.name) << settings << int(Qt::Key_Return);
        QTest::addRow("keypad Enter, %s", options.name) << settings << int(Qt::Key_Enter);
        QTest::addRow("Space, %s", options.name) << settings << int(Qt::Key_Space);
    }
}

// Enter on cell 6 makes its colour current, as a recall click does; Space
// stores the current colour there, as a store click does, and keeps the mark.
void TestKeyboard::enterRecallsAndSpaceStoresWhateverTheMouseOptions()
{
    QFETCH(QByteArray, options);
    QFETCH(int, key);
    MixerFixture fx(settingsWith(options));
    fx.open();
    tabToThePalette(fx);
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Right);
    const auto cellsBefore = fx.dlg().Palette();

    press(Qt::Key(key));

    auto cellsExpected = cellsBefore;
    const bool stores = key == Qt::Key_Space;
    if (stores)
        cellsExpected[5] = kColor;
    QVERIFY(fx.dlg().Palette() == cellsExpected);
    const COLORREF current = stores ? kColor : kCell5;
    QCOMPARE(fx.trackbarColor(), current);
    QCOMPARE(fx.previewFill(), onScreen(current));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), stores ? QStringLiteral("#563412") : QStringLiteral("#605040"));
    expectCells(fx, 5);
    QCOMPARE(QApplication::focusWidget(), palette(fx));
}

// Neither key closes the dialog from the palette, nor writes anything.
void TestKeyboard::enterAndEscapeOnThePaletteNeverClose()
{
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    const QByteArray stored = fx.settingsBytes();
    tabToThePalette(fx);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        press(key);
        QVERIFY(fx.dlg().isVisible());
        QCOMPARE(QApplication::focusWidget(), palette(fx));
    }
    QCOMPARE(fx.settingsBytes(), stored);
}

void TestKeyboard::menuKeysOpenTheMenuAtTheFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("menuKey"); // the Menu key, or Shift+F10
    for (const bool menuKey : {false, true}) {
        const char* key = menuKey ? "Menu key" : "Shift+F10";
        for (const char* control : {"IDC_SLIDER_RED", "PaletteArea", "IDC_COPYFORMAT2", "IDC_EDIT_CODE", "IDC_COPYSTR"})
            QTest::addRow("%s, %s", key, control) << QString::fromLatin1(control) << menuKey;
    }
}

// The menu of an empty spot opens at the middle of the focused control, on
// the palette at the middle of the focused cell; a line edit gives up its
// own menu for the keys.
void TestKeyboard::menuKeysOpenTheMenuAtTheFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(bool, menuKey);
    MixerFixture fx(settingsWith(QByteArray()));
    fx.open();
    QWidget* widget = fx.dlg().findChild<QWidget*>(control);
    QPoint at = widget->geometry().center();
    if (control == QLatin1String("PaletteArea")) {
        tabToThePalette(fx);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        at = huemix::paletteCellBox(21).center();
    } else {
        widget->setFocus(Qt::OtherFocusReason);
    }
    QCOMPARE(QApplication::focusWidget(), widget);

    if (menuKey) {
        // What the window system makes of the Menu key, for the focus widget.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), widget->mapToGlobal(QPoint()));
        QApplication::sendEvent(widget, &event);
    } else {
        press(Qt::Key_F10, Qt::ShiftModifier);
    }

    QMenu* menu = shownMenu(fx);
    QVERIFY(menu);
    QCOMPARE(menu->geometry().topLeft(), fx.dlg().mapToGlobal(at));
    QCOMPARE(QApplication::activePopupWidget(), menu);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
