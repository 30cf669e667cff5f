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

ColorHistory ColorHistory::over(const ColorHistory& older) const
{
    ColorHistory both = older;
    for (auto color = m_colors.crbegin(); color != m_colors.crend(); ++color)
        both.add(*color);
    return both;
}

QByteArray ColorHistory::toText() const
{
    QByteArray text;
    for (const Color color : m_colors)
        text += formatColorCode(color, CodeStyle::Lower).toLatin1() + '\n';
    return text;
}

std::optional<ColorHistory> ColorHistory::fromText(const QByteArray& text, int* skipped)
{
    if (text.contains('\0'))
        return std::nullopt;
    ColorHistory history;
    int bad = 0;
    bool any = false;
    const QList<QByteArray> lines = text.split('\n');
    // Read oldest first, so that adding keeps the file's order and its rules.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray trimmed = line->trimmed();
        if (trimmed.isEmpty())
            continue;
        const std::optional<Color> color = colorOfCode(trimmed);
        if (!color) {
            ++bad;
            continue;
        }
        any = true;
        history.add(*color);
    }
    // Lines, but no colour among them: some other file, not a damaged history.
    if (bad > 0 && !any)
        return std::nullopt;
    if (skipped)
        *skipped = bad;
    return history;
}

} // namespace huemix
