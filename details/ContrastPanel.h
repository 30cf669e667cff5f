#pragma once

#include "details/SwatchIcon.h"
#include "judge/Contrast.h"
#include "palette/CellGeometry.h"
#include "platform/ColorRef.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ColourLabel;
class SwatchStrip;

// The current colour as text on a background: white at first, black, or a
// palette cell chosen here; the WCAG 2.x ratio with its four pass marks,
// APCA's Lc, sample lines, and the nearest colour that passes the chosen
// level, offered on a button.
class ContrastPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ContrastPanel(QWidget* parent);

    void showColour(COLORREF colour, int codeStyle);
    void showCells(const std::array<COLORREF, huemix::kPaletteCells>& cells, int codeStyle);

signals:
    // The nearest passing colour, to be made current.
    void colourApplied(COLORREF colour);

private:
    void buildBackgroundRow(QVBoxLayout* column);
    void buildJudgement(QVBoxLayout* column);
    void buildSamples(QVBoxLayout* column);
    void buildFix(QVBoxLayout* column);
    void chooseWhiteOrBlack(COLORREF background);
    void chooseCell();
    void refresh();
    void refreshMarks(double ratio);
    void refreshFix();
    void showFix(std::optional<COLORREF> fix, const QString& text);

    COLORREF m_colour = 0xFFFFFF;
    COLORREF m_background = 0xFFFFFF;
    std::optional<COLORREF> m_fix;
    SwatchIcon m_swatch;
    int m_codeStyle = 0;
    QPushButton* m_white = nullptr;
    QPushButton* m_black = nullptr;
    SwatchStrip* m_cells = nullptr;
    QLabel* m_ratio = nullptr;
    QLabel* m_lightness = nullptr;
    std::array<QLabel*, 4> m_marks{};
    ColourLabel* m_small = nullptr;
    ColourLabel* m_large = nullptr;
    QComboBox* m_level = nullptr;
    QPushButton* m_apply = nullptr;
};
