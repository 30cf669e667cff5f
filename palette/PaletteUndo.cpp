/*
 * Keeps undo and redo as two stacks of whole palettes, each entry tagged with the kind of change.
 * A recorded change pushes the palette from before it; undo and redo pop one stack, push the
 * caller's current palette on the other and return the popped one. The caller puts the returned
 * palette in place itself and must not record that swap, as recording clears the redo stack.
 */
#include "palette/PaletteUndo.h"

namespace huemix {

bool PaletteSnapshot::operator==(const PaletteSnapshot& other) const
{
    return cells == other.cells && names == other.names;
}

bool PaletteSnapshot::operator!=(const PaletteSnapshot& other) const { return !(*this == other); }

void PaletteUndo::record(Step step, const PaletteSnapshot& before, const PaletteSnapshot& after)
{
    // Returning before the clear below lets an action without effect leave the redo list intact.
    if (before == after)
        return;
    m_undo.push_back({step, before});
    // Each call adds one entry, so dropping one is enough: the 51st change pushes out the first.
    if (m_undo.size() > std::size_t(kPaletteUndoSteps))
        m_undo.pop_front();
    m_redo.clear();
}

bool PaletteUndo::canUndo() const { return !m_undo.empty(); }

bool PaletteUndo::canRedo() const { return !m_redo.empty(); }

std::optional<PaletteUndo::Step> PaletteUndo::undoStep() const
{
    return m_undo.empty() ? std::nullopt : std::optional<Step>(m_undo.back().step);
}

std::optional<PaletteUndo::Step> PaletteUndo::redoStep() const
{
    return m_redo.empty() ? std::nullopt : std::optional<Step>(m_redo.back().step);
}

// The entry moves to the other list holding the palette it replaces, so
// that the other command brings that back.
std::optional<PaletteSnapshot> PaletteUndo::undo(const PaletteSnapshot& now)
{
    if (m_undo.empty())
        return std::nullopt;
    Entry entry = m_undo.back();
    m_undo.pop_back();
    m_redo.push_back({entry.step, now});
    return entry.palette;
}

std::optional<PaletteSnapshot> PaletteUndo::redo(const PaletteSnapshot& now)
{
    if (m_redo.empty())
        return std::nullopt;
    Entry entry = m_redo.back();
    m_redo.pop_back();
    // No limit check is needed, since moving entries leaves the sum of both lists as record left
    // it, 50 at most.
    m_undo.push_back({entry.step, now});
    return entry.palette;
}

} // namespace huemix
