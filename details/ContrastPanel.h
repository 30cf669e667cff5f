#pragma once

#include "details/SwatchIcon.h"
#include "judge/Contrast.h"
#include "mixer/CodeStyle.h"
#include "mixer/Color.h"
#include "palette/CellGeometry.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ColorLabel;
class SwatchStrip;

// The current colour as text on a background: white at first, black, or a
// palette cell chosen here; the WCAG 2.x ratio with its four pass marks,
// APCA's Lc, sample lines, and the nearest colour that passes the chosen
// level, offered on a button.
class ContrastPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ContrastPanel(QWidget* parent);

    void showColor(huemix::Color color, huemix::CodeStyle codeStyle);
    void showCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells, huemix::CodeStyle codeStyle);

signals:
    // The nearest passing colour, to be made current.
    void colorApplied(huemix::Color color);

private:
    void buildBackgroundRow(QVBoxLayout* column);
    void buildJudgement(QVBoxLayout* column);
    void buildSamples(QVBoxLayout* column);
    void buildFix(QVBoxLayout* column);
    void chooseWhiteOrBlack(huemix::Color background);
    void takeChoice(huemix::Color background, bool checked);
    void chooseCell();
    void refresh();
    void refreshMarks(double ratio);
    void refreshFix();
    void describeLevel();
    void showFix(std::optional<huemix::Color> fix, const QString& text);

    huemix::Color m_color{255, 255, 255};
    huemix::Color m_background{255, 255, 255};
    std::optional<huemix::Color> m_fix;
    SwatchIcon m_swatch;
    huemix::CodeStyle m_codeStyle = huemix::CodeStyle::Lower;
    QPushButton* m_white = nullptr;
    QPushButton* m_black = nullptr;
    SwatchStrip* m_cells = nullptr;
    QLabel* m_ratio = nullptr;
    QLabel* m_lightness = nullptr;
    std::array<QLabel*, 4> m_marks{};
    ColorLabel* m_small = nullptr;
    ColorLabel* m_large = nullptr;
    QComboBox* m_level = nullptr;
    QPushButton* m_apply = nullptr;
};
