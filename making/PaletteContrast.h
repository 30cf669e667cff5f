#pragma once

#include "mixer/ColorRef.h"

#include <QString>

#include <vector>

namespace huemix {

// Every ordered pair of the palette's cells as text on a background: the
// WCAG 2 ratio (the same both ways) and APCA's Lc (not: dark on light and
// light on dark differ). The diagonal is a cell on itself.
class PaletteContrast final {
public:
    explicit PaletteContrast(const std::vector<Color>& cells);

    int size() const;
    double ratio(int text, int background) const;
    double lightnessContrast(int text, int background) const;

private:
    int m_size;
    std::vector<double> m_ratio;
    std::vector<double> m_lc;
};

// The best text mark a ratio earns: "AAA", "AA", "AA large" or "fails".
QString contrastMark(double ratio);
// "Cell 3 on cell 17, 4.54:1, AA", the cells counted from 1; with the APCA
// switch on, "Cell 3 on cell 17, Lc 71.3".
QString contrastCellText(const PaletteContrast& grid, int text, int background, bool apca);

} // namespace huemix
