/*
 * Converts between names and CSS identifier text, one UTF-16 unit at a time. Escaping depends on
 * the position as well as the character, since a digit is plain inside a name but not at the start
 * of a whole identifier; unescaping needs no such context.
 */
#include "palette/CssIdentifier.h"

#include "numbers/NumberText.h"

namespace huemix {
namespace {

bool isPlain(char16_t c)
{
    // Surrogate halves lie above 0x80, so a character outside the BMP passes as two plain units.
    return c >= 0x80 || c == u'-' || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')
           || (c >= u'A' && c <= u'Z');
}

bool isCssBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

void appendCodePoint(QString& text, char32_t code)
{
    // Nothing that is no character: CSS reads those as U+FFFD.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    text += QString::fromUcs4(&code, 1);
}

} // namespace

QString escapedIdentifier(QStringView name, IdentifierPlace place)
{
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const char16_t u = c.unicode();
        const bool digit = u >= u'0' && u <= u'9';
        // For Whole, "1a" becomes "\31 a" and "-1a" becomes "-\31 a". The blank ends the escape;
        // without it the "a" would be read as one more hex digit.
        const bool startsWhole = place == IdentifierPlace::Whole && (i == 0 || (i == 1 && name[0] == u'-'));
        if (u == 0)
            text += QChar(0xFFFD);
        else if (u < 0x20 || u == 0x7F || (digit && startsWhole))
            text += QStringLiteral("\\%1 ").arg(int(u), 0, 16);
        else if (u == u' ' && i + 1 == name.size())
            text += QStringLiteral("\\20"); // "\ " at the end is trimmed away by some readers
        else if (startsWhole && i == 0 && u == u'-' && name.size() == 1)
            text += QStringLiteral("\\-");
        else if (isPlain(u))
            text += c;
        else
            text += QLatin1Char('\\') + c;
    }
    return text;
}

QString unescapedIdentifier(QStringView identifier)
{
    QString text;
    for (qsizetype i = 0; i < identifier.size(); ++i) {
        if (identifier[i] != u'\\' || i + 1 == identifier.size()) {
            text += identifier[i];
            continue;
        }
        ++i;
        if (hexDigitValue(identifier[i].unicode()) < 0) {
            text += identifier[i];
            continue;
        }
        char32_t code = 0;
        // Six hex digits at most, which also keeps code from overflowing.
        const qsizetype end = std::min(identifier.size(), i + 6);
        for (; i < end && hexDigitValue(identifier[i].unicode()) >= 0; ++i)
            code = code * 16 + char32_t(hexDigitValue(identifier[i].unicode()));
        appendCodePoint(text, code);
        // The loop's ++i moves one unit on: it swallows a blank that ends the escape, but any
        // other character has to be stepped back to or it would be lost. "\31 a" gives "1a".
        if (i < identifier.size() && !isCssBlank(identifier[i]))
            --i;
    }
    return text;
}

} // namespace huemix
