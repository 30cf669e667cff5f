#include "history/ColorHistory.h"

#include "mixer/ColorRef.h"

#include <QString>

namespace huemix {

namespace {

constexpr int kCodeLength = 7;

std::optional<Color> colorOfCode(const QByteArray& line)
{
    if (line.size() != kCodeLength || line[0] != '#')
        return std::nullopt;
    return colorOfHexDigits(QString::fromLatin1(line.sliced(1)));
}

} // namespace

bool ColorHistory::add(Color color)
{
    const Color rgb = color.rgb();
    if (!m_colors.isEmpty() && m_colors.first() == rgb)
        return false;
    m_colors.prepend(rgb);
    if (m_colors.size() > kLength)
        m_colors.resize(kLength);
    return true;
}

QByteArray ColorHistory::toText() const
{
    QByteArray text;
    for (const Color color : m_colors)
        text += formatColorCode(color, CodeStyle::Lower).toLatin1() + '\n';
    return text;
}

std::optional<ColorHistory> ColorHistory::fromText(const QByteArray& text)
{
    ColorHistory history;
    const QList<QByteArray> lines = text.split('\n');
    // Read oldest first, so that adding keeps the file's order and its rules.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray trimmed = line->trimmed();
        if (trimmed.isEmpty())
            continue;
        const std::optional<Color> color = colorOfCode(trimmed);
        if (!color)
            return std::nullopt;
        history.add(*color);
    }
    return history;
}

} // namespace huemix
