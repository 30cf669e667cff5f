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

// From what one reading of a text gave a template's tokens to the colour: the
// 8-bit colour whose expansion writes every token just so. The tokens must
// name all channels of one model (the letter tokens and rgb.* first, else the
// model that is complete first in the template); its values, converted to
// sRGB, give the place to start; the colours the corners of their intervals
// bound are tried nearest first, so tokens of other models and coarse formats
// are met exactly.
class TemplateSolver final {
public:
    explicit TemplateSolver(const std::vector<TemplatePiece>& pieces);

    // False when no model has all its channels in the template.
    bool determines() const;

    // pieceUnits: what each token piece read (literals: anything); bounds:
    // what they allow each channel.
    std::optional<Color> solve(const std::vector<std::int64_t>& pieceUnits, const ChannelBounds& bounds) const;

private:
    // One token as the template writes it: a channel in a format, with the
    // first piece that writes it so.
    struct Check {
        int channel;
        TokenFormat format;
        std::size_t piece;
    };
    // Levels of 8 bits a search stays within.
    struct Box {
        std::array<int, 3> low{255, 255, 255};
        std::array<int, 3> high{0, 0, 0};
        void add(const std::array<double, 3>& point);
        void widen(int margin);
    };

    std::optional<Color> search(const std::vector<std::int64_t>& pieceUnits, const std::array<double, 3>& point,
                                const Box& box) const;
    bool matches(ChannelValues& values, const std::vector<std::int64_t>& pieceUnits,
                 const std::vector<Check>& checks) const;
    // The determining model's values as sRGB, 0-255, neither clamped nor rounded.
    std::array<double, 3> toSrgb(const std::array<double, 4>& values) const;

    std::vector<Check> m_checks;
    std::vector<Check> m_determining; // one check for each channel of m_model
    ChannelModel m_model = ChannelModel::Rgb;
    bool m_determines = false;
};

} // namespace huemix
