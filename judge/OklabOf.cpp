#include "judge/OklabOf.h"

namespace huemix {

ColorTriple oklabOf(Color color)
{
    const ColorTriple linear = {srgbChannelToLinear(color.red()), srgbChannelToLinear(color.green()),
                                srgbChannelToLinear(color.blue())};
    return xyzD65ToOklab(linearSrgbToXyzD65(linear));
}

ColorTriple oklchOf(Color color) { return rectangularToPolar(oklabOf(color)); }

} // namespace huemix
