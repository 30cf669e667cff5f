#pragma once

#include "copystr/CopyTemplate.h"
#include "copystr/TemplateChannels.h"
#include "mixer/ColorRef.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace huemix {

// What the tokens read so far allow each channel: an interval of its value.
struct ChannelBounds {
    std::array<double, kTemplateChannels> low;
    std::array<double, kTemplateChannels> high;
    ChannelBounds();
};

// From what one reading of a text gave a template's tokens to the colour: an
// 8-bit colour whose expansion writes every token just so. The tokens must
// name all channels of one model (the letter tokens and rgb.* first, else the
// model that is complete first in the template). Coarse tokens leave several
// colours that write the text; of those, the current colour when it is one,
// else the one nearest to the aim: the model's values as the text writes
// them (a channel written twice: the middle of what both allow), as sRGB
// levels, neither clamped nor rounded. Nearest is by distance in levels, and
// a tie goes to the least red, then green, then blue.
class TemplateSolver final {
public:
    explicit TemplateSolver(const std::vector<TemplatePiece>& pieces);

    // False when no model has all its channels in the template.
    bool determines() const;

    // pieceUnits: what each token piece read (literals: anything); bounds:
    // what they allow each channel.
    std::optional<Color> solve(const std::vector<std::int64_t>& pieceUnits, const ChannelBounds& bounds,
                               const std::optional<Color>& current = std::nullopt) const;
    // The aim the bounds give.
    std::array<double, 3> aimOf(const ChannelBounds& bounds) const;

private:
    // One token as the template writes it: a channel in a format, with the
    // first piece that writes it so.
    struct Check {
        int channel;
        TokenFormat format;
        std::size_t piece;
    };

    bool writes(int red, int green, int blue, const std::vector<std::int64_t>& pieceUnits) const;
    std::optional<Color> nearest(const std::vector<std::int64_t>& pieceUnits, const ChannelBounds& bounds,
                                 const std::array<double, 3>& aim) const;
    // The determining model's values as sRGB, 0-255, neither clamped nor rounded.
    std::array<double, 3> toSrgb(const std::array<double, 4>& values) const;

    std::vector<Check> m_checks; // the determining model's first
    ChannelModel m_model = ChannelModel::Rgb;
    std::uint16_t m_models = 0; // a bit for each model a token names
    bool m_determines = false;
};

} // namespace huemix
