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
    static const QRegularExpression flags(QStringLiteral("(\\s*!\\s*(important|default|global))+\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return value.remove(flags);
}

enum class Dialect { Css, Scss, Tailwind };

std::optional<PaletteRead> readStyle(const QByteArray& bytes, Dialect dialect)
{
    const QString text = QString::fromUtf8(bytes);
    const QLatin1String prefix(dialect == Dialect::Scss ? "$" : dialect == Dialect::Tailwind ? kTailwindPrefix : "--");
    PaletteCollector collector;
    for (const StyleDeclaration& declaration : styleDeclarations(text, dialect == Dialect::Scss)) {
        if ((dialect == Dialect::Tailwind && !declaration.inTheme) || !declaration.property.startsWith(prefix)
            || declaration.property.size() == prefix.size())
            continue;
        if (const std::optional<Color> color = parseColorText(plainValue(declaration.value)))
            collector.add(*color, unescapedIdentifier(QStringView(declaration.property).sliced(prefix.size())));
    }
    if (collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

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

std::optional<PaletteRead> readCssPalette(const QByteArray& bytes)
{
    return readStyle(bytes, hasTailwindTheme(bytes) ? Dialect::Tailwind : Dialect::Css);
}

std::optional<PaletteRead> readScssPalette(const QByteArray& bytes) { return readStyle(bytes, Dialect::Scss); }

std::optional<PaletteRead> readTailwindPalette(const QByteArray& bytes) { return readStyle(bytes, Dialect::Tailwind); }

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
