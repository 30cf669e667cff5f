#include "palette/PaletteRead.h"

#include "palette/CellGeometry.h"

#include <limits>

namespace huemix {

void PaletteCollector::add(Color color, const QString& name)
{
    if (m_read.colors.size() < std::size_t(kPaletteCells))
        m_read.colors.push_back({color.rgb(), name});
    else if (m_read.leftOut < std::numeric_limits<int>::max())
        ++m_read.leftOut;
}

bool PaletteCollector::isEmpty() const { return m_read.colors.empty(); }

PaletteRead PaletteCollector::result() const { return m_read; }

} // namespace huemix
