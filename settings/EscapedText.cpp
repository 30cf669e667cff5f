#include "settings/EscapedText.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace huemix {
namespace {

struct Escape {
    char16_t character;
    char letter;
};

constexpr Escape kEscapes[] = {{u'\\', '\\'}, {u'"', '"'}, {u'\n', 'n'}, {u'\r', 'r'}, {u'\t', 't'}};

constexpr int kHexDigits = 4;

// A character on its own that must not be written as it is.
bool needsCode(QChar c) { return c.category() == QChar::Other_Control || c.isSurrogate(); }

bool isHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// The code of "\uXXXX" starting at `at`, or no value.
std::optional<char16_t> codeAt(const QString& value, qsizetype at)
{
    const QString digits = value.mid(at, kHexDigits);
    if (digits.size() != kHexDigits || !std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    return char16_t(digits.toUInt(nullptr, 16));
}

void appendCode(QString& out, char16_t unit)
{
    out += QStringLiteral("\\u%1").arg(unsigned(unit), kHexDigits, 16, QLatin1Char('0'));
}

} // namespace

QString escapeSettingText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        const auto escape =
            std::find_if(std::begin(kEscapes), std::end(kEscapes), [c](const Escape& e) { return e.character == c; });
        if (escape != std::end(kEscapes))
            out += QLatin1Char('\\') + QLatin1Char(escape->letter);
        else if (needsCode(c))
            appendCode(out, c.unicode());
        else
            out += c;
    }
    return out;
}

QString unescapeSettingText(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar letter = value[i + 1];
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [letter](const Escape& e) { return QLatin1Char(e.letter) == letter; });
        if (escape != std::end(kEscapes)) {
            out += QChar(escape->character);
            ++i;
            continue;
        }
        const std::optional<char16_t> code = letter == u'u' ? codeAt(value, i + 2) : std::nullopt;
        if (code) {
            out += QChar(*code);
            i += 1 + kHexDigits;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace huemix
