/*
 * Pulls colours out of a JavaScript config by matching tokens: a key that opens an object, a key
 * with a string value, or a closing brace. The list of keys is the path of open objects, and
 * colorsDepth is the length of that path at the "colors" key, or -1 outside it. The text between
 * tokens is passed over.
 */
#include "palette/TailwindConfig.h"

#include "mixer/ColorText.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace huemix {
namespace {

QString unquoted(const QString& text)
{
    // Looking at the first character is enough, since the token pattern matches a quoted text only
    // together with its closing quote.
    const bool quoted = text.startsWith(QLatin1Char('\'')) || text.startsWith(QLatin1Char('"'));
    return quoted ? text.mid(1, text.size() - 2) : text;
}

} // namespace

bool isJavaScriptModule(const QByteArray& bytes)
{
    return bytes.contains("module.exports") || bytes.contains("export default");
}

// Keys and string values in their nesting, as the object literal writes
// them; a closing brace ends the innermost key. No JavaScript is run.
std::optional<PaletteRead> readTailwindConfig(const QByteArray& bytes, int limit)
{
    static const QRegularExpression token(
        QStringLiteral("([A-Za-z0-9_$-]+|'[^']*'|\"[^\"]*\")\\s*:\\s*(\\{|'[^']*'|\"[^\"]*\")|(\\})"));
    const QString text = QString::fromUtf8(bytes);
    PaletteCollector collector(limit);
    QStringList keys;
    qsizetype colorsDepth = -1;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength(3)) {
            // The brace after "module.exports =" follows no key and is not pushed, so its closing
            // brace can arrive when the list is already empty.
            if (!keys.isEmpty())
                keys.removeLast();
            // A path as long as colorsDepth is still directly inside "colors"; only a shorter one
            // means that object has closed, and a later one may then start afresh.
            if (keys.size() < colorsDepth)
                colorsDepth = -1;
            continue;
        }
        const QString key = unquoted(match.captured(1));
        const QString value = match.captured(2);
        if (value == QLatin1String("{")) {
            keys << key;
            if (key == QLatin1String("colors") && colorsDepth < 0)
                colorsDepth = keys.size();
            continue;
        }
        if (colorsDepth < 0)
            continue;
        // With the path theme, colors, brand, colorsDepth is 2 and "brand" remains: the key "dark"
        // gives "brand-dark", while "DEFAULT" gives just "brand".
        QStringList name = keys.mid(colorsDepth);
        if (key != QLatin1String("DEFAULT"))
            name << key;
        if (const std::optional<Color> color = parseColorText(unquoted(value)))
            collector.add(*color, name.join(QLatin1Char('-')));
    }
    if (collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

} // namespace huemix
