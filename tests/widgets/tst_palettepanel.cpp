/*
 * Drives a PalettePanel through its public calls and its child widgets, and compares what the
 * grid, its accessible cells, the pair labels and the fix buttons then say. Each test builds its
 * own panel, hands it forty cells with showCells() and looks the children up by object name, so
 * the tests share no state but depend on those names. The helpers build the known palettes and
 * read texts back. Tests that press keys or compare positions also show the panel and wait until
 * it is exposed.
 */
#include "details/PalettePanel.h"
#include "judge/Contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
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
    void fixesAreButtons_data();
    void fixesAreButtons();
    void noPairs();
};

namespace {

using Cells = std::array<huemix::Color, huemix::kPaletteCells>;

// Takes 0xRRGGBB, so 0x1F77B4 becomes red 0x1F, green 0x77 and blue 0xB4. The channels go in one
// by one, so the byte order inside huemix::Color plays no part.
huemix::Color rgb(uint hex) { return huemix::Color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

// Cell 3 dark grey text, cell 17 white, the rest black.
Cells greyOnWhite()
{
    Cells cells{};
    // Indexes count from 0 and the panel's cell numbers from 1, so cells[2] is spoken of as cell
    // 3.
    cells[2] = rgb(0x767676);
    cells[16] = rgb(0xFFFFFF);
    return cells;
}

// Goes from the grid's interface to its table interface to the cell, with row and column counted
// from 0. If a link is missing the result is a null string, which fails the caller's comparison
// instead of crashing the test.
QString cellSaid(QTableWidget& grid, int row, int column)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleTableInterface* table = face ? face->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

// Ten distinct colours in cells 1 to 10, then thirty equal blacks in cells 11 to 40.
Cells tableauThenBlack()
{
    Cells cells{};
    const uint tableau[] = {0x1F77B4, 0xFF7F0E, 0x2CA02C, 0xD62728, 0x9467BD,
                            0x8C564B, 0xE377C2, 0x7F7F7F, 0xBCBD22, 0x17BECF};
    for (std::size_t i = 0; i < 10; ++i)
        cells[i] = rgb(tableau[i]);
    return cells;
}

// The pairs' sentences, in their order.
QStringList pairTexts(const PalettePanel& panel)
{
    QStringList texts;
    const auto* pairs = panel.findChild<QScrollArea*>(QStringLiteral("PaletteColourBlindPairs"));
    // findChildren() gives the labels in child order, which the tests take as the order of the
    // rows on the page.
    for (const QLabel* label : pairs->widget()->findChildren<QLabel*>(QStringLiteral("PalettePair")))
        texts << label->text();
    return texts;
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
    // Sixteen steps right and two down from the corner end at row 2, column 16. The row is the
    // text's cell and the column the background's, so this is cell 3 on cell 17.
    for (int i = 0; i < 16; ++i)
        QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(grid->currentColumn(), 16);
    QCOMPARE(grid->currentItem()->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Cell 3 on cell 17, 4.54:1, AA"));
    // The visible text has one decimal; the spoken one keeps two and adds the grade.
    QCOMPARE(grid->currentItem()->text(), QStringLiteral("4.5"));
    QCOMPARE(cellSaid(*grid, 2, 16), QStringLiteral("Cell 3 on cell 17, 4.54:1, AA"));
    // Swapping text and background leaves the ratio as it was, because it is taken from the
    // lighter colour to the darker one; only the wording turns round.
    QCOMPARE(cellSaid(*grid, 16, 2), QStringLiteral("Cell 17 on cell 3, 4.54:1, AA"));
    // Black on white is the largest ratio there is, (1 + 0.05) / (0 + 0.05) = 21. Black on black
    // in the next check gives 0.05 / 0.05 = 1.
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
    // Text colour first, background second. The order counts, because APCA rates dark on light and
    // light on dark differently.
    const double lc = huemix::apcaContrast(rgb(0x767676), rgb(0xFFFFFF));
    QCOMPARE(cellSaid(*grid, 2, 16), QStringLiteral("Cell 3 on cell 17, ") + huemix::formatLightnessContrast(lc));
    QCOMPARE(grid->item(2, 16)->text(), QString::number(std::lround(lc)));
    // A second click has to bring the ratios back, so the switch must refill the cells in both
    // directions.
    apca->click();
    QCOMPARE(cellSaid(*grid, 2, 16), QStringLiteral("Cell 3 on cell 17, 4.54:1, AA"));
}

// Tableau's ten, then black: each dichromacy's pairs with the fix of one cell.
void TestPalettePanel::colourBlindPairs()
{
    const Cells cells = tableauThenBlack();
    PalettePanel panel(nullptr);
    panel.showCells(cells, huemix::CodeStyle::Lower);
    QVERIFY(panel.findChild<QScrollArea*>(QStringLiteral("PaletteColourBlindPairs")));
    const QStringList items = pairTexts(panel);
    // The counts below add up to 3 + 4 + 1 = 8, so nothing else is in the list. In particular the
    // equal black cells do not count as pairs.
    QCOMPARE(items.size(), 8);
    QCOMPARE(items.first(), QStringLiteral("Protanopia: cells 1 and 5, ΔE 1.6; cell 1 as #0065a0 sets them apart"));
    QCOMPARE(items.filter(QStringLiteral("Protanopia: ")).size(), 3);
    QCOMPARE(items.filter(QStringLiteral("Deuteranopia: ")).size(), 4);
    QCOMPARE(items.filter(QStringLiteral("Tritanopia: cells 5 and 8")).size(), 1);
    // The code in the code field's case.
    panel.showCells(cells, huemix::CodeStyle::Upper);
    // No event loop has run since the second showCells(), so labels of the first call that were
    // still children of the scroll area would be found here and come first.
    QCOMPARE(pairTexts(panel).first(),
             QStringLiteral("Protanopia: cells 1 and 5, ΔE 1.6; cell 1 as #0065A0 sets them apart"));
}

void TestPalettePanel::fixesAreButtons_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cell");
    // 0xRRGGBB with no alpha; the test reads just the three channels.
    QTest::addColumn<QRgb>("color");
    // The cell column counts from 0 while the texts count from 1, so cell 2 is expected as 1.
    QTest::newRow("lighter") << "Protanopia: cells 2 and 3, ΔE 0.7; cell 2 as #ffa15c sets them apart"
                             << "Lighten cell 2 to #ffa15c" << 1 << QRgb(0xffa15c);
    QTest::newRow("far darker") << "Protanopia: cells 1 and 5, ΔE 1.6; cell 1 as #0065a0 sets them apart"
                                << "Darken cell 1 to #0065a0" << 0 << QRgb(0x0065a0);
    // Each channel of cell 1 drops by only 2, from 0x1F77B4 to 0x1D75B2, and the button still has
    // to say that it darkens.
    QTest::newRow("darker") << "Deuteranopia: cells 1 and 5, ΔE 5.4; cell 1 as #1d75b2 sets them apart"
                            << "Darken cell 1 to #1d75b2" << 0 << QRgb(0x1d75b2);
    // Here the pair's second cell is the one to change, so a fix that took the first cell
    // regardless would fail.
    QTest::newRow("the second cell") << "Deuteranopia: cells 2 and 9, ΔE 3.5; cell 9 as #c4c52f sets them apart"
                                     << "Lighten cell 9 to #c4c52f" << 8 << QRgb(0xc4c52f);
    QTest::newRow("last row") << "Tritanopia: cells 5 and 8, ΔE 4.3; cell 5 as #885bb0 sets them apart"
                              << "Darken cell 5 to #885bb0" << 4 << QRgb(0x885bb0);
}

// Beside its pair, each fix is a button named for what it does and
// described by the pair; pressed by the keyboard, it asks for that cell's
// new colour.
void TestPalettePanel::fixesAreButtons()
{
    QFETCH(QString, pair);
    QFETCH(QString, button);
    QFETCH(int, cell);
    QFETCH(QRgb, color);
    PalettePanel panel(nullptr);
    panel.showCells(tableauThenBlack(), huemix::CodeStyle::Lower);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QList<QPushButton*> fixes = panel.findChildren<QPushButton*>(QStringLiteral("PalettePairFix"));
    // Labels and buttons are matched by position alone, so their numbers must agree before a row
    // found in one list may index the other.
    QCOMPARE(fixes.size(), pairTexts(panel).size());
    const int row = int(pairTexts(panel).indexOf(pair));
    // indexOf() gives -1 for a missing sentence. Stopping here keeps at() in range and prints the
    // sentences that were found.
    QVERIFY2(row >= 0, qPrintable(pairTexts(panel).join(QLatin1Char('\n'))));
    QPushButton* fix = fixes.at(row);
    QCOMPARE(fix->text(), button);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(fix);
    QCOMPARE(face->text(QAccessible::Name), button);
    QCOMPARE(face->text(QAccessible::Description), pair);
    QVERIFY(fix->focusPolicy() & Qt::TabFocus);
    const auto* label = panel.findChildren<QLabel*>(QStringLiteral("PalettePair")).at(row);
    // geometry() is relative to the parent, and its values are settled because the panel has been
    // shown and laid out.
    QCOMPARE(label->geometry().center().y(), fix->geometry().center().y());
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    QSignalSpy chosen(&panel, &PalettePanel::fixChosen);
    fix->setFocus();
    // A push button acts when Space is released; keyClick() sends both the press and the release.
    QTest::keyClick(fix, Qt::Key_Space);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), cell);
    QCOMPARE(chosen.at(0).at(1).value<huemix::Color>(), huemix::Color(qRed(color), qGreen(color), qBlue(color)));
}

void TestPalettePanel::noPairs()
{
    PalettePanel panel(nullptr);
    panel.showCells(Cells{}, huemix::CodeStyle::Lower);
    QVERIFY(panel.findChild<QScrollArea*>(QStringLiteral("PaletteColourBlindPairs")));
    // Forty equal cells give no pair either. The sentence sits in a label with the pairs' object
    // name, so pairTexts() returns it as the single entry.
    QCOMPARE(pairTexts(panel), QStringList{QStringLiteral("No pair under ΔE 6.0 for any colour vision")});
}

// The class with Q_OBJECT is declared in this .cpp, so its generated meta-object code has to be
// included below, after the class is known.
QTEST_MAIN(TestPalettePanel)
#include "tst_palettepanel.moc"
