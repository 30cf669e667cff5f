#include "details/PalettePanel.h"
#include "judge/Contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

// The details window's palette page as a widget of its own, on the
// offscreen platform: its grid walked by the keys and read as a screen
// reader reads it, its colour-blind pairs of a known palette.
class TestPalettePanel final : public QObject {
    Q_OBJECT
private slots:
    void arrowKeysWalkTheGrid();
    void apcaOnTheSwitch();
    void colourBlindPairs();
    void noPairs();
};

namespace {

using Cells = std::array<huemix::Color, huemix::kPaletteCells>;

huemix::Color rgb(uint hex) { return huemix::Color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

// Cell 3 dark grey text, cell 17 white, the rest black.
Cells greyOnWhite()
{
    Cells cells{};
    cells[2] = rgb(0x767676);
    cells[16] = rgb(0xFFFFFF);
    return cells;
}

QString cellSaid(QTableWidget& grid, int row, int column)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleTableInterface* table = face ? face->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

} // namespace

void TestPalettePanel::arrowKeysWalkTheGrid()
{
    PalettePanel panel(nullptr);
    panel.showCells(greyOnWhite(), huemix::CodeStyle::Lower);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto* grid = panel.findChild<QTableWidget*>(QStringLiteral("PaletteGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 40);
    QCOMPARE(grid->columnCount(), 40);
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    for (int i = 0; i < 16; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(grid->currentColumn(), 16);
    QCOMPARE(grid->currentItem()->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Cell 3 on cell 17, 4.54:1, AA"));
    QCOMPARE(grid->currentItem()->text(), QStringLiteral("4.5"));
    QCOMPARE(cellSaid(*grid, 2, 16), QStringLiteral("Cell 3 on cell 17, 4.54:1, AA"));
    QCOMPARE(cellSaid(*grid, 16, 2), QStringLiteral("Cell 17 on cell 3, 4.54:1, AA"));
    QCOMPARE(cellSaid(*grid, 0, 16), QStringLiteral("Cell 1 on cell 17, 21.00:1, AAA"));
    QCOMPARE(cellSaid(*grid, 0, 1), QStringLiteral("Cell 1 on cell 2, 1.00:1, fails"));
    // The cell shows its text's colour on its background's.
    QCOMPARE(grid->item(2, 16)->foreground().color(), QColor(0x76, 0x76, 0x76));
    QCOMPARE(grid->item(2, 16)->background().color(), QColor(Qt::white));
}

void TestPalettePanel::apcaOnTheSwitch()
{
    PalettePanel panel(nullptr);
    panel.showCells(greyOnWhite(), huemix::CodeStyle::Lower);
    auto* grid = panel.findChild<QTableWidget*>(QStringLiteral("PaletteGrid"));
    auto* apca = panel.findChild<QCheckBox*>(QStringLiteral("PaletteApca"));
    QVERIFY(grid && apca);
    apca->click();
    const double lc = huemix::apcaContrast(rgb(0x767676), rgb(0xFFFFFF));
    QCOMPARE(cellSaid(*grid, 2, 16), QStringLiteral("Cell 3 on cell 17, ") + huemix::formatLightnessContrast(lc));
    QCOMPARE(grid->item(2, 16)->text(), QString::number(std::lround(lc)));
    apca->click();
    QCOMPARE(cellSaid(*grid, 2, 16), QStringLiteral("Cell 3 on cell 17, 4.54:1, AA"));
}

// Tableau's ten, then black: each dichromacy's pairs with the fix of one cell.
void TestPalettePanel::colourBlindPairs()
{
    Cells cells{};
    const uint tableau[] = {0x1F77B4, 0xFF7F0E, 0x2CA02C, 0xD62728, 0x9467BD,
                            0x8C564B, 0xE377C2, 0x7F7F7F, 0xBCBD22, 0x17BECF};
    for (std::size_t i = 0; i < 10; ++i)
        cells[i] = rgb(tableau[i]);
    PalettePanel panel(nullptr);
    panel.showCells(cells, huemix::CodeStyle::Lower);
    auto* pairs = panel.findChild<QListWidget*>(QStringLiteral("PaletteColourBlindPairs"));
    QVERIFY(pairs);
    const QStringList items = itemsOf(*pairs);
    QCOMPARE(items.size(), 8);
    QCOMPARE(items.first(), QStringLiteral("Protanopia: cells 1 and 5, ΔE 1.6; cell 1 as #3689c8 sets them apart"));
    QCOMPARE(items.filter(QStringLiteral("Protanopia: ")).size(), 3);
    QCOMPARE(items.filter(QStringLiteral("Deuteranopia: ")).size(), 4);
    QCOMPARE(items.filter(QStringLiteral("Tritanopia: cells 5 and 8")).size(), 1);
    // The code in the code field's case.
    panel.showCells(cells, huemix::CodeStyle::Upper);
    QCOMPARE(pairs->item(0)->text(),
             QStringLiteral("Protanopia: cells 1 and 5, ΔE 1.6; cell 1 as #3689C8 sets them apart"));
}

void TestPalettePanel::noPairs()
{
    PalettePanel panel(nullptr);
    panel.showCells(Cells{}, huemix::CodeStyle::Lower);
    auto* pairs = panel.findChild<QListWidget*>(QStringLiteral("PaletteColourBlindPairs"));
    QVERIFY(pairs);
    QCOMPARE(itemsOf(*pairs), QStringList{QStringLiteral("No pair under ΔE 6.0 for any colour vision")});
}

QTEST_MAIN(TestPalettePanel)
#include "tst_palettepanel.moc"
