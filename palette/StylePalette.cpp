/*
 * Turns style sheet variables into colours and back, for three dialects told apart mainly by the
 * prefix of a variable. The readers share one function, which keeps the declarations with the
 * dialect's prefix, parses each value as a colour and collects it under the unescaped rest of the
 * property. The CSS reader first scans for a theme block and switches to the Tailwind dialect if
 * it finds one, so its text is scanned twice. The writers share one function for the lines and add
 * the block around them where the dialect has one.
 */
#include "palette/StylePalette.h"

#include "mixer/ColorText.h"
#include "palette/ChannelCodes.h"
#include "palette/CssIdentifier.h"
#include "palette/StyleDeclarations.h"
#include "palette/WrittenNames.h"

#include <QRegularExpression>

namespace huemix {
namespace {

constexpr char kTailwindPrefix[] = "--color-";

// The value without a trailing "!important" or "!default".
QString plainValue(QString value)
{
    // The group repeats, so "#112233 !default !global" loses both flags in one go. The end anchor
    // leaves the same words alone when more text follows them.
    static const QRegularExpression flags(QStringLiteral("(\\s*!\\s*(important|default|global))+\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return value.remove(flags);
}

enum class Dialect { Css, Scss, Tailwind };

std::optional<PaletteRead> readStyle(const QByteArray& bytes, Dialect dialect, int limit)
{
    const QString text = QString::fromUtf8(bytes);
    const QLatin1String prefix(dialect == Dialect::Scss ? "$" : dialect == Dialect::Tailwind ? kTailwindPrefix : "--");
    PaletteCollector collector(limit);
    // Adds one variable and tells whether its value was a colour, which decides if the loop below
    // tries the value line by line. A colour beyond the limit also gives true, since the collector
    // counts it. A bare prefix is refused because no name would remain.
    const auto take = [&](QStringView property, QStringView value) {
        if (!property.startsWith(prefix) || property.size() == prefix.size())
            return false;
        const std::optional<Color> color = parseColorText(plainValue(value.toString()));
        if (color)
            collector.add(*color, unescapedIdentifier(property.sliced(prefix.size())));
        return color.has_value();
    };
    // Hand-written lists of variables often end a line without its ";": a
    // value that is no colour is read line by line, its first line as the
    // value and each later "name: value" line as a declaration of its own.
    static const QRegularExpression lineDeclaration(QStringLiteral("^\\s*([^\\s:;{}]+)\\s*:(.*)$"));
    for (const StyleDeclaration& declaration : styleDeclarations(text, dialect == Dialect::Scss)) {
        // The order of the tests matters: a declaration outside the theme must not reach take, and
        // only a value that take refused and that spans several lines goes on to be split.
        if ((dialect == Dialect::Tailwind && !declaration.inTheme) || take(declaration.property, declaration.value)
            || !declaration.value.contains(u'\n'))
            continue;
        // For "--a: #111111" with no semicolon, followed by the line "--b: #222222;", the scanner
        // gives one declaration: property "--a" with both lines as its value. If that is no colour
        // as a whole, the first line gives "a" its colour, and the second matches the pattern and
        // gives "b" its own. A later line that does not match is skipped.
        const QList<QStringView> lines = QStringView(declaration.value).split(u'\n');
        take(declaration.property, lines.front().trimmed());
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QRegularExpressionMatch line = lineDeclaration.match(lines[i]);
            if (line.hasMatch())
                take(line.capturedView(1), line.capturedView(2).trimmed());
        }
    }
    if (collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

// Writes a line for every cell in index order. With two spaces and "--", a cell whose written name
// is "red" and needs no escapes becomes "  --red: #112233;" if that is its colour.
QByteArray declarations(const char* indent, const char* prefix, const PaletteCells& cells, const PaletteNames& names)
{
    // After "$" the name is a whole identifier; after "--" anything may follow.
    const IdentifierPlace place = prefix[0] == '$' ? IdentifierPlace::Whole : IdentifierPlace::AfterDashes;
    const PaletteNames written = writtenNames(names);
    QByteArray text;
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += indent + QByteArray(prefix) + escapedIdentifier(written[i], place).toUtf8() + ": " + hexCode(cells[i])
                + ";\n";
    return text;
}

} // namespace

std::optional<PaletteRead> readCssPalette(const QByteArray& bytes, int limit)
{
    // Once a theme is found, variables outside it are ignored, even those that hold colours in a
    // :root rule of the same file.
    return readStyle(bytes, hasTailwindTheme(bytes) ? Dialect::Tailwind : Dialect::Css, limit);
}

std::optional<PaletteRead> readScssPalette(const QByteArray& bytes, int limit)
{
    return readStyle(bytes, Dialect::Scss, limit);
}

std::optional<PaletteRead> readTailwindPalette(const QByteArray& bytes, int limit)
{
    return readStyle(bytes, Dialect::Tailwind, limit);
}

// The answer rests on scanned declarations, so "@theme" in a comment does not count, and neither
// does a theme block without a declaration.
bool hasTailwindTheme(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    for (const StyleDeclaration& declaration : styleDeclarations(text, false)) {
        if (declaration.inTheme)
            return true;
    }
    return false;
}

QByteArray formatCssPalette(const PaletteCells& cells, const PaletteNames& names)
{
    return ":root {\n" + declarations("  ", "--", cells, names) + "}\n";
}

QByteArray formatScssPalette(const PaletteCells& cells, const PaletteNames& names)
{
    return declarations("", "$", cells, names);
}

QByteArray formatTailwindPalette(const PaletteCells& cells, const PaletteNames& names)
{
    // static: every colour is a variable of the built CSS, used by a class or not.
    return "@theme static {\n" + declarations("  ", kTailwindPrefix, cells, names) + "}\n";
}

} // namespace huemix
