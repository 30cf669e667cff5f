#pragma once

#include "mixer/ColorRef.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace huemix {

// The colours made current from outside the trackbars, newest first, at most
// kLength of them, never the same colour twice in a row.
class ColorHistory final {
public:
    static constexpr int kLength = 20;

    // Puts the colour first, unless it is first already; the oldest goes
    // beyond kLength. True when the list changed.
    bool add(Color color);
    const QList<Color>& colors() const { return m_colors; }

    // These colours on top of an older list's, newest first, the rules
    // applied: what two runs' histories make together.
    ColorHistory over(const ColorHistory& older) const;

    // The history file: one "#rrggbb" a line, newest first.
    QByteArray toText() const;
    // Such a text; blanks around a line, CR LF and empty lines are allowed,
    // and a line that is no "#rrggbb" is skipped (counted in skipped).
    // Nothing when the text is no history at all: binary (a NUL byte), or
    // not one line of it a colour.
    static std::optional<ColorHistory> fromText(const QByteArray& text, int* skipped = nullptr);

private:
    QList<Color> m_colors;
};

} // namespace huemix
