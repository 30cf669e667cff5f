#include "mixer/ColorNames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace huemix {
namespace {

using NamedColor = NamedColorEntry;

// The 148 named colours of CSS Color 4 (its table of named colours: those of
// SVG, which QColor::colorNames() of Qt 6.4 also holds, and rebeccapurple),
// written out so that the library needs no QtGui and nothing is built at
// start-up. Lower-case and sorted for the binary search; values are
// packed colours, 0xBBGGRR.
constexpr NamedColor kColorNames[] = {
    {"aliceblue", Color(0xFFF8F0)},
    {"antiquewhite", Color(0xD7EBFA)},
    {"aqua", Color(0xFFFF00)},
    {"aquamarine", Color(0xD4FF7F)},
    {"azure", Color(0xFFFFF0)},
    {"beige", Color(0xDCF5F5)},
    {"bisque", Color(0xC4E4FF)},
    {"black", Color(0x000000)},
    {"blanchedalmond", Color(0xCDEBFF)},
    {"blue", Color(0xFF0000)},
    {"blueviolet", Color(0xE22B8A)},
    {"brown", Color(0x2A2AA5)},
    {"burlywood", Color(0x87B8DE)},
    {"cadetblue", Color(0xA09E5F)},
    {"chartreuse", Color(0x00FF7F)},
    {"chocolate", Color(0x1E69D2)},
    {"coral", Color(0x507FFF)},
    {"cornflowerblue", Color(0xED9564)},
    {"cornsilk", Color(0xDCF8FF)},
    {"crimson", Color(0x3C14DC)},
    {"cyan", Color(0xFFFF00)},
    {"darkblue", Color(0x8B0000)},
    {"darkcyan", Color(0x8B8B00)},
    {"darkgoldenrod", Color(0x0B86B8)},
    {"darkgray", Color(0xA9A9A9)},
    {"darkgreen", Color(0x006400)},
    {"darkgrey", Color(0xA9A9A9)},
    {"darkkhaki", Color(0x6BB7BD)},
    {"darkmagenta", Color(0x8B008B)},
    {"darkolivegreen", Color(0x2F6B55)},
    {"darkorange", Color(0x008CFF)},
    {"darkorchid", Color(0xCC3299)},
    {"darkred", Color(0x00008B)},
    {"darksalmon", Color(0x7A96E9)},
    {"darkseagreen", Color(0x8FBC8F)},
    {"darkslateblue", Color(0x8B3D48)},
    {"darkslategray", Color(0x4F4F2F)},
    {"darkslategrey", Color(0x4F4F2F)},
    {"darkturquoise", Color(0xD1CE00)},
    {"darkviolet", Color(0xD30094)},
    {"deeppink", Color(0x9314FF)},
    {"deepskyblue", Color(0xFFBF00)},
    {"dimgray", Color(0x696969)},
    {"dimgrey", Color(0x696969)},
    {"dodgerblue", Color(0xFF901E)},
    {"firebrick", Color(0x2222B2)},
    {"floralwhite", Color(0xF0FAFF)},
    {"forestgreen", Color(0x228B22)},
    {"fuchsia", Color(0xFF00FF)},
    {"gainsboro", Color(0xDCDCDC)},
    {"ghostwhite", Color(0xFFF8F8)},
    {"gold", Color(0x00D7FF)},
    {"goldenrod", Color(0x20A5DA)},
    {"gray", Color(0x808080)},
    {"green", Color(0x008000)},
    {"greenyellow", Color(0x2FFFAD)},
    {"grey", Color(0x808080)},
    {"honeydew", Color(0xF0FFF0)},
    {"hotpink", Color(0xB469FF)},
    {"indianred", Color(0x5C5CCD)},
    {"indigo", Color(0x82004B)},
    {"ivory", Color(0xF0FFFF)},
    {"khaki", Color(0x8CE6F0)},
    {"lavender", Color(0xFAE6E6)},
    {"lavenderblush", Color(0xF5F0FF)},
    {"lawngreen", Color(0x00FC7C)},
    {"lemonchiffon", Color(0xCDFAFF)},
    {"lightblue", Color(0xE6D8AD)},
    {"lightcoral", Color(0x8080F0)},
    {"lightcyan", Color(0xFFFFE0)},
    {"lightgoldenrodyellow", Color(0xD2FAFA)},
    {"lightgray", Color(0xD3D3D3)},
    {"lightgreen", Color(0x90EE90)},
    {"lightgrey", Color(0xD3D3D3)},
    {"lightpink", Color(0xC1B6FF)},
    {"lightsalmon", Color(0x7AA0FF)},
    {"lightseagreen", Color(0xAAB220)},
    {"lightskyblue", Color(0xFACE87)},
    {"lightslategray", Color(0x998877)},
    {"lightslategrey", Color(0x998877)},
    {"lightsteelblue", Color(0xDEC4B0)},
    {"lightyellow", Color(0xE0FFFF)},
    {"lime", Color(0x00FF00)},
    {"limegreen", Color(0x32CD32)},
    {"linen", Color(0xE6F0FA)},
    {"magenta", Color(0xFF00FF)},
    {"maroon", Color(0x000080)},
    {"mediumaquamarine", Color(0xAACD66)},
    {"mediumblue", Color(0xCD0000)},
    {"mediumorchid", Color(0xD355BA)},
    {"mediumpurple", Color(0xDB7093)},
    {"mediumseagreen", Color(0x71B33C)},
    {"mediumslateblue", Color(0xEE687B)},
    {"mediumspringgreen", Color(0x9AFA00)},
    {"mediumturquoise", Color(0xCCD148)},
    {"mediumvioletred", Color(0x8515C7)},
    {"midnightblue", Color(0x701919)},
    {"mintcream", Color(0xFAFFF5)},
    {"mistyrose", Color(0xE1E4FF)},
    {"moccasin", Color(0xB5E4FF)},
    {"navajowhite", Color(0xADDEFF)},
    {"navy", Color(0x800000)},
    {"oldlace", Color(0xE6F5FD)},
    {"olive", Color(0x008080)},
    {"olivedrab", Color(0x238E6B)},
    {"orange", Color(0x00A5FF)},
    {"orangered", Color(0x0045FF)},
    {"orchid", Color(0xD670DA)},
    {"palegoldenrod", Color(0xAAE8EE)},
    {"palegreen", Color(0x98FB98)},
    {"paleturquoise", Color(0xEEEEAF)},
    {"palevioletred", Color(0x9370DB)},
    {"papayawhip", Color(0xD5EFFF)},
    {"peachpuff", Color(0xB9DAFF)},
    {"peru", Color(0x3F85CD)},
    {"pink", Color(0xCBC0FF)},
    {"plum", Color(0xDDA0DD)},
    {"powderblue", Color(0xE6E0B0)},
    {"purple", Color(0x800080)},
    {"rebeccapurple", Color(0x993366)},
    {"red", Color(0x0000FF)},
    {"rosybrown", Color(0x8F8FBC)},
    {"royalblue", Color(0xE16941)},
    {"saddlebrown", Color(0x13458B)},
    {"salmon", Color(0x7280FA)},
    {"sandybrown", Color(0x60A4F4)},
    {"seagreen", Color(0x578B2E)},
    {"seashell", Color(0xEEF5FF)},
    {"sienna", Color(0x2D52A0)},
    {"silver", Color(0xC0C0C0)},
    {"skyblue", Color(0xEBCE87)},
    {"slateblue", Color(0xCD5A6A)},
    {"slategray", Color(0x908070)},
    {"slategrey", Color(0x908070)},
    {"snow", Color(0xFAFAFF)},
    {"springgreen", Color(0x7FFF00)},
    {"steelblue", Color(0xB48246)},
    {"tan", Color(0x8CB4D2)},
    {"teal", Color(0x808000)},
    {"thistle", Color(0xD8BFD8)},
    {"tomato", Color(0x4763FF)},
    {"turquoise", Color(0xD0E040)},
    {"violet", Color(0xEE82EE)},
    {"wheat", Color(0xB3DEF5)},
    {"white", Color(0xFFFFFF)},
    {"whitesmoke", Color(0xF5F5F5)},
    {"yellow", Color(0x00FFFF)},
    {"yellowgreen", Color(0x32CD9A)},
};

constexpr bool nameBefore(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

constexpr bool sortedByName()
{
    for (std::size_t i = 1; i < std::size(kColorNames); ++i) {
        if (!nameBefore(kColorNames[i - 1].name, kColorNames[i].name))
            return false;
    }
    return true;
}
static_assert(sortedByName(), "the colour names must stay sorted for the binary search");

constexpr int longestName()
{
    int longest = 0;
    for (const NamedColor& entry : kColorNames) {
        int length = 0;
        while (entry.name[length])
            ++length;
        longest = std::max(longest, length);
    }
    return longest;
}
constexpr int kLongestName = longestName();

} // namespace

std::optional<Color> namedColor(QStringView name)
{
    if (name.isEmpty() || name.size() > kLongestName)
        return std::nullopt;
    char lower[kLongestName + 1] = {};
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 'A' && c <= 'Z')
            lower[i] = static_cast<char>(c - 'A' + 'a');
        else if (c >= 'a' && c <= 'z')
            lower[i] = static_cast<char>(c);
        else
            return std::nullopt;
    }
    const auto end = std::end(kColorNames);
    const auto found =
        std::lower_bound(std::begin(kColorNames), end, lower,
                         [](const NamedColor& entry, const char* key) { return nameBefore(entry.name, key); });
    if (found == end || std::strcmp(found->name, lower) != 0)
        return std::nullopt;
    return found->value;
}

NamedColorTable namedColors() { return {kColorNames, std::size(kColorNames)}; }

} // namespace huemix
