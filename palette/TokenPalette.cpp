/*
 * Turns a design-token JSON document into palette colours, and a palette back into such a
 * document. Reading parses the text into a tree and walks it depth first, carrying the name path
 * and the inherited type down and handing what it finds to a single PaletteCollector, which is
 * given the limit. Writing first makes the names fit for tokens, then makes them distinct, then
 * builds the JSON by hand. The two directions meet in the sRGB fractions: fractionText writes them
 * and channelOfFraction reads them.
 */
#include "palette/TokenPalette.h"

#include "mixer/ColorText.h"
#include "palette/ChannelCodes.h"
#include "palette/OrderedJson.h"
#include "palette/WrittenNames.h"

#include <QStringList>

#include <algorithm>

namespace huemix {
namespace {

const QString kColorType = QStringLiteral("color");

// The CSS function of a colour space the format names.
QString cssFunctionText(const QString& space, const QStringList& components)
{
    // These spaces go inside color(), while those of the next list are functions themselves:
    // "display-p3" with 1 0 0 gives "color(display-p3 1 0 0)", "lab" with 50 20 0 gives "lab(50 20
    // 0)".
    static const QStringList kColorFunction = {QStringLiteral("srgb"),         QStringLiteral("srgb-linear"),
                                               QStringLiteral("display-p3"),   QStringLiteral("a98-rgb"),
                                               QStringLiteral("prophoto-rgb"), QStringLiteral("rec2020"),
                                               QStringLiteral("xyz-d65"),      QStringLiteral("xyz-d50")};
    static const QStringList kOwnFunction = {QStringLiteral("lab"), QStringLiteral("lch"), QStringLiteral("oklab"),
                                             QStringLiteral("oklch")};
    const QString joined = components.join(QLatin1Char(' '));
    if (kColorFunction.contains(space))
        return QStringLiteral("color(%1 %2)").arg(space, joined);
    if (kOwnFunction.contains(space))
        return QStringLiteral("%1(%2)").arg(space, joined);
    // The token's numbers come bare, so the percent signs are added here: hsl with 120, 100, 50
    // becomes "hsl(120 100% 50%)".
    if ((space == QLatin1String("hsl") || space == QLatin1String("hwb")) && components.size() == 3)
        return QStringLiteral("%1(%2 %3% %4%)").arg(space, components[0], components[1], components[2]);
    return {};
}

// Tries the components first and falls back to the hex when they are missing, malformed or in a
// space that cssFunctionText does not know. An alpha member is not looked at.
std::optional<Color> colorOfObject(const JsonValue& value)
{
    const JsonValue* space = value.member(u"colorSpace");
    const JsonValue* components = value.member(u"components");
    if (space && components && space->kind == JsonValue::Kind::String && components->kind == JsonValue::Kind::Array
        && components->items.size() == 3) {
        QStringList texts;
        for (const JsonValue& item : components->items) {
            // Seventeen significant digits identify a double exactly, so the detour through text
            // adds no rounding of its own.
            if (item.kind == JsonValue::Kind::Number)
                texts.append(QString::number(item.number, 'g', 17));
            else if (item.kind == JsonValue::Kind::String && item.string == QLatin1String("none"))
                texts.append(item.string);
        }
        // An item that is neither a number nor "none" added nothing above, so a shorter list means
        // a bad component and leaves the decision to the hex.
        if (texts.size() == 3) {
            // sRGB straight from its fractions: no text between them.
            if (space->string == QLatin1String("srgb") && !texts.contains(QStringLiteral("none")))
                return Color(channelOfFraction(components->items[0].number),
                             channelOfFraction(components->items[1].number),
                             channelOfFraction(components->items[2].number));
            if (const std::optional<Color> color = parseColorText(cssFunctionText(space->string, texts)))
                return color;
        }
    }
    const JsonValue* hex = value.member(u"hex");
    if (hex && hex->kind == JsonValue::Kind::String)
        return parseColorText(hex->string);
    return std::nullopt;
}

std::optional<Color> colorOfToken(const JsonValue& value)
{
    if (value.kind == JsonValue::Kind::Object)
        return colorOfObject(value);
    // Older drafts and many tools write a colour as a string; "{a.b}" is
    // an alias of another token.
    if (value.kind == JsonValue::Kind::String && !value.string.startsWith(QLatin1Char('{')))
        return parseColorText(value.string);
    return std::nullopt;
}

QString typeOf(const JsonValue& node, const QString& inherited)
{
    const JsonValue* type = node.member(u"$type");
    return type && type->kind == JsonValue::Kind::String ? type->string : inherited;
}

// A token's value: "$value", or Style Dictionary's "value" when it is a
// string (a group may be called "value" too).
const JsonValue* valueOf(const JsonValue& node)
{
    if (const JsonValue* value = node.member(u"$value"))
        return value;
    const JsonValue* value = node.member(u"value");
    return value && value->kind == JsonValue::Kind::String ? value : nullptr;
}

// Recurses through the groups in member order. A node with a value is a token and is not searched
// further, so in {"brand": {"value": "#3b82f6", "comment": "blue"}} the comment does not become a
// second colour.
void collect(const JsonValue& group, const QString& prefix, const QString& inheritedType, PaletteCollector& collector)
{
    const QString type = typeOf(group, inheritedType);
    // No type at all counts as a colour type, since plain maps carry none; whether the value
    // parses as a colour then decides.
    const bool colorType = type.isEmpty() || type == kColorType;
    for (const auto& [key, node] : group.members) {
        const QString name = prefix + key;
        // A plain map of names to colours, {"brand": "#3b82f6"}, as many tools write one.
        if (node.kind == JsonValue::Kind::String && colorType && !key.startsWith(QLatin1Char('$'))) {
            if (const std::optional<Color> color = colorOfToken(node))
                collector.add(*color, name);
        }
        if (node.kind != JsonValue::Kind::Object)
            continue;
        if (const JsonValue* value = valueOf(node)) {
            // The token's own "$type" wins over the group's, so a "dimension" whose value is
            // "#ffffff" is passed over even inside a colour group.
            const QString tokenType = typeOf(node, type);
            const std::optional<Color> color =
                tokenType.isEmpty() || tokenType == kColorType ? colorOfToken(*value) : std::nullopt;
            if (color)
                collector.add(*color, name);
        } else if (!key.startsWith(QLatin1Char('$'))) {
            // Hands down this group's resolved type, so a "$type" reaches the groups below until
            // one of them sets another.
            collect(node, name + QLatin1Char('.'), type, collector);
        }
    }
}

// A name as a token may have one: "{", "}" and "." make references and
// paths, and "$" starts the format's own keys, so each gives way to a
// look-alike that a tool takes as part of a name.
QString tokenName(QString name)
{
    name.replace(u'{', u'(').replace(u'}', u')').replace(u'.', QChar(0x00B7));
    if (name.startsWith(u'$'))
        name[0] = QChar(0xFF04);
    return name;
}

} // namespace

std::optional<PaletteRead> readTokenPalette(const QByteArray& bytes, int limit)
{
    const std::optional<JsonValue> root = parseOrderedJson(QString::fromUtf8(bytes));
    if (!root || root->kind != JsonValue::Kind::Object)
        return std::nullopt;
    PaletteCollector collector(limit);
    collect(*root, {}, {}, collector);
    if (collector.isEmpty())
        return std::nullopt;
    return collector.result();
}

QByteArray formatTokenPalette(const PaletteCells& cells, const PaletteNames& names)
{
    PaletteNames allowed;
    // Replacing has to come before numbering because it can make two names equal: "a.b" and "a·b"
    // both end as "a·b", and writtenNames then turns the second into "a·b-2".
    std::transform(names.begin(), names.end(), allowed.begin(), tokenName);
    const PaletteNames written = writtenNames(allowed);
    QString text = QStringLiteral("{\n");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Color cell = cells[i];
        // Arguments are filled in before a piece joins the text, so a "%1" inside a cell's name is
        // not taken for a place marker by a later arg().
        text += QStringLiteral("  %1: {\n    \"$type\": \"color\",\n    \"$value\": {\n").arg(jsonString(written[i]));
        text += QStringLiteral("      \"colorSpace\": \"srgb\",\n      \"components\": [%1, %2, %3],\n")
                    .arg(QString::fromLatin1(fractionText(cell.red())), QString::fromLatin1(fractionText(cell.green())),
                         QString::fromLatin1(fractionText(cell.blue())));
        // JSON allows no comma after the last member.
        text += QStringLiteral("      \"hex\": \"%1\"\n    }\n  }%2\n")
                    .arg(QString::fromLatin1(hexCode(cell)), i + 1 < cells.size() ? QStringLiteral(",") : QString());
    }
    return (text + QStringLiteral("}\n")).toUtf8();
}

} // namespace huemix
