#include "app/MixerState.h"

MixerState::MixerState(QObject* parent) : QObject(parent) {}

huemix::Color MixerState::color() const { return huemix::Color(m_nRed, m_nGreen, m_nBlue); }

void MixerState::setColor(huemix::Color color)
{
    m_nRed = color.red();
    m_nGreen = color.green();
    m_nBlue = color.blue();
    emit changed(Change::Color);
}

const huemix::PaletteCells& MixerState::palette() const { return m_aPalette; }

void MixerState::setPalette(const huemix::PaletteCells& cells)
{
    m_aPalette = cells;
    emit changed(Change::Palette);
}

void MixerState::setPaletteEntry(int index, huemix::Color color)
{
    if (index < 0 || index >= static_cast<int>(m_aPalette.size()))
        return;
    m_aPalette[static_cast<std::size_t>(index)] = color;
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
