#include "mixer/ColorText.h"

#include "mixer/CodeColorText.h"
#include "mixer/CssColor.h"

namespace huemix {
namespace {

bool isPropertyChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
}

QStringView withoutSemicolon(QStringView text) { return text.endsWith(u';') ? text.chopped(1).trimmed() : text; }

bool isQuoted(QStringView text)
{
    return text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front();
}

// "color: x" and "--accent: x" give x; a property starts with a letter or "-".
QStringView withoutProperty(QStringView text)
{
    qsizetype length = 0;
    while (length < text.size() && isPropertyChar(text[length]))
        ++length;
    if (length == 0 || text[0].isDigit() || text[0] == u'_' || length >= text.size() || text[length] != u':')
        return text;
    return text.sliced(length + 1).trimmed();
}

// The colour itself, without what came with it: "'#39f';", "color: #39f;"
// and "\"color: #39f;\"" are #39f.
QStringView unwrapped(QStringView text)
{
    QStringView rest = withoutSemicolon(text.trimmed());
    if (isQuoted(rest))
        rest = withoutSemicolon(rest.sliced(1, rest.size() - 2).trimmed());
    return withoutProperty(rest);
}

} // namespace

QStringView colorTextCore(QStringView text) { return unwrapped(text); }

std::optional<Color> parseColorText(QStringView text)
{
    const QStringView rest = unwrapped(text);
    if (rest.isEmpty())
        return std::nullopt;
    if (const std::optional<Color> css = parseCssColor(rest))
        return css;
    return parseCodeColor(rest);
}

} // namespace huemix
