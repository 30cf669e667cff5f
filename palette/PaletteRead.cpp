/*
 * Collects colours up to a limit and counts the overflow, so a reader can feed in a whole file and
 * still report how much was left out.
 */
#include "palette/PaletteRead.h"

#include <algorithm>
#include <limits>

namespace huemix {

// A negative limit becomes 0 before the cast, which would otherwise turn it into a huge size.
PaletteCollector::PaletteCollector(int limit) : m_limit(std::size_t(std::max(limit, 0))) {}

void PaletteCollector::add(Color color, const QString& name)
{
    if (m_read.colors.size() < m_limit)
        m_read.colors.push_back({color.rgb(), name});
    else if (m_read.leftOut < std::numeric_limits<int>::max())
        ++m_read.leftOut;
}

bool PaletteCollector::isEmpty() const { return m_read.colors.empty(); }

bool PaletteCollector::isFull() const { return m_read.colors.size() >= m_limit; }

PaletteRead PaletteCollector::result() const { return m_read; }

} // namespace huemix
