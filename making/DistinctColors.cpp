#include "making/DistinctColors.h"

#include "judge/ColorVision.h"
#include "judge/OklabOf.h"
#include "making/FillNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace huemix {
namespace {

constexpr int kMaxViews = 4;
constexpr int kGridLevels = 12;
constexpr int kMaxRounds = 40;
// Fewer starts for more colours: the time grows with the square of the count.
constexpr int kStartBudget = 48;
constexpr int kSteps[] = {16, 8, 4, 2, 1};

// A colour as each viewer sees it, in OKLab.
struct Seen {
    std::array<std::array<double, 3>, kMaxViews> lab{};
};

int viewsOf(DistinctFor viewers) { return viewers == DistinctFor::ColorBlindToo ? kMaxViews : 1; }

Seen seenOf(Color color, int views)
{
    static constexpr ColorVision kDichromacies[] = {ColorVision::Protanopia, ColorVision::Deuteranopia,
                                                    ColorVision::Tritanopia};
    Seen seen;
    seen.lab[0] = oklabOf(color);
    for (int v = 1; v < views; ++v)
        seen.lab[static_cast<std::size_t>(v)] = oklabOf(simulateColorVision(kDichromacies[v - 1], color));
    return seen;
}

// The squared distance the viewer who tells them apart worst sees.
double gap(const Seen& a, const Seen& b, int views)
{
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t v = 0; v < static_cast<std::size_t>(views); ++v) {
        const double dl = a.lab[v][0] - b.lab[v][0];
        const double da = a.lab[v][1] - b.lab[v][1];
        const double db = a.lab[v][2] - b.lab[v][2];
        least = std::min(least, dl * dl + da * da + db * db);
    }
    return least;
}

struct Candidate {
    Color color;
    Seen seen;
};

const std::vector<Candidate>& grid(int views)
{
    static std::vector<Candidate> cache[kMaxViews + 1];
    std::vector<Candidate>& candidates = cache[views];
    if (candidates.empty()) {
        const auto level = [](int i) { return static_cast<int>(std::lround(255.0 * i / (kGridLevels - 1))); };
        for (int r = 0; r < kGridLevels; ++r)
            for (int g = 0; g < kGridLevels; ++g)
                for (int b = 0; b < kGridLevels; ++b) {
                    const Color color(level(r), level(g), level(b));
                    candidates.push_back({color, seenOf(color, views)});
                }
    }
    return candidates;
}

// The search's state: the kept colours first, then the free ones.
class Search final {
public:
    Search(const std::vector<Color>& kept, int views);

    void start(int count, std::size_t first);
    void relocate();
    void nudge();
    double smallest() const;
    std::vector<Color> freeColors() const;

private:
    // The smallest squared gap of seen to every colour but skip, given up
    // once it is no more than enough.
    double nearest(const Seen& seen, std::size_t skip, double enough) const;
    void add(const Candidate& candidate);

    int m_views;
    std::size_t m_kept;
    std::vector<Candidate> m_colors;
};

Search::Search(const std::vector<Color>& kept, int views) : m_views(views), m_kept(kept.size())
{
    for (Color color : kept)
        m_colors.push_back({color.rgb(), seenOf(color.rgb(), views)});
}

double Search::nearest(const Seen& seen, std::size_t skip, double enough) const
{
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < m_colors.size() && least > enough; ++j)
        if (j != skip)
            least = std::min(least, gap(seen, m_colors[j].seen, m_views));
    return least;
}

void Search::add(const Candidate& candidate) { m_colors.push_back(candidate); }

// Farthest first: the first free colour given by the start, each next the candidate
// farthest from all so far.
void Search::start(int count, std::size_t first)
{
    const std::vector<Candidate>& candidates = grid(m_views);
    const std::size_t none = m_colors.size();
    add(candidates[first % candidates.size()]);
    while (static_cast<int>(m_colors.size() - m_kept) < count) {
        std::size_t best = 0;
        double bestGap = -1;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            const double d = nearest(candidates[c].seen, none, bestGap);
            if (d > bestGap) {
                bestGap = d;
                best = c;
            }
        }
        add(candidates[best]);
    }
}

// Each free colour to the candidate farthest from the others, when that is
// farther than where it stands: the smallest gap never shrinks.
void Search::relocate()
{
    const std::vector<Candidate>& candidates = grid(m_views);
    for (int round = 0; round < kMaxRounds; ++round) {
        bool moved = false;
        for (std::size_t i = m_kept; i < m_colors.size(); ++i) {
            double best = nearest(m_colors[i].seen, i, -1);
            const Candidate* to = nullptr;
            for (const Candidate& candidate : candidates) {
                const double d = nearest(candidate.seen, i, best);
                if (d > best) {
                    best = d;
                    to = &candidate;
                }
            }
            if (to) {
                m_colors[i] = *to;
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

// Then off the grid: each free colour moved by a step of its channels, in
// any of the 26 directions, while that takes it farther from the rest.
void Search::nudge()
{
    for (int step : kSteps) {
        for (int round = 0; round < kMaxRounds; ++round) {
            bool moved = false;
            for (std::size_t i = m_kept; i < m_colors.size(); ++i) {
                const Color at = m_colors[i].color;
                double best = nearest(m_colors[i].seen, i, -1);
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dg = -1; dg <= 1; ++dg)
                        for (int db = -1; db <= 1; ++db) {
                            const Color color(std::clamp(at.red() + dr * step, 0, 255),
                                              std::clamp(at.green() + dg * step, 0, 255),
                                              std::clamp(at.blue() + db * step, 0, 255));
                            if (color == at)
                                continue;
                            const Seen seen = seenOf(color, m_views);
                            const double d = nearest(seen, i, best);
                            if (d > best) {
                                best = d;
                                m_colors[i] = {color, seen};
                                moved = true;
                            }
                        }
            }
            if (!moved)
                break;
        }
    }
}

double Search::smallest() const
{
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = m_kept; i < m_colors.size(); ++i)
        least = std::min(least, nearest(m_colors[i].seen, i, -1));
    return least;
}

std::vector<Color> Search::freeColors() const
{
    std::vector<Color> colors;
    for (std::size_t i = m_kept; i < m_colors.size(); ++i)
        colors.push_back(m_colors[i].color);
    return colors;
}

} // namespace

std::vector<NamedColor> fillDistinct(int count, const std::vector<Color>& kept, DistinctFor viewers)
{
    if (count <= 0)
        return {};
    const int views = viewsOf(viewers);
    const std::size_t candidates = grid(views).size();
    const int starts = std::max(1, kStartBudget / count);
    std::vector<Color> best;
    double bestGap = -1;
    for (int s = 0; s < starts; ++s) {
        Search search(kept, views);
        // Starts spread over the grid by a stride prime to its size.
        search.start(count, static_cast<std::size_t>(s) * 389 % candidates);
        search.relocate();
        search.nudge();
        const double d = search.smallest();
        if (d > bestGap) {
            bestGap = d;
            best = search.freeColors();
        }
    }
    std::vector<NamedColor> cells;
    for (std::size_t i = 0; i < best.size(); ++i)
        cells.push_back({best[i], distinctName(static_cast<int>(i) + 1)});
    return cells;
}

double smallestDistance(const std::vector<Color>& colors, DistinctFor viewers)
{
    const int views = viewsOf(viewers);
    std::vector<Seen> seen;
    for (Color color : colors)
        seen.push_back(seenOf(color, views));
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j)
            least = std::min(least, gap(seen[i], seen[j], views));
    return std::sqrt(least);
}

} // namespace huemix
