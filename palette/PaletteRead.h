#pragma once

#include "palette/CellGeometry.h"
#include "palette/NamedColor.h"

#include <vector>

namespace huemix {

// What a reader took of a file: its colours in file order, the first forty
// at most (or the limit its caller gave), and how many more the file had.
struct PaletteRead {
    std::vector<NamedColor> colors;
    int leftOut = 0;
};

// Gathers a reader's colours: keeps the first limit (forty for the palette,
// more for lists of reference colours), counts the rest.
class PaletteCollector final {
public:
    explicit PaletteCollector(int limit = kPaletteCells);
    void add(Color color, const QString& name);
    bool isEmpty() const;
    // Whether a colour added now would only be counted.
    bool isFull() const;
    PaletteRead result() const;

private:
    std::size_t m_limit;
    PaletteRead m_read;
};

} // namespace huemix
