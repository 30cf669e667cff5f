#include "judge/OklabOf.h"

namespace huemix {

ColorTriple oklabOf(Color colour)
{
    const ColorTriple linear = {srgbChannelToLinear(colour.red()), srgbChannelToLinear(colour.green()),
                                srgbChannelToLinear(colour.blue())};
    return xyzD65ToOklab(linearSrgbToXyzD65(linear));
}

ColorTriple oklchOf(Color colour) { return rectangularToPolar(oklabOf(colour)); }

} // namespace huemix
