#pragma once

#include "palette/NamedColor.h"

#include <vector>

namespace huemix {

// What a reader took of a file: its colours in file order, the first forty
// at most, and how many more the file had.
struct PaletteRead {
    std::vector<NamedColor> colors;
    int leftOut = 0;
};

// Gathers a reader's colours: keeps the first forty, counts the rest.
class PaletteCollector final {
public:
    void add(Color color, const QString& name);
    bool isEmpty() const;
    PaletteRead result() const;

private:
    PaletteRead m_read;
};

} // namespace huemix
