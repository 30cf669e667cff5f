#include "judge/NearestName.h"

#include "judge/JisColorNames.h"
#include "judge/OklabOf.h"
#include "mixer/ColorNames.h"
#include "mixer/ColorSpaces.h"

#include <vector>

namespace huemix {
namespace {

struct IndexedName {
    QString name;
    Color color;
    ColorTriple oklab;
};
using NameIndex = std::vector<IndexedName>;

// Built at the first look-up, not at start-up.
const NameIndex& cssIndex()
{
    static const NameIndex index = [] {
        NameIndex names;
        const NamedColorTable table = namedColors();
        for (std::size_t i = 0; i < table.size; ++i) {
            const Color color = table.entries[i].value;
            names.push_back({QString::fromLatin1(table.entries[i].name), color, oklabOf(color)});
        }
        return names;
    }();
    return index;
}

const NameIndex& jisIndex()
{
    static const NameIndex index = [] {
        NameIndex names;
        for (std::size_t i = 0; i < kJisColorNameCount; ++i) {
            const std::uint32_t rgb = kJisColorNames[i].rgb;
            const Color color = Color(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
            names.push_back({QString::fromUtf8(kJisColorNames[i].name), color, oklabOf(color)});
        }
        return names;
    }();
    return index;
}

NearestName nearestIn(const NameIndex& index, Color color)
{
    const Color rgb = color.rgb();
    for (const IndexedName& entry : index) {
        if (entry.color == rgb)
            return {entry.name, true};
    }
    const ColorTriple oklab = oklabOf(rgb);
    const IndexedName* nearest = nullptr;
    double nearestDistance = 0;
    for (const IndexedName& entry : index) {
        const double distance = deltaEOK(oklab, entry.oklab);
        if (!nearest || distance < nearestDistance) {
            nearest = &entry;
            nearestDistance = distance;
        }
    }
    return nearest ? NearestName{nearest->name, false} : NearestName{};
}

} // namespace

NearestName nearestCssName(Color color) { return nearestIn(cssIndex(), color); }

NearestName nearestJisName(Color color) { return nearestIn(jisIndex(), color); }

QString formatNearestName(const NearestName& nearest)
{
    return (nearest.exact ? QStringLiteral("= ") : QStringLiteral("≈ ")) + nearest.name;
}

} // namespace huemix
