#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"
#include "palette/CellGeometry.h"

#include <QWidget>

#include <array>

class ColorLabel;
class SwatchStrip;

// The current colour and the forty cells as people with protanopia,
// deuteranopia, tritanopia and achromatopsia see them: one labelled strip
// each, the current colour beside the cells.
class VisionPanel final : public QWidget {
    Q_OBJECT
public:
    explicit VisionPanel(QWidget* parent);

    void showColor(huemix::Color color, huemix::CodeStyle codeStyle);
    void showCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells, huemix::CodeStyle codeStyle);

private:
    std::array<ColorLabel*, 4> m_current{};
    std::array<SwatchStrip*, 4> m_strips{};
};
