#pragma once

#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"

#include <deque>
#include <optional>

namespace huemix {

// The palette as one undo step keeps it: the forty colours and their names.
struct PaletteSnapshot {
    PaletteCells cells{};
    PaletteNames names{};

    bool operator==(const PaletteSnapshot& other) const;
    bool operator!=(const PaletteSnapshot& other) const;
};

// The palette's changes in this run, to take back and to do again: the last
// kPaletteUndoSteps of them, the oldest dropped first. A new change drops
// what was undone before it.
class PaletteUndo final {
public:
    // What a change was, for the menu's "Undo …" and "Redo …".
    enum class Step { Store, Load, Rename, Fill, Fix };

    static constexpr int kPaletteUndoSteps = 50;

    // The palette before and after one change; a change that changed
    // nothing is no step.
    void record(Step step, const PaletteSnapshot& before, const PaletteSnapshot& after);

    bool canUndo() const;
    bool canRedo() const;
    // The step Undo and Redo would take; no value when there is none.
    std::optional<Step> undoStep() const;
    std::optional<Step> redoStep() const;

    // The palette to show instead of `now`, which Redo (Undo) then brings
    // back; no value when there is nothing to take back (do again).
    std::optional<PaletteSnapshot> undo(const PaletteSnapshot& now);
    std::optional<PaletteSnapshot> redo(const PaletteSnapshot& now);

private:
    struct Entry {
        Step step;
        PaletteSnapshot palette;
    };

    std::deque<Entry> m_undo;
    std::deque<Entry> m_redo;
};

} // namespace huemix
