#pragma once

#include "judge/ColorVision.h"
#include "mixer/ColorRef.h"

#include <optional>
#include <vector>

namespace huemix {

// Two colours closer than this (deltaEOK) are hard to tell apart: three
// times CSS Color 4's just noticeable difference of 0.02, which holds for
// large fields side by side, where palette cells and chart marks are small
// and often apart.
inline constexpr double kConfusableDistance = 0.06;

// Two cells (first < second) that normal vision tells apart and a colour
// vision deficiency hardly does.
struct ConfusablePair {
    ColorVision vision;
    int first;
    int second;
    double normalDistance;
    double seenDistance;
};

// The pairs for each of the three dichromacies (Machado 2009), the vision's
// pairs together, each by its cells.
std::vector<ConfusablePair> confusablePairs(const std::vector<Color>& cells);

// A change of one cell's OKLCH lightness alone (hue and chroma kept, gamut
// mapped) that puts the pair kConfusableDistance apart as that vision sees
// them: the smallest such change of either cell, up or down, that brings
// the cell that close to no other cell in a view (normal vision or a
// dichromacy) where it was farther; failing that, the smallest at all;
// nothing when none in the whole range of lightness sets the pair apart.
struct LightnessFix {
    int cell;
    Color color;
};
std::optional<LightnessFix> lightnessFix(const std::vector<Color>& cells, const ConfusablePair& pair);
// The fixes of many pairs of the same cells, each as lightnessFix gives it.
std::vector<std::optional<LightnessFix>> lightnessFixes(const std::vector<Color>& cells,
                                                        const std::vector<ConfusablePair>& pairs);

} // namespace huemix
