#include "MixerFixture.h"
#include "TestFiles.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"
#include "picker/ColorPicker.h"
#include "picker/PickerLoupe.h"
#include "picker/ScreenPicker.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

// Picking a colour from the screen with the mouse, on the offscreen platform,
// whose screen Qt can read (the program's own windows): Ctrl+P from every
// control, what a pick makes current, what a cancel leaves, the loupe.
class TestPickColor final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingIsBuiltBeforeTheFirstPick();
    void ctrlPStartsAPickFromAnyControl_data();
    void ctrlPStartsAPickFromAnyControl();
    void contextMenuStartsAPick();
    void pickMakesTheColorCurrentAsARecall_data();
    void pickMakesTheColorCurrentAsARecall();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void keysWhilePickingReachOnlyThePicker();
    void keysAimAndTakeThePick_data();
    void keysAimAndTakeThePick();
    void arrowsKeepThePointerOnTheScreen_data();
    void arrowsKeepThePointerOnTheScreen();
    void loupeShowsThePixelUnderThePointer_data();
    void loupeShowsThePixelUnderThePointer();
    void loupeWritesTheCodeAsTheOptionSaysAtEachPick();
    void loupeStaysOnTheScreenBesideTheArea_data();
    void loupeStaysOnTheScreenBesideTheArea();
    void loupeWritesTheSelectedTemplate();
    void keysOneToFivePickAndCopy_data();
    void keysOneToFivePickAndCopy();
    void loupeShowsAndNamesTheNearestReference();
};

namespace {

// Cells 3 and 24 hold known colours; the colour is red 0x56, green 0x34, blue 0x12.
const QByteArray kColors = "[Color]\nRGB=1193046\nPalette03=" + QByteArray::number(0x0a0b0c)
                           + "\nPalette24=" + QByteArray::number(0xf0e0d0) + "\n";

QPoint cellCentre(int index) { return huemix::paletteCellBox(index).center(); }

// Everything a colour change may touch, and what it must leave alone.
struct Shown {
    int red, green, blue; // the trackbars
    QStringList texts;    // value fields, code, templates
    QString caption;
    QRgb preview;
    QList<QRgb> cells;
    QString radio;

    bool operator==(const Shown& other) const
    {
        return red == other.red && green == other.green && blue == other.blue && texts == other.texts
               && caption == other.caption && preview == other.preview && cells == other.cells && radio == other.radio;
    }
};

// For QCOMPARE's message.
char* toString(const Shown& s)
{
    return QTest::toString(QStringLiteral("trackbars %1 %2 %3, texts %4, caption \"%5\", preview %6, radio %7")
                               .arg(s.red)
                               .arg(s.green)
                               .arg(s.blue)
                               .arg(s.texts.join(QLatin1Char('|')), s.caption)
                               .arg(s.preview, 6, 16, QLatin1Char('0'))
                               .arg(s.radio));
}

Shown shown(MixerFixture& fx)
{
    Shown s{};
    s.red = fx.find<QSlider>(kTrackbars[0]).value();
    s.green = fx.find<QSlider>(kTrackbars[1]).value();
    s.blue = fx.find<QSlider>(kTrackbars[2]).value();
    for (const char* name : {"IDC_EDIT_RED", "IDC_EDIT_GREEN", "IDC_EDIT_BLUE", "IDC_EDIT_CODE"})
        s.texts << fx.textOf(name);
    for (const char* name : kTemplateEdits)
        s.texts << fx.textOf(name);
    s.caption = fx.dlg().windowTitle();
    const QImage screen = fx.screenshot();
    s.preview = screen.pixel(huemix::previewBox().adjusted(1, 1, -1, -1).topLeft()) & 0xFFFFFF;
    for (int i = 0; i < 40; ++i)
        s.cells << (screen.pixel(cellCentre(i)) & 0xFFFFFF);
    for (const char* name : kTemplateRadios) {
        if (fx.find<QRadioButton>(name).isChecked())
            s.radio = QString::fromLatin1(name);
    }
    return s;
}

// What the dialog shows once the cell is recalled, on a run of its own.
Shown shownAfterRecall(const QByteArray& settings, int cell)
{
    MixerFixture recall(settings);
    recall.open();
    recall.dlg().RecallPaletteEntry(cell);
    return shown(recall);
}

ScreenPicker* pickerOf(MixerFixture& fx) { return fx.dlg().findChild<ScreenPicker*>(); }

void pressCtrlP(MixerFixture& fx) { QTest::keyClick(fx.dlg().windowHandle(), Qt::Key_P, Qt::ControlModifier); }

// The window system hands a grabbed keyboard's keys to the loupe's window.
void keyWhilePicking(MixerFixture& fx, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(pickerOf(fx)->windowHandle(), key, modifiers);
}

void clickOnDialog(MixerFixture& fx, Qt::MouseButton button, QPoint point)
{
    QTest::mouseClick(fx.dlg().windowHandle(), button, {}, point);
}

bool isPicking(MixerFixture& fx)
{
    ScreenPicker* picker = pickerOf(fx);
    return picker && picker->isPicking() && picker->isVisible() && QWidget::mouseGrabber() == picker
           && QWidget::keyboardGrabber() == picker;
}

bool pickEnded(MixerFixture& fx)
{
    ScreenPicker* picker = pickerOf(fx);
    return picker && !picker->isPicking() && !picker->isVisible() && !QWidget::mouseGrabber()
           && !QWidget::keyboardGrabber();
}

void setFocusTo(MixerFixture& fx, const char* name)
{
    auto* widget = fx.dlg().findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY2(widget, name);
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

// The loupe's strip below the pixels: the colour's swatch, its code and the
// selected template's text (and the nearest reference between them).
QRect infoStrip(bool withReference = false)
{
    const int top = loupe::kFrame + (2 * loupe::kRadius + 1) * loupe::kZoom + loupe::kFrame;
    return QRect(0, top, loupeSize(withReference).width(), loupeSize(withReference).height() - top);
}

QImage shownInfo(ScreenPicker* picker, bool withReference = false)
{
    return picker->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(infoStrip(withReference));
}

// The strip as the loupe draws this colour and its texts.
QImage drawnInfo(const QFont& font, QRgb color, const LoupeTexts& texts)
{
    QImage image(loupeSize(texts.reference.has_value()), QImage::Format_RGB32);
    QImage area(loupeArea(QPoint()).size(), QImage::Format_RGB32);
    area.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    drawLoupe(painter, area, color | 0xFF000000u, texts);
    painter.end();
    return image.copy(infoStrip(texts.reference.has_value()));
}

} // namespace

void TestPickColor::initTestCase() { initMixerTestCase(); }

void TestPickColor::nothingIsBuiltBeforeTheFirstPick()
{
    MixerFixture fx;
    fx.open();
    QVERIFY(!fx.dlg().findChild<ColorPicker*>());
    QVERIFY(!pickerOf(fx));
}

void TestPickColor::ctrlPStartsAPickFromAnyControl_data()
{
    QTest::addColumn<QByteArray>("focus");
    QTest::newRow("red trackbar") << QByteArray("IDC_SLIDER_RED");
    QTest::newRow("blue trackbar") << QByteArray("IDC_SLIDER_BLUE");
    QTest::newRow("code field") << QByteArray("IDC_EDIT_CODE");
    QTest::newRow("Copy button") << QByteArray("IDC_COPY");
    QTest::newRow("Exit button") << QByteArray("IDOK");
    QTest::newRow("panel button") << QByteArray("IDC_COPYSTR");
    for (const char* edit : kTemplateEdits)
        QTest::newRow(edit) << QByteArray(edit);
    QTest::newRow("template radio") << QByteArray(kTemplateRadios[2]);
}

void TestPickColor::ctrlPStartsAPickFromAnyControl()
{
    QFETCH(QByteArray, focus);
    MixerFixture fx("[Huemix]\nExWindow=1\n" + kColors);
    fx.open();
    setFocusTo(fx, focus.constData());
    QWidget* focused = QApplication::focusWidget();
    const Shown before = shown(fx);

    pressCtrlP(fx);

    QVERIFY(isPicking(fx));
    QCOMPARE(shown(fx), before); // no 'p' typed, nothing clicked
    keyWhilePicking(fx, Qt::Key_Escape);
    QVERIFY(pickEnded(fx));
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(fx.dlg().isVisible());
}

// The mouse user's way: the first item of an empty spot's menu. Its click
// ends the menu's own grab; the next click is the pick's, and stores nothing.
void TestPickColor::contextMenuStartsAPick()
{
    MixerFixture fx(kColors);
    fx.open();
    clickOnDialog(fx, Qt::RightButton, emptySpot());
    auto* menu = &fx.find<QMenu>("ContextMenu");
    QVERIFY(menu->isVisible());
    QAction* pick = menu->actions().first();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());

    QTRY_VERIFY(isPicking(fx));
    QVERIFY(!menu->isVisible());
    const QList<QRgb> cells = shown(fx).cells;
    clickOnDialog(fx, Qt::LeftButton, cellCentre(3));
    QTRY_VERIFY(pickEnded(fx));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#0C0B0A"));
    QCOMPARE(shown(fx).cells, cells);
}

void TestPickColor::pickMakesTheColorCurrentAsARecall_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("cell");
    // From the preview, the loupe stands over cells 3 and 24; from cell 39 it
    // stands right of the cells.
    const QPoint preview = huemix::previewBox().center();
    const QPoint right = cellCentre(39);
    QTest::newRow("cell 3, where the loupe stood") << QByteArray() << preview << 3;
    QTest::newRow("cell 3") << QByteArray() << right << 3;
    QTest::newRow("cell 24, lower row") << QByteArray() << right << 24;
    QTest::newRow("cell 24, where the loupe stood") << QByteArray() << preview << 24;
    QTest::newRow("code in small letters") << QByteArray("CodeStyle=0\n") << right << 24;
    QTest::newRow("caption shows the template") << QByteArray("TitleChange=1\nStringSelect=3\n") << preview << 3;
    QTest::newRow("panel open, template 5") << QByteArray("ExWindow=1\nStringSelect=4\n") << right << 24;
    QTest::newRow("swapped buttons") << QByteArray("ButtonChange=1\n") << preview << 3;
    QTest::newRow("double-click palette") << QByteArray("PaletteClick=1\n") << right << 24;
}

// A left click on a cell while picking takes the cell's pixel from the screen:
// the dialog then shows what a recall of that cell shows, and the click
// stores nothing.
void TestPickColor::pickMakesTheColorCurrentAsARecall()
{
    QFETCH(QByteArray, options);
    QFETCH(QPoint, from);
    QFETCH(int, cell);
    const QByteArray settings = "[Huemix]\n" + options + kColors;

    const Shown recalled = shownAfterRecall(settings, cell);

    MixerFixture fx(settings);
    fx.open();
    const Shown before = shown(fx);
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    QTest::mouseMove(fx.dlg().windowHandle(), from);
    clickOnDialog(fx, Qt::LeftButton, cellCentre(cell));

    QTRY_VERIFY(pickEnded(fx));
    QCOMPARE(shown(fx), recalled);
    QCOMPARE(shown(fx).cells, before.cells);
}

void TestPickColor::cancelChangesNothing_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("how");
    for (const char* how : {"Escape", "right click on a cell", "right click on the preview"}) {
        QTest::addRow("%s", how) << QByteArray() << QString::fromLatin1(how);
        QTest::addRow("%s, swapped buttons", how) << QByteArray("ButtonChange=1\n") << QString::fromLatin1(how);
        QTest::addRow("%s, caption on", how) << QByteArray("TitleChange=1\n") << QString::fromLatin1(how);
    }
}

// The pointer first crosses a cell, so the loupe has shown another colour.
void TestPickColor::cancelChangesNothing()
{
    QFETCH(QByteArray, options);
    QFETCH(QString, how);
    MixerFixture fx("[Huemix]\n" + options + kColors);
    fx.open();
    const Shown before = shown(fx);
    const QByteArray stored = fx.settingsBytes();
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    QTest::mouseMove(fx.dlg().windowHandle(), cellCentre(24));

    if (how == QLatin1String("Escape"))
        keyWhilePicking(fx, Qt::Key_Escape);
    else if (how == QLatin1String("right click on a cell"))
        clickOnDialog(fx, Qt::RightButton, cellCentre(3));
    else
        clickOnDialog(fx, Qt::RightButton, huemix::previewBox().center());

    QTRY_VERIFY(pickEnded(fx));
    QCOMPARE(shown(fx), before);
    QCOMPARE(fx.settingsBytes(), stored);
    QVERIFY(fx.dlg().isVisible());
    // The mouse is the dialog's again: a click recalls the cell.
    const bool swapped = options.contains("ButtonChange");
    clickOnDialog(fx, swapped ? Qt::LeftButton : Qt::RightButton, cellCentre(3));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#0C0B0A"));
}

// The keyboard is held: Alt+E (Exit), Alt+C (Copy) and Alt+O (Option) do
// nothing, another Ctrl+P starts no second pick, and Tab moves no focus.
void TestPickColor::keysWhilePickingReachOnlyThePicker()
{
    MixerFixture fx("[Huemix]\nExWindow=1\n" + kColors);
    fx.open();
    setFocusTo(fx, kTemplateEdits[0]);
    QWidget* focused = QApplication::focusWidget();
    const Shown before = shown(fx);
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    ScreenPicker* picker = pickerOf(fx);

    // A button's letter would give it the focus at once, and click it soon after.
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_C, Qt::Key_O}) {
        keyWhilePicking(fx, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), focused);
    }
    keyWhilePicking(fx, Qt::Key_P, Qt::ControlModifier);
    keyWhilePicking(fx, Qt::Key_Tab);
    keyWhilePicking(fx, Qt::Key_X);

    QVERIFY(fx.dlg().isVisible());
    QVERIFY(isPicking(fx));
    QCOMPARE(fx.dlg().findChildren<ScreenPicker*>().size(), 1);
    QCOMPARE(pickerOf(fx), picker);
    QCOMPARE(shown(fx), before);
    keyWhilePicking(fx, Qt::Key_Escape);
    QVERIFY(pickEnded(fx));
    QCOMPARE(shown(fx), before);
}

void TestPickColor::keysAimAndTakeThePick_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("keys"); // a key with Shift held is given as its negative
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<int>("take");
    QTest::addColumn<int>("cell");
    using K = QList<int>;
    const int pitch = huemix::paletteCellBox(1).left() - huemix::paletteCellBox(0).left();
    K cellRight;
    for (int i = 0; i < pitch; ++i)
        cellRight << Qt::Key_Right;
    QTest::newRow("Enter where the pick started") << 3 << K{} << QPoint() << int(Qt::Key_Return) << 3;
    QTest::newRow("Shift+Down to the lower row, Space")
        << 4 << K{-Qt::Key_Down} << QPoint(0, 10) << int(Qt::Key_Space) << 24;
    QTest::newRow("a cell to the right by single steps, keypad Enter")
        << 24 << cellRight << QPoint(pitch, 0) << int(Qt::Key_Enter) << 25;
    QTest::newRow("Shift+Up to the upper row, a pixel down and left")
        << 24 << K{-Qt::Key_Up, Qt::Key_Down, Qt::Key_Left} << QPoint(-1, -9) << int(Qt::Key_Return) << 4;
}

// Aimed by the arrows, with Shift ten pixels at a time, and taken by Enter or
// Space: the dialog then shows what a recall of the cell under the hot spot
// shows, and the loupe stands beside the pointer's new place.
void TestPickColor::keysAimAndTakeThePick()
{
    QFETCH(int, from);
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, moved);
    QFETCH(int, take);
    QFETCH(int, cell);

    const Shown recalled = shownAfterRecall(kColors, cell);

    MixerFixture fx(kColors);
    fx.open();
    const Shown before = shown(fx);
    // Off the cell's middle, so that every step must land where it should.
    const QPoint start = fx.dlg().mapToGlobal(huemix::paletteCellBox(from).topLeft() + QPoint(2, 6));
    QCursor::setPos(start);
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    ScreenPicker* picker = pickerOf(fx);
    for (const int key : keys)
        keyWhilePicking(fx, Qt::Key(qAbs(key)), key < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QCursor::pos(), start + moved);
    QTRY_COMPARE(picker->pos(), loupePosition(start + moved, picker->screen()->geometry()));
    QVERIFY(isPicking(fx));
    QCOMPARE(shown(fx), before);

    keyWhilePicking(fx, Qt::Key(take));

    QTRY_VERIFY(pickEnded(fx));
    QCOMPARE(shown(fx), recalled);
    QCOMPARE(shown(fx).cells, before.cells);
}

void TestPickColor::arrowsKeepThePointerOnTheScreen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("nearTopLeft"); // else near the bottom-right corner
    QTest::addColumn<int>("offset");       // from the corner, inwards
    QTest::addColumn<int>("left");         // how far the pointer moves in the key's way
    QTest::newRow("left at the edge") << int(Qt::Key_Left) << true << 0 << 0;
    QTest::newRow("up at the edge") << int(Qt::Key_Up) << true << 0 << 0;
    QTest::newRow("left, four pixels from the edge") << int(Qt::Key_Left) << true << 4 << 4;
    QTest::newRow("right at the edge") << int(Qt::Key_Right) << false << 0 << 0;
    QTest::newRow("down, four pixels from the edge") << int(Qt::Key_Down) << false << 4 << 4;
}

// Shift and an arrow at a screen's edge stop the pointer at the edge, and the
// loupe stays on the screen.
void TestPickColor::arrowsKeepThePointerOnTheScreen()
{
    QFETCH(int, key);
    QFETCH(bool, nearTopLeft);
    QFETCH(int, offset);
    QFETCH(int, left);
    MixerFixture fx(kColors);
    fx.open();
    const QRect screen = fx.dlg().screen()->geometry();
    const QPoint start =
        nearTopLeft ? screen.topLeft() + QPoint(offset, offset) : screen.bottomRight() - QPoint(offset, offset);
    QCursor::setPos(start);
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));

    keyWhilePicking(fx, Qt::Key(key), Qt::ShiftModifier);

    const QPoint moved = QCursor::pos() - start;
    QCOMPARE(moved.manhattanLength(), left);
    QVERIFY(screen.contains(QCursor::pos()));
    QVERIFY(screen.contains(pickerOf(fx)->frameGeometry()));
    keyWhilePicking(fx, Qt::Key_Escape);
    QVERIFY(pickEnded(fx));
}

void TestPickColor::loupeShowsThePixelUnderThePointer_data()
{
    QTest::addColumn<int>("codeStyle");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("templateText"); // template 1, #%r%g%b
    const QPoint preview = huemix::previewBox().center();
    const QPoint right = cellCentre(39);
    QTest::newRow("cell 3") << 1 << right << 3 << "#0C0B0A"
                            << "#0c0b0a";
    QTest::newRow("cell 3, where the loupe stood") << 1 << preview << 3 << "#0C0B0A"
                                                   << "#0c0b0a";
    QTest::newRow("cell 24") << 1 << right << 24 << "#D0E0F0"
                             << "#d0e0f0";
    QTest::newRow("cell 24, where the loupe stood") << 1 << preview << 24 << "#D0E0F0"
                                                    << "#d0e0f0";
    QTest::newRow("cell 24, small letters") << 0 << right << 24 << "#d0e0f0"
                                            << "#d0e0f0";
}

// The hot spot's pixel fills the framed middle cell; the info strip reads
// exactly as the loupe draws that colour and code. Where the loupe stood, the
// loupe shows what is below it, not itself.
void TestPickColor::loupeShowsThePixelUnderThePointer()
{
    QFETCH(int, codeStyle);
    QFETCH(QPoint, from);
    QFETCH(int, cell);
    QFETCH(QString, code);
    QFETCH(QString, templateText);
    MixerFixture fx("[Huemix]\nCodeStyle=" + QByteArray::number(codeStyle) + "\n" + kColors);
    fx.open();
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    ScreenPicker* picker = pickerOf(fx);
    QTest::mouseMove(fx.dlg().windowHandle(), from);
    QTest::mouseMove(fx.dlg().windowHandle(), cellCentre(cell));
    const QPoint hotSpot = fx.dlg().mapToGlobal(cellCentre(cell));

    const auto loupeImage = [picker] { return picker->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QRgb color = fx.cellFill(cell);
    const int middle = loupe::kFrame + loupe::kRadius * loupe::kZoom + loupe::kZoom / 2;
    QTRY_COMPARE(loupeImage().pixel(middle, middle) & 0xFFFFFF, color);
    QCOMPARE(loupeImage().size(), loupeSize());
    QCOMPARE(shownInfo(picker), drawnInfo(picker->font(), color, {code, templateText}));

    const QRect placed = picker->frameGeometry();
    QVERIFY(!placed.intersects(loupeArea(hotSpot)));
    QVERIFY(picker->screen()->geometry().contains(placed));
    keyWhilePicking(fx, Qt::Key_Escape);
}

// The second pick starts over the same pixels as the first, with the option
// changed in between.
void TestPickColor::loupeWritesTheCodeAsTheOptionSaysAtEachPick()
{
    MixerFixture fx(kColors);
    fx.open();
    QCursor::setPos(fx.dlg().mapToGlobal(cellCentre(24)));
    const QRgb color = fx.cellFill(24);
    for (const auto& [style, code] : {std::pair(1, "#D0E0F0"), std::pair(0, "#d0e0f0")}) {
        MixerOptions options = fx.dlg().Options();
        options.m_nCodeStyle = style;
        fx.dlg().SetOptions(options);
        pressCtrlP(fx);
        QVERIFY(isPicking(fx));
        QCOMPARE(shownInfo(pickerOf(fx)),
                 drawnInfo(pickerOf(fx)->font(), color, {QString::fromLatin1(code), QStringLiteral("#d0e0f0")}));
        keyWhilePicking(fx, Qt::Key_Escape);
        QVERIFY(pickEnded(fx));
    }
}

void TestPickColor::loupeStaysOnTheScreenBesideTheArea_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("below");
    const QRect plain(0, 0, 1280, 1024);
    const QRect second(1920, -200, 1024, 768); // a screen right of another, higher up
    QTest::newRow("middle") << plain << QPoint(640, 512) << true << true;
    QTest::newRow("top-left corner") << plain << QPoint(0, 0) << true << true;
    QTest::newRow("right edge") << plain << QPoint(1279, 300) << false << true;
    QTest::newRow("just fits right") << plain << QPoint(1279 - loupe::kGap - loupeSize().width() + 1, 300) << true
                                     << true;
    QTest::newRow("one pixel too far right")
        << plain << QPoint(1280 - loupe::kGap - loupeSize().width() + 1, 300) << false << true;
    QTest::newRow("bottom edge") << plain << QPoint(300, 1023) << true << false;
    QTest::newRow("bottom-right corner") << plain << QPoint(1279, 1023) << false << false;
    QTest::newRow("second screen, top-left") << second << QPoint(1920, -200) << true << true;
    QTest::newRow("second screen, bottom-right") << second << QPoint(2943, 567) << false << false;
}

void TestPickColor::loupeStaysOnTheScreenBesideTheArea()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, hotSpot);
    QFETCH(bool, right);
    QFETCH(bool, below);
    const QRect placed(loupePosition(hotSpot, screen), loupeSize());
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
    QVERIFY(!placed.intersects(loupeArea(hotSpot)));
    QCOMPARE(placed.left() > hotSpot.x(), right);
    QCOMPARE(placed.top() > hotSpot.y(), below);
    // Beside the pointer, not anywhere on the screen.
    QVERIFY(qAbs((right ? placed.left() : placed.right()) - hotSpot.x()) <= loupe::kGap);
    QVERIFY(qAbs((below ? placed.top() : placed.bottom()) - hotSpot.y()) <= loupe::kGap);
}

// The template whose radio button the dialog shows checked, typed text and
// all, long texts cut short.
void TestPickColor::loupeWritesTheSelectedTemplate()
{
    MixerFixture fx("[Huemix]\nExWindow=1\nStringSelect=3\n" + kColors);
    fx.open();
    fx.find<QLineEdit>(kTemplateEdits[1]).setText(QStringLiteral("hsl %{hsl.h} %{hsl.s} %{hsl.l}"));
    fx.find<QRadioButton>(kTemplateRadios[1]).setChecked(true);
    QCursor::setPos(fx.dlg().mapToGlobal(cellCentre(24)));
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    const QRgb color = fx.cellFill(24);
    QCOMPARE(shownInfo(pickerOf(fx)),
             drawnInfo(pickerOf(fx)->font(), color, {QStringLiteral("#D0E0F0"), QStringLiteral("hsl 210 52 88")}));
    keyWhilePicking(fx, Qt::Key_Escape);
    QVERIFY(pickEnded(fx));
    // Template 4 of the settings, RGB($r, $g, $b), longer than the loupe is wide.
    fx.find<QRadioButton>(kTemplateRadios[3]).setChecked(true);
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    QCOMPARE(shownInfo(pickerOf(fx)),
             drawnInfo(pickerOf(fx)->font(), color, {QStringLiteral("#D0E0F0"), QStringLiteral("RGB(208, 224, 240)")}));
    keyWhilePicking(fx, Qt::Key_Escape);
}

void TestPickColor::keysOneToFivePickAndCopy_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("copied");
    QTest::newRow("1") << 1 << "#d0e0f0";
    QTest::newRow("2") << 2 << "<font color=#d0e0f0>";
    QTest::newRow("3, typed and not saved") << 3 << "c=208/224/240";
    QTest::newRow("4") << 4 << "RGB(208, 224, 240)";
    QTest::newRow("5") << 5 << "RGB(0xd0, 0xe0, 0xf0)";
}

// A key 1 to 5 takes the pixel under the hot spot as a click does, and copies
// it with that template; the checked radio button stays.
void TestPickColor::keysOneToFivePickAndCopy()
{
    QFETCH(int, key);
    QFETCH(QString, copied);
    MixerFixture fx("[Huemix]\nExWindow=1\nStringSelect=1\n" + kColors);
    fx.open();
    fx.find<QLineEdit>(kTemplateEdits[2]).setText(QStringLiteral("c=$r/$g/$b"));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    QTest::mouseMove(fx.dlg().windowHandle(), cellCentre(24));

    keyWhilePicking(fx, static_cast<Qt::Key>(Qt::Key_0 + key));

    QTRY_VERIFY(pickEnded(fx));
    QCOMPARE(fx.previewFill(), fx.cellFill(24));
    QCOMPARE(fx.textOf("IDC_EDIT_CODE"), QStringLiteral("#D0E0F0"));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QVERIFY(fx.find<QRadioButton>(kTemplateRadios[1]).isChecked());
    QCOMPARE(fx.dlg().StringSelect(), 1);
}

// With reference colours the loupe writes the nearest below the code, the
// pixels as they were, and its name ends with it once the pointer rests; a
// rest on another colour is news, for a reader that speaks a focused
// object's name once only. Without, the next pick's loupe is as before.
void TestPickColor::loupeShowsAndNamesTheNearestReference()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tokens.css"));
    QVERIFY(writeFile(path, ":root {\n  --pale: #d0e0f0;\n  --ink: #101010;\n}\n"));
    MixerFixture fx("[ReferenceColors]\nFile=" + path.toUtf8() + "\n" + kColors);
    fx.open();
    QTRY_VERIFY(!fx.dlg().NearestReferenceText().isEmpty());
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    ScreenPicker* picker = pickerOf(fx);
    QCOMPARE(picker->size(), loupeSize(true));
    const auto loupeImage = [picker] { return picker->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const int middle = loupe::kFrame + loupe::kRadius * loupe::kZoom + loupe::kZoom / 2;
    struct Rest {
        int cell;
        const char* code;
        const char* reference;
        const char* name;
    };
    const Rest rests[] = {
        {24, "#D0E0F0", "= --pale", "#D0E0F0, gainsboro, = --pale"},
        {3, "#0C0B0A", "≈ --ink, ΔE 2.3", "#0C0B0A, black, ≈ --ink, ΔE 2.3"},
    };
    for (const Rest& rest : rests) {
        QTest::mouseMove(fx.dlg().windowHandle(), cellCentre(rest.cell));
        const QRgb color = fx.cellFill(rest.cell);
        QTRY_COMPARE(loupeImage().pixel(middle, middle) & 0xFFFFFF, color);
        QCOMPARE(shownInfo(picker, true),
                 drawnInfo(picker->font(), color,
                           {QString::fromLatin1(rest.code), QString::fromLatin1(rest.code).toLower(),
                            QString::fromUtf8(rest.reference)}));
        QTRY_COMPARE(picker->accessibleName(), QString::fromUtf8(rest.name));
    }
    auto* news = picker->findChild<QWidget*>(QStringLiteral("LoupeNews"));
    QVERIFY(news);
    QCOMPARE(QAccessible::queryAccessibleInterface(news)->role(), QAccessible::Notification);
    QCOMPARE(news->accessibleName(), QString::fromUtf8(rests[1].name));
    keyWhilePicking(fx, Qt::Key_Escape);
    QVERIFY(pickEnded(fx));

    QVERIFY(writeFile(path, ":root {\n  --space: 4px;\n}\n"));
    fx.restart();
    pressCtrlP(fx);
    QVERIFY(isPicking(fx));
    QCOMPARE(pickerOf(fx)->size(), loupeSize());
    QTest::mouseMove(fx.dlg().windowHandle(), cellCentre(24));
    QTRY_COMPARE(pickerOf(fx)->accessibleName(), QStringLiteral("#D0E0F0, gainsboro"));
    keyWhilePicking(fx, Qt::Key_Escape);
}

QTEST_MAIN(TestPickColor)
#include "tst_pickcolor.moc"
