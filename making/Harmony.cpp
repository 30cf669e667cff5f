/*
 * Divides the cells among the members of a harmony, has the shade fill make each member's scale at
 * its turn of the hue, and names every cell after its member.
 */
#include "making/Harmony.h"

#include "judge/OklabOf.h"
#include "making/FillNames.h"
#include "making/Shades.h"

namespace huemix {

std::vector<double> harmonyTurns(Harmony harmony)
{
    switch (harmony) {
    case Harmony::Complementary:
        return {0, 180};
    case Harmony::Analogous:
        return {0, 30, -30};
    case Harmony::Triadic:
        return {0, 120, 240};
    case Harmony::SplitComplementary:
        return {0, 150, 210};
    case Harmony::Tetradic:
        break;
    }
    return {0, 90, 180, 270};
}

std::vector<NamedColor> fillHarmony(Color color, Harmony harmony, int count)
{
    const std::vector<double> turns = harmonyTurns(harmony);
    const int members = static_cast<int>(turns.size());
    std::vector<NamedColor> cells;
    for (int m = 0; m < members; ++m) {
        // The remainder goes one each to the first members: 11 cells over 4 members make 3, 3, 3
        // and 2.
        const int length = count / members + (m < count % members ? 1 : 0);
        const QString member = harmonyMemberName(harmony, m + 1);
        // The index of the cell at the colour's own lightness, which takes the member's name
        // alone. It is applied to the scale made below, so both must order their steps alike.
        const int own = scaleLightnesses(oklchOf(color)[0], length).own;
        std::vector<NamedColor> scale = fillTurnedShades(color, turns[static_cast<std::size_t>(m)], length);
        for (int i = 0; i < length; ++i) {
            NamedColor& cell = scale[static_cast<std::size_t>(i)];
            cell.name = i == own ? member : harmonyScaleName(member, cell.name);
            cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace huemix
