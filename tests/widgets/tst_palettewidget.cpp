/*
 * Puts a PaletteWidget and a PreviewWidget into a bare window and checks what input leads to:
 * signals from the palette, presses that reach the window beneath, painted pixels and accessible
 * answers. Host builds window, colours and names afresh for each test or data row. Keys go
 * straight to the palette, while mouse presses enter through the native window, so that Qt's own
 * delivery picks the widget. The cell and preview boxes serve as window coordinates for presses
 * and pixels alike. Paint records have to be read before any pixel, since grabbing the window
 * makes the widgets paint again.
 */
#include "PaintWatch.h"
#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"
#include "widgets/PreviewWidget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

// The palette and the preview on their own, in a plain window: what a key, a
// press, a colour and a screen reader's command do, without the main dialog.
class TestPaletteWidget final : public QObject {
    Q_OBJECT
private slots:
    void keysStepAcrossTheCells_data();
    void keysStepAcrossTheCells();
    void enterRecallsAndSpaceStores_data();
    void enterRecallsAndSpaceStores();
    void pressesOnCellsStayInThePalette_data();
    void pressesOnCellsStayInThePalette();
    void cellsShowAtOnce();
    void previewShowsAtOnceAndLetsPressesThrough();
    void screenReadersSeeTheCellsAndTheirCommands();
};

namespace {

// One press as the window saw it. The comparison covers place and button, so QCOMPARE on two lists
// of presses checks their number and order as well.
struct Press {
    QPoint at;
    Qt::MouseButton button;
    bool operator==(const Press& other) const { return at == other.at && button == other.button; }
};

// A window that keeps the presses that reach it, at its own coordinates.
class Window final : public QWidget {
public:
    // In order of arrival; a double click leaves two entries.
    QList<Press> presses;

protected:
    void mousePressEvent(QMouseEvent* event) override { keep(event); }
    // Qt sends the second press of a double click as this event instead of a plain press, so both
    // handlers feed the same list.
    void mouseDoubleClickEvent(QMouseEvent* event) override { keep(event); }

private:
    void keep(QMouseEvent* event)
    {
        // position() is relative to this window even when a child let the press through, so tests
        // can compare it with the point they clicked.
        presses.append({event->position().toPoint(), event->button()});
        event->accept();
    }
};

// Cell 3 pure blue, cell 39 a grey, the others white.
PaletteWidget::Colors cellColors()
{
    PaletteWidget::Colors colors;
    colors.fill(huemix::Color(0xFFFFFFu));
    // A single number has red in its lowest byte here, so 0xFF0000 is blue and 0x0000FF red.
    // Host::pixel() answers the other way round, as 0xRRGGBB.
    colors[3] = huemix::Color(0xFF0000u);
    colors[39] = huemix::Color(0x808080u);
    return colors;
}

// Numbered from 0, so the number in a name equals the index that the signals carry.
QStringList cellNames()
{
    QStringList names;
    for (int index = 0; index < huemix::kPaletteCells; ++index)
        names << QStringLiteral("cell %1").arg(index);
    return names;
}

// The window with both widgets in it, already shown when the constructor ends. Only the preview is
// given its box here; the palette gets no geometry from the test.
struct Host {
    Host()
    {
        // These names are the keys under which the tests ask PaintWatch for paints, so the strings
        // must match.
        window.setObjectName(QStringLiteral("window"));
        palette->setObjectName(QStringLiteral("palette"));
        preview->setObjectName(QStringLiteral("preview"));
        window.resize(481, 136);
        preview->setGeometry(huemix::previewBox());
        palette->setCells(cellColors(), cellNames());
        preview->setColor(huemix::Color(0x123456u));
        window.show();
    }
    // Tests that click or watch painting wait for this first. Those that only send keys or use the
    // accessible interfaces do without.
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    // Renders the window and its children anew on each call. The mask drops the alpha byte and
    // leaves 0xRRGGBB.
    QRgb pixel(QPoint at) { return window.grab().toImage().pixel(at) & 0xFFFFFF; }

    // Declared before the two pointers because their initialisers hand it over as the parent. As
    // the parent it also deletes both widgets when the Host goes.
    Window window;
    PaletteWidget* palette = new PaletteWidget(&window);
    PreviewWidget* preview = new PreviewWidget(&window);
};

enum class Gesture { Click, DoubleClick };

} // namespace

// Has to stand at global scope, outside the unnamed namespace, because the macro specialises a Qt
// template.
Q_DECLARE_METATYPE(Gesture)

void TestPaletteWidget::keysStepAcrossTheCells_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("changes"); // currentCellChanged signals
    using K = QList<int>;
    const int none = Qt::NoModifier;
    QTest::newRow("right twice") << K{Qt::Key_Right, Qt::Key_Right} << none << 2 << 2;
    // A fresh palette starts on cell 0. A key that leads nowhere must not send a signal either,
    // hence 0 changes.
    QTest::newRow("left at the row's start stays") << K{Qt::Key_Left} << none << 0 << 0;
    // The cells lie in two rows of twenty: right goes to 1, and down adds 20, which makes 21.
    QTest::newRow("down to the lower row") << K{Qt::Key_Right, Qt::Key_Down} << none << 21 << 2;
    QTest::newRow("up in the upper row stays") << K{Qt::Key_Up} << none << 0 << 0;
    QTest::newRow("end of the upper row") << K{Qt::Key_End} << none << 19 << 1;
    // Down to 20, End to 39, Home back to 20: three changes. Home keeps to its own row and does
    // not go to cell 0.
    QTest::newRow("end of the lower row, then home") << K{Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << none << 20 << 3;
    // The keypad flag comes with the key itself and must not count as a modifier that leaves the
    // key to the window.
    QTest::newRow("keypad arrows") << K{Qt::Key_Right} << int(Qt::KeypadModifier) << 1 << 1;
    QTest::newRow("with Ctrl, the window's") << K{Qt::Key_Right} << int(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("with Shift, the window's") << K{Qt::Key_End} << int(Qt::ShiftModifier) << 0 << 0;
}

void TestPaletteWidget::keysStepAcrossTheCells()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, modifiers);
    QFETCH(int, cell);
    QFETCH(int, changes);
    Host host;
    QSignalSpy changed(host.palette, &PaletteWidget::currentCellChanged);
    for (const int key : keys)
        QTest::keyClick(host.palette, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(host.palette->currentCell(), cell);
    QCOMPARE(changed.count(), changes);
    // last() needs at least one entry, so rows that expect no signal stop at the count.
    if (changes > 0)
        QCOMPARE(changed.last().at(0).toInt(), cell);
}

void TestPaletteWidget::enterRecallsAndSpaceStores_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stores");
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
}

// On the cell the keyboard is on, and nothing else.
void TestPaletteWidget::enterRecallsAndSpaceStores()
{
    QFETCH(int, key);
    QFETCH(bool, stores);
    Host host;
    QSignalSpy stored(host.palette, &PaletteWidget::storeRequested);
    QSignalSpy recalled(host.palette, &PaletteWidget::recallRequested);
    // Five steps away from cell 0, so that a signal which merely carried the starting cell would
    // fail.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(host.palette, Qt::Key_Right);
    QTest::keyClick(host.palette, Qt::Key(key));
    // Both signals are watched, and the one not asked for must stay at zero, so a key that sent
    // the two together would fail.
    QSignalSpy& asked = stores ? stored : recalled;
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().at(0).toInt(), 5);
    QCOMPARE((stores ? recalled : stored).count(), 0);
}

void TestPaletteWidget::pressesOnCellsStayInThePalette_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("point"); // in the window
    QTest::addColumn<int>("cell");     // -1: the press is the window's
    const QRect cell0 = huemix::paletteCellBox(0);
    const QRect cell39 = huemix::paletteCellBox(39);
    const int L = Qt::LeftButton;
    const int R = Qt::RightButton;
    const auto once = Gesture::Click;
    const auto twice = Gesture::DoubleClick;
    QTest::newRow("left on a cell") << once << L << cell0.center() << 0;
    // QRect::right() is the last column inside the box, so this outline still belongs to the cell.
    // The left-hand one does not, as a later row shows: the area that takes presses is narrower
    // than the box.
    QTest::newRow("right on the right-hand outline") << once << R << QPoint(cell0.right(), cell0.center().y()) << 0;
    QTest::newRow("last cell") << once << L << cell39.center() << 39;
    QTest::newRow("double click on a cell") << twice << L << cell0.center() << 0;
    // One column past right() is the first outside the box, as one line past bottom() is for the
    // gap between the rows.
    QTest::newRow("gap between cells") << once << L << QPoint(cell0.right() + 1, cell0.center().y()) << -1;
    QTest::newRow("left-hand outline") << once << R << QPoint(cell0.left(), cell0.center().y()) << -1;
    QTest::newRow("between the rows, twice") << twice << L << QPoint(cell0.center().x(), cell0.bottom() + 1) << -1;
    // The place alone does not decide: at the same point as the first row, the middle button is
    // left to the window.
    QTest::newRow("middle button on a cell") << once << int(Qt::MiddleButton) << cell0.center() << -1;
}

// A press on a cell is the palette's, told by a signal; any other reaches the
// window beneath at the same place, the second of a double click too.
void TestPaletteWidget::pressesOnCellsStayInThePalette()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, button);
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    Host host;
    QVERIFY(host.exposed());
    QSignalSpy pressed(host.palette, &PaletteWidget::cellPressed);
    const auto mouseButton = Qt::MouseButton(button);
    if (gesture == Gesture::DoubleClick)
        QTest::mouseDClick(host.window.windowHandle(), mouseButton, {}, point);
    else
        QTest::mouseClick(host.window.windowHandle(), mouseButton, {}, point);

    // Both presses of a double click must end up on the same side, palette or window.
    const int presses = gesture == Gesture::DoubleClick ? 2 : 1;
    if (cell < 0) {
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(host.window.presses, QList<Press>(presses, Press{point, mouseButton}));
        return;
    }
    QVERIFY(host.window.presses.isEmpty());
    QCOMPARE(pressed.count(), presses);
    for (int i = 0; i < presses; ++i) {
        QCOMPARE(pressed.at(i).at(0).toInt(), cell);
        QCOMPARE(pressed.at(i).at(1).value<Qt::MouseButton>(), mouseButton);
        // The third argument tells a double click: false for the first press, true for the second.
        QCOMPARE(pressed.at(i).at(2).toBool(), i == 1);
    }
}

// Each cell outlined in black with its colour inside; the gaps keep what the
// window shows there.
void TestPaletteWidget::cellsShowAtOnce()
{
    Host host;
    QVERIFY(host.exposed());
    const QRect cell3 = huemix::paletteCellBox(3);
    const QPoint gap(cell3.right() + 1, cell3.center().y());
    const QRgb background = host.window.palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    PaintWatch watch(&host.window);
    // Cell 3 turns from blue to red, so its pixel proves that the new colour is shown, while cell
    // 39 keeps its grey.
    PaletteWidget::Colors colors = cellColors();
    colors[3] = huemix::Color(0x0000FFu);
    host.palette->setCells(colors, cellNames());
    // One paint for the whole set, not one per cell. No event loop has run since the call, so a
    // paint that was only scheduled would count as 0 here.
    QCOMPARE(watch.counts().value(QStringLiteral("palette")), 1); // before setCells returned
    QCOMPARE(host.pixel(cell3.center()), 0xFF0000u);
    QCOMPARE(host.pixel(cell3.topLeft()), 0x000000u);
    QCOMPARE(host.pixel(huemix::paletteCellBox(39).center()), 0x808080u);
    QCOMPARE(host.pixel(gap), background);
}

void TestPaletteWidget::previewShowsAtOnceAndLetsPressesThrough()
{
    Host host;
    QVERIFY(host.exposed());
    const QRect box = huemix::previewBox();
    PaintWatch watch(&host.window);
    host.preview->setColor(huemix::Color(0xFF0000u));
    QCOMPARE(watch.regionOf(QStringLiteral("preview")), QRegion(box)); // before setColor returned
    // The preview repaints alone; a change of its colour must not make the window beneath paint.
    QVERIFY(watch.regionOf(QStringLiteral("window")).isEmpty());
    QCOMPARE(host.pixel(box.center()), 0x0000FFu);
    QCOMPARE(host.pixel(box.bottomRight()), 0x000000u);
    // One pixel beyond the corner has to look like plain window, for which the point (1, 1) is the
    // sample.
    QCOMPARE(host.pixel(box.bottomRight() + QPoint(1, 1)), host.pixel(QPoint(1, 1)));
    QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, box.center());
    QCOMPARE(host.window.presses, QList<Press>({Press{box.center(), Qt::LeftButton}}));
}

// Forty cells by the names given, each with Store and Recall, which ask for
// what Space and Enter ask for.
void TestPaletteWidget::screenReadersSeeTheCellsAndTheirCommands()
{
    Host host;
    QAccessibleInterface* palette = QAccessible::queryAccessibleInterface(host.palette);
    QCOMPARE(palette->role(), QAccessible::List);
    QCOMPARE(palette->childCount(), huemix::kPaletteCells);
    // Kept through the whole test. After setCellNames() the same interface has to give the new
    // name and not one it remembered.
    QAccessibleInterface* cell = palette->child(39);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("cell 39"));
    QCOMPARE(QAccessible::queryAccessibleInterface(host.preview)->role(), QAccessible::Graphic);

    QSignalSpy stored(host.palette, &PaletteWidget::storeRequested);
    QSignalSpy recalled(host.palette, &PaletteWidget::recallRequested);
    cell->actionInterface()->doAction(QStringLiteral("Store"));
    cell->actionInterface()->doAction(QStringLiteral("Recall"));
    // No such command: it has to be passed over, so that both counts below stay at one.
    cell->actionInterface()->doAction(QStringLiteral("Delete"));
    QCOMPARE(stored.count(), 1);
    QCOMPARE(stored.first().at(0).toInt(), 39);
    QCOMPARE(recalled.count(), 1);
    QCOMPARE(recalled.first().at(0).toInt(), 39);

    QStringList names = cellNames();
    names[39] = QStringLiteral("renamed");
    host.palette->setCellNames(names);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("renamed"));
}

QTEST_MAIN(TestPaletteWidget)
#include "tst_palettewidget.moc"
