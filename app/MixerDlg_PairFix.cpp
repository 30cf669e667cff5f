#include "app/MixerDlg.h"

#include "palette/CellGeometry.h"

// The details window computed the fix from the cells it shows, which follow
// every change: the colour alone changes, the name stays the cell's.
void CMixerDlg::FixCell(int index, huemix::Color color)
{
    if (index < 0 || index >= huemix::kPaletteCells)
        return;
    huemix::PaletteSnapshot fixed = CurrentPalette();
    fixed.cells[std::size_t(index)] = color.rgb();
    ChangePalette(huemix::PaletteUndo::Step::Fix, fixed);
}
