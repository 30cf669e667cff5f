#include "mixer/CssColor.h"

#include "mixer/ColorNames.h"
#include "mixer/CssFunctions.h"
#include "mixer/GamutMap.h"

#include <QLatin1String>

namespace huemix {
namespace {

struct ColorFunction {
    const char* name;
    std::optional<CssColorValue> (*read)(CssLexer& lexer);
};

constexpr ColorFunction kColorFunctions[] = {
    {"rgb", readCssRgb},     {"rgba", readCssRgb},
    {"hsl", readCssHsl},     {"hsla", readCssHsl},
    {"hwb", readCssHwb},     {"lab", readCssLab},
    {"lch", readCssLch},     {"oklab", readCssOklab},
    {"oklch", readCssOklch}, {"color", readCssColorFunction},
};

std::optional<Color> fromFunction(QStringView name, CssLexer& lexer)
{
    for (const ColorFunction& function : kColorFunctions) {
        if (name.compare(QLatin1String(function.name), Qt::CaseInsensitive) != 0)
            continue;
        const std::optional<CssColorValue> value = function.read(lexer);
        if (!value)
            return std::nullopt;
        return toPackedSrgb(value->space, value->values);
    }
    return std::nullopt;
}

std::optional<Color> fromToken(const CssToken& token, CssLexer& lexer)
{
    switch (token.kind) {
    case CssToken::Kind::Hash:
        return colorOfHexDigits(token.text);
    case CssToken::Kind::Ident:
        return namedColor(token.text);
    case CssToken::Kind::Function:
        return fromFunction(token.text, lexer);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Color> parseCssColor(QStringView text)
{
    CssLexer lexer(text);
    const std::optional<Color> color = fromToken(lexer.next(), lexer);
    if (!color || lexer.next().kind != CssToken::Kind::End)
        return std::nullopt;
    return color;
}

} // namespace huemix
