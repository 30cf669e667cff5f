#include "app/MixerDlg.h"

#include "app/CellNameDlg.h"
#include "palette/CellGeometry.h"
#include "palette/CellName.h"
#include "widgets/PaletteWidget.h"

#include <QCursor>

// The menu's cell: the one it opened on (the focused cell, by keys), else the
// one under the pointer, else the cell the keyboard is on.
int CMixerDlg::MenuCell(QPoint point) const
{
    for (const QPoint at : {point, mapFromGlobal(QCursor::pos())}) {
        const int index = huemix::paletteCellAt(at);
        if (index >= 0)
            return index;
    }
    return m_pPalette->currentCell();
}

void CMixerDlg::OnNameCell() { NameCell(m_nMenuCell); }

// An empty name removes the cell's name.
void CMixerDlg::NameCell(int index)
{
    if (index < 0 || index >= huemix::kPaletteCells)
        return;
    CCellNameDlg dialog(index, m_state.paletteNames()[index], this);
    if (dialog.DoModal() != IDOK)
        return;
    huemix::PaletteSnapshot named = CurrentPalette();
    named.names[index] = dialog.Name();
    ChangePalette(huemix::PaletteUndo::Step::Rename, named);
}

void CMixerDlg::TakeNamedColors(const std::vector<huemix::NamedColor>& colors)
{
    huemix::PaletteSnapshot read = CurrentPalette();
    const std::size_t count = std::min(colors.size(), read.cells.size());
    for (std::size_t i = 0; i < count; ++i) {
        read.cells[i] = colors[i].color;
        read.names[i] = colors[i].name;
    }
    ChangePalette(huemix::PaletteUndo::Step::Load, read);
}

// As a recall: the trackbars, the state and the history, the name kept.
void CMixerDlg::SelectNamedColor(const huemix::NamedColor& color)
{
    SetTrackbars(color.color);
    m_state.setNamedColor({color.color.rgb(), color.name});
    RecordHistory(color.color);
    TellColor();
}

QString CMixerDlg::CurrentColorName() const
{
    if (!m_state.colorName().isEmpty())
        return m_state.colorName();
    for (std::size_t i = 0; i < m_state.palette().size(); ++i) {
        if (!m_state.paletteNames()[i].isEmpty() && m_state.palette()[i].rgb() == CurrentColor())
            return m_state.paletteNames()[i];
    }
    return QString();
}

// A named cell shows its screen reader's name; others show none, as before.
QStringList CMixerDlg::PaletteCellToolTips() const
{
    QStringList tips;
    for (int index = 0; index < static_cast<int>(m_state.palette().size()); ++index)
        tips << (m_state.paletteNames()[index].isEmpty() ? QString() : PaletteCellName(index));
    return tips;
}
