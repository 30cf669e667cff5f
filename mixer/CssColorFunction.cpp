// color(): a predefined RGB or XYZ space, three numbers or percentages of 1.
#include "mixer/CssArguments.h"
#include "mixer/CssFunctions.h"

namespace huemix {
namespace {

std::optional<ColorSpace> predefinedSpace(const CssToken& token)
{
    if (token.kind != CssToken::Kind::Ident)
        return std::nullopt;
    return predefinedColorSpace(token.text);
}

} // namespace

std::optional<CssColorValue> readCssColorFunction(CssLexer& lexer)
{
    const std::optional<ColorSpace> space = predefinedSpace(lexer.next());
    if (!space)
        return std::nullopt;
    const CssChannelRule channel{true, true, false, 1};
    return readModernCss(lexer, *space, {channel, channel, channel});
}

} // namespace huemix
