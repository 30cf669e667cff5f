#pragma once

#include "app/MixerOptions.h"
#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"

#include <QObject>
#include <QString>

#include <array>

// What the main dialog holds for the user: the colour, the palette, the
// templates with the checked one, and the options. Every write says what it
// wrote by one signal, changed or not, so that the displays that follow it
// are refreshed as often as the writes come.
class MixerState final : public QObject {
    Q_OBJECT
public:
    enum class Change { Color = 0x1, Palette = 0x2, Templates = 0x4, Options = 0x8 };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit MixerState(QObject* parent = nullptr);

    // The low 8 bits of each channel.
    huemix::Color color() const;
    // Another colour than the current one drops its name.
    void setColor(huemix::Color color);
    // The name the current colour came with (a named cell's, recalled), empty
    // for none; kept while the colour stays.
    QString colorName() const;
    void setNamedColor(const huemix::NamedColor& color);

    // The cells and their names, empty where a cell has none. A name is
    // kept to huemix::kCellNameLimit characters.
    const huemix::PaletteCells& palette() const;
    const huemix::PaletteNames& paletteNames() const;
    // The cells alone keep their names.
    void setPalette(const huemix::PaletteCells& cells);
    void setPalette(const huemix::PaletteCells& cells, const huemix::PaletteNames& names);
    void setPaletteEntry(int index, huemix::Color color);
    void setPaletteEntry(int index, const huemix::NamedColor& entry);
    void setPaletteName(int index, const QString& name);

    // The templates and the checked radio button as a close stores them.
    std::array<QString, 5> copyFormats() const;
    // Empty for an index outside 0-4.
    QString copyFormat(int index) const;
    int stringSelect() const;
    void setCopyFormats(const std::array<QString, 5>& formats, int stringSelect);

    const MixerOptions& options() const;
    void setOptions(const MixerOptions& options);

signals:
    void changed(MixerState::Changes what);

private:
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    QString m_strColorName;
    huemix::PaletteCells m_aPalette{};
    huemix::PaletteNames m_aNames{};
    QString m_strCopyFormat1;
    QString m_strCopyFormat2;
    QString m_strCopyFormat3;
    QString m_strCopyFormat4;
    QString m_strCopyFormat5;
    int m_nStringSelect = -1;
    MixerOptions m_options;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MixerState::Changes)
