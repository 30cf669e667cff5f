#include "app/MixerState.h"

#include "palette/CellName.h"

namespace {

bool isCell(int index, const huemix::PaletteCells& cells)
{
    return index >= 0 && index < static_cast<int>(cells.size());
}

} // namespace

MixerState::MixerState(QObject* parent) : QObject(parent) {}

huemix::Color MixerState::color() const { return huemix::Color(m_nRed, m_nGreen, m_nBlue); }

void MixerState::setColor(huemix::Color color)
{
    if (color.rgb() != this->color())
        m_strColorName.clear();
    m_nRed = color.red();
    m_nGreen = color.green();
    m_nBlue = color.blue();
    emit changed(Change::Color);
}

QString MixerState::colorName() const { return m_strColorName; }

void MixerState::setNamedColor(const huemix::NamedColor& color)
{
    m_nRed = color.color.red();
    m_nGreen = color.color.green();
    m_nBlue = color.color.blue();
    m_strColorName = huemix::cellNameWithinLimit(color.name);
    emit changed(Change::Color);
}

const huemix::PaletteCells& MixerState::palette() const { return m_aPalette; }

const huemix::PaletteNames& MixerState::paletteNames() const { return m_aNames; }

void MixerState::setPalette(const huemix::PaletteCells& cells)
{
    m_aPalette = cells;
    emit changed(Change::Palette);
}

void MixerState::setPalette(const huemix::PaletteCells& cells, const huemix::PaletteNames& names)
{
    m_aPalette = cells;
    for (std::size_t i = 0; i < names.size(); ++i)
        m_aNames[i] = huemix::cellNameWithinLimit(names[i]);
    emit changed(Change::Palette);
}

void MixerState::setPaletteEntry(int index, huemix::Color color)
{
    if (!isCell(index, m_aPalette))
        return;
    m_aPalette[static_cast<std::size_t>(index)] = color;
    emit changed(Change::Palette);
}

void MixerState::setPaletteEntry(int index, const huemix::NamedColor& entry)
{
    if (!isCell(index, m_aPalette))
        return;
    m_aPalette[static_cast<std::size_t>(index)] = entry.color;
    m_aNames[static_cast<std::size_t>(index)] = huemix::cellNameWithinLimit(entry.name);
    emit changed(Change::Palette);
}

void MixerState::setPaletteName(int index, const QString& name)
{
    if (!isCell(index, m_aPalette))
        return;
    m_aNames[static_cast<std::size_t>(index)] = huemix::cellNameWithinLimit(name);
    emit changed(Change::Palette);
}

std::array<QString, 5> MixerState::copyFormats() const
{
    return {m_strCopyFormat1, m_strCopyFormat2, m_strCopyFormat3, m_strCopyFormat4, m_strCopyFormat5};
}

QString MixerState::copyFormat(int index) const
{
    if (index < 0 || index >= 5)
        return QString();
    return copyFormats()[static_cast<std::size_t>(index)];
}

int MixerState::stringSelect() const { return m_nStringSelect; }

void MixerState::setCopyFormats(const std::array<QString, 5>& formats, int stringSelect)
{
    m_strCopyFormat1 = formats[0];
    m_strCopyFormat2 = formats[1];
    m_strCopyFormat3 = formats[2];
    m_strCopyFormat4 = formats[3];
    m_strCopyFormat5 = formats[4];
    m_nStringSelect = stringSelect;
    emit changed(Change::Templates);
}

const MixerOptions& MixerState::options() const { return m_options; }

void MixerState::setOptions(const MixerOptions& options)
{
    m_options = options;
    emit changed(Change::Options);
}
