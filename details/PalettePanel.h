#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"
#include "palette/CellGeometry.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class PairList;
class QTableWidget;

// The whole palette judged: every cell as text on every other cell (rows
// the text, columns the background), by WCAG ratio and its mark or by APCA
// Lc on a switch, a table that the arrow keys and screen readers walk cell
// by cell ("Cell 3 on cell 17, 4.54:1, AA"); and the pairs of cells that a
// dichromacy hardly tells apart, each with the lightness of one cell that
// sets them apart, applied by a button.
class PalettePanel final : public QWidget {
    Q_OBJECT
public:
    explicit PalettePanel(QWidget* parent);

    void showCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells, huemix::CodeStyle codeStyle);

signals:
    // A pair's fix chosen: the cell and its new colour.
    void fixChosen(int cell, huemix::Color color);

private:
    void refreshGrid();

    QCheckBox* m_apca = nullptr;
    QTableWidget* m_grid = nullptr;
    PairList* m_pairs = nullptr;
    std::vector<huemix::Color> m_cells;
    huemix::CodeStyle m_codeStyle = huemix::CodeStyle::Lower;
};
