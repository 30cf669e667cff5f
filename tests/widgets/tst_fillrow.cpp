// Filling a row from the context menu of the real main dialog: each fill by
// the mouse and by the menu's letters, on the row of the focused cell, the
// names it gives, the choices of distinct colours, and undo and redo.

#include "MixerFixture.h"
#include "making/DistinctColors.h"
#include "making/Gradient.h"
#include "making/Harmony.h"
#include "making/Shades.h"
#include "palette/CellGeometry.h"
#include "widgets/PaletteWidget.h"

#include <QMenu>
#include <QTest>

#include <functional>

class TestFillRow final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fillsTheRow_data();
    void fillsTheRow();
    void submenuShowsItsItems();
    void distinctColours_data();
    void distinctColours();
    void aFillIsOneUndoStep();
};

namespace {

using huemix::NamedColor;
using Colors = std::vector<NamedColor>;
using MakeRow = std::function<Colors(const huemix::PaletteCells&)>;

constexpr huemix::Color kCurrent(0x20, 0x60, 0xC0);

// Cell i holds (i, 2i, 3i), cell 0 and 39 other colours that a gradient can
// tell apart from the rest; the colour is kCurrent.
QByteArray settingsWith(const QByteArray& more = QByteArray())
{
    // Values are written packed, as one decimal number each. Ordinary cells stay in range, since
    // the largest part is 3 * 38 = 114. Cells 20 and 39 stand out because they are the ends of the
    // second row's gradient.
    QByteArray text = "[Color]\nRGB=" + QByteArray::number(kCurrent.packed());
    for (int i = 0; i < 40; ++i) {
        const huemix::Color cell = i == 20   ? huemix::Color(250, 200, 0)
                                   : i == 39 ? huemix::Color(10, 30, 120)
                                             : huemix::Color(i, 2 * i, 3 * i);
        // Adding 100 and dropping the first digit pads the index to two places: 5 gives 105 and
        // then "05", so the key is Palette05.
        text += "\nPalette" + QByteArray::number(100 + i).mid(1) + "=" + QByteArray::number(cell.packed());
    }
    // The line break before `more` lets it open a section of its own, such as [PaletteNames].
    return text + "\n" + more;
}

PaletteWidget& paletteOf(MixerFixture& fx) { return fx.find<PaletteWidget>("PaletteArea"); }

// Looks the menu up by object name at the time of the call and gives null if the dialog has none,
// which is why callers test the pointer.
QMenu* menuNamed(MixerFixture& fx, const char* name) { return fx.dlg().findChild<QMenu*>(QString::fromLatin1(name)); }

enum class Opener { Mouse, Keys };

// The submenu from the menu on an empty spot, its item clicked; or by
// Shift+F10, the submenu's letter and the item's.
void runFill(MixerFixture& fx, Opener opener, const char* item, char letter)
{
    // `letter` is not used on the mouse path, nor `item` on the keys path. The fill works on the
    // focused cell's row, so the caller sets the focus first.
    if (opener == Opener::Mouse) {
        QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
        QMenu* menu = menuNamed(fx, "ContextMenu");
        QMenu* fill = menuNamed(fx, "FillMenu");
        QVERIFY(menu && menu->isVisible() && fill);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(fill->menuAction()).center());
        // A submenu may open with a delay, so the test waits for it before it clicks inside.
        QTRY_VERIFY(fill->isVisible());
        auto* action = fill->findChild<QAction*>(QString::fromLatin1(item));
        QVERIFY(action);
        QTest::mouseClick(fill, Qt::LeftButton, {}, fill->actionGeometry(action).center());
    } else {
        // Goes to the widget that has the focus, as a real key would, so that the cell focused by
        // the caller remains the one the fill uses.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = menuNamed(fx, "ContextMenu");
        QVERIFY(menu && menu->isVisible());
        // F is the letter marked in "&Fill this row".
        QTest::keyClick(menu, Qt::Key_F);
        QMenu* fill = menuNamed(fx, "FillMenu");
        QTRY_VERIFY(fill && fill->isVisible());
        // Qt's key codes for A to Z equal the ASCII capitals, so the letter can be cast; a small
        // letter would not match.
        QTest::keyClick(fill, static_cast<Qt::Key>(letter));
    }
    // Waits until the menu has closed, so that the callers look at the palette after the item has
    // been chosen.
    QTRY_VERIFY(!menuNamed(fx, "ContextMenu")->isVisible());
}

// Expected colours come from the same library functions that make the rows, so the tests check
// that the menu calls the right one with the right input. The palette goes unused here, as shades
// depend on the current colour alone; the parameter is there to fit MakeRow.
Colors shades(const huemix::PaletteCells&) { return huemix::fillShades(kCurrent, 20); }

MakeRow harmony(huemix::Harmony which)
{
    return [which](const huemix::PaletteCells&) { return huemix::fillHarmony(kCurrent, which, 20); };
}

// Between the row's own first and last cells.
MakeRow gradient(int row, huemix::GradientSpace space)
{
    // The ends are read when the function is called, from the palette passed in: cells 0 and 19
    // for row 0, cells 20 and 39 for row 1.
    return [row, space](const huemix::PaletteCells& cells) {
        return huemix::fillGradient(cells[row * 20], cells[row * 20 + 19], 20, space);
    };
}

} // namespace

// Lets the enum and the function type be stored as test columns.
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(MakeRow)

void TestFillRow::initTestCase() { initMixerTestCase(); }

void TestFillRow::fillsTheRow_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<char>("letter");
    QTest::addColumn<MakeRow>("expected");
    using H = huemix::Harmony;
    using G = huemix::GradientSpace;
    // One menu item with its object name, its letter and the maker for either row. Only the
    // gradients need two different makers, since their ends lie in the row itself.
    struct Row {
        const char* item;
        char letter;
        MakeRow top;
        MakeRow bottom;
    };
    const Row rows[] = {
        {"FillShades", 'S', shades, shades},
        {"FillComplementary", 'C', harmony(H::Complementary), harmony(H::Complementary)},
        {"FillAnalogous", 'A', harmony(H::Analogous), harmony(H::Analogous)},
        {"FillTriadic", 'T', harmony(H::Triadic), harmony(H::Triadic)},
        {"FillSplitComplementary", 'P', harmony(H::SplitComplementary), harmony(H::SplitComplementary)},
        {"FillTetradic", 'E', harmony(H::Tetradic), harmony(H::Tetradic)},
        {"FillGradientOklab", 'G', gradient(0, G::Oklab), gradient(1, G::Oklab)},
        {"FillGradientOklch", 'H', gradient(0, G::Oklch), gradient(1, G::Oklch)},
        {"FillGradientLinear", 'L', gradient(0, G::LinearSrgb), gradient(1, G::LinearSrgb)},
    };
    // Each item is tried twice, once with each opener and each row: by keys from cell 27 in the
    // second row, and by the mouse from cell 5 in the first.
    for (const Row& row : rows) {
        QTest::addRow("%s by keys, row 2", row.item)
            << Opener::Keys << 27 << QByteArray(row.item) << row.letter << row.bottom;
        QTest::addRow("%s by the mouse, row 1", row.item)
            << Opener::Mouse << 5 << QByteArray(row.item) << row.letter << row.top;
    }
}

// The focused cell's row takes the twenty colours with their names; the
// other row and the current colour stay.
void TestFillRow::fillsTheRow()
{
    QFETCH(Opener, opener);
    QFETCH(int, cell);
    QFETCH(QByteArray, item);
    QFETCH(char, letter);
    QFETCH(MakeRow, expected);
    MixerFixture fx(settingsWith());
    fx.open();
    const huemix::PaletteCells before = fx.dlg().Palette();
    // Worked out before the fill, because a gradient reads the row's end cells and the fill writes
    // over the row.
    const Colors colors = expected(before);
    // Also guards the loop below, which indexes `colors` up to 19.
    QCOMPARE(colors.size(), std::size_t(20));
    focusPaletteCell(fx, cell);

    runFill(fx, opener, item.constData(), letter);

    // Integer division finds the row's start: cell 27 gives 27 / 20 * 20 = 20 and the other row
    // starts at 0; cell 5 gives 0, and the other row starts at 20.
    const int first = cell / 20 * 20;
    const int other = 20 - first;
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(fx.dlg().Palette()[first + i], colors[i].color);
        QCOMPARE(fx.dlg().PaletteNames()[first + i], colors[i].name);
        QVERIFY(!colors[i].name.isEmpty());
        QCOMPARE(fx.dlg().Palette()[other + i], before[other + i]);
        QCOMPARE(fx.dlg().PaletteNames()[other + i], QString());
    }
    QCOMPARE(fx.dlg().CurrentColor(), kCurrent);
    // One cell checked as painted, to show that the widget was redrawn and not only the data
    // changed.
    QCOMPARE(fx.cellFill(first + 3), onScreen(colors[3].color));
}

void TestFillRow::submenuShowsItsItems()
{
    MixerFixture fx(settingsWith());
    fx.open();
    QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
    QMenu* fill = menuNamed(fx, "FillMenu");
    QVERIFY(fill);
    QCOMPARE(fill->menuAction()->text(), QStringLiteral("&Fill this row"));
    QStringList texts;
    // Separators are written as "-" so that the grouping is compared together with the texts and
    // their order.
    for (const QAction* action : fill->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The marked letters are the ones runFill presses. They must stay different from one another:
    // with a letter shared by two items, a key press would only select one and not trigger it.
    QCOMPARE(texts,
             QStringList({QStringLiteral("&Shades and tints"), QStringLiteral("-"),
                          QStringLiteral("&Complementary, with shades"), QStringLiteral("&Analogous, with shades"),
                          QStringLiteral("&Triadic, with shades"), QStringLiteral("S&plit-complementary, with shades"),
                          QStringLiteral("T&etradic, with shades"), QStringLiteral("-"),
                          QStringLiteral("&Gradient from the first to the last cell, OKLab"),
                          QStringLiteral("Gradient in OKLC&H, shorter hue"), QStringLiteral("Gradient in &linear sRGB"),
                          QStringLiteral("-"), QStringLiteral("&Distinct colours in this row"),
                          QStringLiteral("Distinct colours in the &whole palette"),
                          QStringLiteral("Distinct colours keep the &named cells"),
                          QStringLiteral("Distinct colours safe for colour-&blind viewers")}));
    menuNamed(fx, "ContextMenu")->close();
}

void TestFillRow::distinctColours_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<char>("letter");
    QTest::addColumn<bool>("keepNamed");
    QTest::addColumn<bool>("colorBlind");
    // The range the fill covers: `first` is its first cell and `count` its length. Cells outside
    // it must stay as they were.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    // Cells 3 and 24 are named; the focus is on cell 25.
    QTest::newRow("this row") << QByteArray("FillDistinctRow") << 'D' << false << false << 20 << 20;
    // Only cell 24 lies in this row, so 19 new colours are made around it; cell 3 is in the other
    // row and has no say.
    QTest::newRow("this row, keeping the named cell")
        << QByteArray("FillDistinctRow") << 'D' << true << false << 20 << 20;
    QTest::newRow("whole palette") << QByteArray("FillDistinctPalette") << 'W' << false << false << 0 << 40;
    // Both named cells are in range, which leaves 40 - 2 = 38 colours to make.
    QTest::newRow("whole palette, keeping both, colour-blind safe")
        << QByteArray("FillDistinctPalette") << 'W' << true << true << 0 << 40;
    QTest::newRow("this row, colour-blind safe") << QByteArray("FillDistinctRow") << 'D' << false << true << 20 << 20;
}

// The choices are menu items that stay checked for the next fill.
void TestFillRow::distinctColours()
{
    QFETCH(QByteArray, item);
    QFETCH(char, letter);
    QFETCH(bool, keepNamed);
    QFETCH(bool, colorBlind);
    QFETCH(int, first);
    QFETCH(int, count);
    MixerFixture fx(settingsWith("[PaletteNames]\nPalette03=Brand\nPalette24=Accent\n"));
    fx.open();
    const huemix::PaletteCells before = fx.dlg().Palette();
    const huemix::DistinctFor viewers =
        colorBlind ? huemix::DistinctFor::ColorBlindToo : huemix::DistinctFor::NormalVision;
    // The colours the new ones must keep away from: those of named cells inside the range, and
    // only when the option is on.
    std::vector<huemix::Color> kept;
    for (const int named : {3, 24}) {
        if (keepNamed && named >= first && named < first + count)
            kept.push_back(before[named]);
    }
    // With one cell kept in a row, this asks for 20 - 1 = 19 colours.
    const Colors colors = huemix::fillDistinct(count - static_cast<int>(kept.size()), kept, viewers);
    QCOMPARE(colors.size(), std::size_t(count) - kept.size());
    focusPaletteCell(fx, 25);
    // Each option is a separate trip through the menu, since choosing an item closes it. The check
    // mark has to last until the menu is opened again for the fill itself.
    for (const auto& [on, option, optionLetter] :
         {std::tuple{keepNamed, "FillKeepNamed", 'N'}, std::tuple{colorBlind, "FillColorBlindSafe", 'B'}}) {
        if (!on)
            continue;
        runFill(fx, Opener::Keys, option, optionLetter);
        QVERIFY(menuNamed(fx, "FillMenu")->findChild<QAction*>(QString::fromLatin1(option))->isChecked());
    }

    runFill(fx, Opener::Keys, item.constData(), letter);

    // Moves on only when a cell takes a new colour. With cell 24 kept, cells 20 to 23 take colours
    // 0 to 3 and cell 25 takes colour 4.
    std::size_t next = 0;
    // Holds the range as it ends up, kept cells included, for the distance check at the end. That
    // check asks for more than 0.1 between twenty colours but only 0.05 between forty, which have
    // to share the same space; on failure it prints the distance found.
    std::vector<huemix::Color> all;
    for (int i = 0; i < 40; ++i) {
        const bool filled = i >= first && i < first + count;
        const bool stays = !filled || (keepNamed && (i == 3 || i == 24));
        if (stays) {
            QCOMPARE(fx.dlg().Palette()[i], before[i]);
        } else {
            QCOMPARE(fx.dlg().Palette()[i], colors[next].color);
            QCOMPARE(fx.dlg().PaletteNames()[i], colors[next].name);
            ++next;
        }
        if (filled)
            all.push_back(fx.dlg().Palette()[i]);
    }
    // Every colour made was used, so none was dropped at a kept cell.
    QCOMPARE(next, colors.size());
    // Far enough apart for the eyes they are made for, counting the kept cells.
    QVERIFY2(huemix::smallestDistance(all, viewers) > (count == 20 ? 0.1 : 0.05),
             qPrintable(QString::number(huemix::smallestDistance(all, viewers))));
}

// Undo brings back the row and its names in one step, Redo the fill; the
// menu says what it takes back.
void TestFillRow::aFillIsOneUndoStep()
{
    // The named cell is in the row to be filled, so the fill replaces its name and undo has a name
    // to bring back, not just colours.
    MixerFixture fx(settingsWith("[PaletteNames]\nPalette02=Kept\n"));
    fx.open();
    const huemix::PaletteCells cells = fx.dlg().Palette();
    const huemix::PaletteNames names = fx.dlg().PaletteNames();
    focusPaletteCell(fx, 2);
    runFill(fx, Opener::Keys, "FillShades", 'S');
    const huemix::PaletteCells filledCells = fx.dlg().Palette();
    const huemix::PaletteNames filledNames = fx.dlg().PaletteNames();
    // If the fill had changed nothing, the undo checks below would pass without proving anything.
    QVERIFY(filledCells != cells);

    QTest::mouseClick(fx.dlg().windowHandle(), Qt::RightButton, {}, emptySpot());
    auto* undo = menuNamed(fx, "ContextMenu")->findChild<QAction*>(QStringLiteral("Undo"));
    // The text after the tab is the shortcut that the menu shows at its right edge.
    QCOMPARE(undo->text(), QStringLiteral("Undo fill\tCtrl+Z"));
    // An open menu would take the keys, so it is closed and the focus put back on the cell before
    // Ctrl+Z is sent.
    menuNamed(fx, "ContextMenu")->close();
    focusPaletteCell(fx, 2);
    QTest::keyClick(&paletteOf(fx), Qt::Key_Z, Qt::ControlModifier);
    // One key press must restore colours and names together; if they were two steps, one of these
    // two checks would fail.
    QCOMPARE(fx.dlg().Palette(), cells);
    QCOMPARE(fx.dlg().PaletteNames(), names);
    // Ctrl+Shift+Z is redo. It must bring back the very colours and names recorded after the fill.
    QTest::keyClick(&paletteOf(fx), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fx.dlg().Palette(), filledCells);
    QCOMPARE(fx.dlg().PaletteNames(), filledNames);
}

QTEST_MAIN(TestFillRow)
#include "tst_fillrow.moc"
