/*
 * Turns an OKLCH colour into 8 bits by feedback: map, read the lightness back from the packed
 * colour, shift the request, map again. Chroma and hue are passed unchanged in each round.
 */
#include "making/OklchColor.h"

#include "judge/OklabOf.h"
#include "mixer/GamutMap.h"

#include <cmath>

namespace huemix {
namespace {

constexpr int kCorrections = 4;
// Well inside the steps' ±0.005: the 8-bit grid rarely lands closer.
constexpr double kCloseEnough = 0.0005;

Color mapped(const ColorTriple& oklch) { return toPackedSrgb(ColorSpace::Oklch, oklch).value_or(Color(0, 0, 0)); }

} // namespace

Color colorOfOklch(const ColorTriple& oklch)
{
    const double target = oklch[0];
    ColorTriple asked = oklch;
    Color tried = mapped(asked);
    double triedLightness = oklchOf(tried)[0];
    Color best = tried;
    double bestMiss = std::abs(triedLightness - target);
    for (int i = 0; i < kCorrections && bestMiss > kCloseEnough && target > 0 && target < 1; ++i) {
        // The request moves, never the target, so misses add up: 0.600 read back as 0.598 asks for
        // 0.602 next.
        asked[0] += target - triedLightness;
        tried = mapped(asked);
        triedLightness = oklchOf(tried)[0];
        if (std::abs(triedLightness - target) < bestMiss) {
            best = tried;
            bestMiss = std::abs(triedLightness - target);
        }
    }
    return best;
}

} // namespace huemix
