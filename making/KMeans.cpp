#include "making/KMeans.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace huemix {
namespace {

constexpr int kMaxRounds = 100;
constexpr int kMedianRounds = 20;
constexpr int kSwaps = 100;
constexpr int kSwapRounds = 3;
// A point on its centre would weigh without bound.
constexpr double kNearZero = 1e-6;

double squared(const ColorTriple& a, const ColorTriple& b)
{
    const double d0 = a[0] - b[0];
    const double d1 = a[1] - b[1];
    const double d2 = a[2] - b[2];
    return d0 * d0 + d1 * d1 + d2 * d2;
}

std::size_t nearestOf(const ColorTriple& lab, const std::vector<Cluster>& clusters)
{
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        const double d = squared(lab, clusters[c].centre);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// A fraction in [0, 1) from the generator's raw 32 bits.
double fraction(std::mt19937& random) { return random() / 4294967296.0; }

std::vector<Cluster> seeds(const std::vector<WeightedPoint>& points, std::size_t k, std::mt19937& random)
{
    std::vector<Cluster> chosen;
    // The first seed by weight alone: every distance counts as one.
    std::vector<double> distance(points.size(), 1.0);
    while (chosen.size() < k) {
        double total = 0;
        for (std::size_t i = 0; i < points.size(); ++i)
            total += points[i].weight * distance[i];
        if (!(total > 0))
            break; // every point is a seed already
        double draw = fraction(random) * total;
        std::size_t pick = 0;
        for (; pick + 1 < points.size(); ++pick) {
            draw -= points[pick].weight * distance[pick];
            if (draw < 0 && distance[pick] > 0)
                break;
        }
        chosen.push_back({points[pick].lab, 0});
        for (std::size_t i = 0; i < points.size(); ++i)
            distance[i] = std::min(distance[i], squared(points[i].lab, points[pick].lab));
    }
    return chosen;
}

// One round: each point to its nearest centre, each centre to the weighted
// mean of its points, or with medians to their geometric median by one step
// of Weiszfeld's (each point weighing the more the nearer it is). True when
// a point changed its cluster.
bool round(const std::vector<WeightedPoint>& points, std::vector<Cluster>& clusters, std::vector<std::size_t>& member,
           bool medians)
{
    bool changed = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t c = nearestOf(points[i].lab, clusters);
        changed = changed || c != member[i];
        member[i] = c;
    }
    std::vector<Cluster> sums(clusters.size());
    std::vector<double> pull(clusters.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t c = member[i];
        const double weight =
            medians ? points[i].weight / std::max(kNearZero, std::sqrt(squared(points[i].lab, clusters[c].centre)))
                    : points[i].weight;
        for (std::size_t axis = 0; axis < 3; ++axis)
            sums[c].centre[axis] += points[i].lab[axis] * weight;
        pull[c] += weight;
        sums[c].weight += points[i].weight;
    }
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        clusters[c].weight = sums[c].weight;
        if (pull[c] > 0)
            for (std::size_t axis = 0; axis < 3; ++axis)
                clusters[c].centre[axis] = sums[c].centre[axis] / pull[c];
    }
    return changed;
}

void settle(const std::vector<WeightedPoint>& points, std::vector<Cluster>& clusters, std::vector<std::size_t>& member,
            int rounds, bool medians)
{
    // Weiszfeld's steps go on moving a centre while its points stay.
    for (int r = 0; r < rounds; ++r)
        if (!round(points, clusters, member, medians) && !medians)
            return;
}

// The error the centres are judged by: the weighted mean of the squared
// distance to the nearest, or of the distance itself.
double errorOf(const std::vector<WeightedPoint>& points, const std::vector<Cluster>& clusters, bool medians)
{
    if (!medians)
        return meanSquaredError(points, clusters);
    double sum = 0;
    for (const WeightedPoint& point : points)
        sum += point.weight * std::sqrt(squared(point.lab, clusters[nearestOf(point.lab, clusters)].centre));
    return sum;
}

// Random swap (Fränti): a centre moved to a point drawn at random, a few
// rounds to settle, kept when the error fell. Lloyd's rounds alone stop at
// the first local optimum; swaps leave it.
void swapCentres(const std::vector<WeightedPoint>& points, std::vector<Cluster>& clusters,
                 std::vector<std::size_t>& member, std::mt19937& random, bool medians)
{
    if (clusters.size() < 2 || points.size() <= clusters.size())
        return;
    double error = errorOf(points, clusters, medians);
    for (int swap = 0; swap < kSwaps; ++swap) {
        std::vector<Cluster> tried = clusters;
        std::vector<std::size_t> triedMember = member;
        tried[random() % tried.size()].centre = points[random() % points.size()].lab;
        settle(points, tried, triedMember, kSwapRounds, medians);
        const double triedError = errorOf(points, tried, medians);
        if (triedError < error) {
            error = triedError;
            clusters = std::move(tried);
            member = std::move(triedMember);
        }
    }
    settle(points, clusters, member, medians ? kMedianRounds : kMaxRounds, medians);
}

} // namespace

std::vector<Cluster> kMeans(const std::vector<WeightedPoint>& points, int k, unsigned seed, KMeansCentre centre)
{
    if (points.empty() || k <= 0)
        return {};
    std::mt19937 random(seed);
    std::vector<Cluster> clusters = seeds(points, static_cast<std::size_t>(k), random);
    std::vector<std::size_t> member(points.size(), clusters.size());
    const bool medians = centre == KMeansCentre::Median;
    settle(points, clusters, member, kMaxRounds, false);
    if (medians)
        settle(points, clusters, member, kMedianRounds, true);
    swapCentres(points, clusters, member, random, medians);
    clusters.erase(std::remove_if(clusters.begin(), clusters.end(), [](const Cluster& c) { return !(c.weight > 0); }),
                   clusters.end());
    return clusters;
}

double meanSquaredError(const std::vector<WeightedPoint>& points, const std::vector<Cluster>& clusters)
{
    if (clusters.empty())
        return 0;
    double sum = 0;
    double weight = 0;
    for (const WeightedPoint& point : points) {
        sum += point.weight * squared(point.lab, clusters[nearestOf(point.lab, clusters)].centre);
        weight += point.weight;
    }
    return weight > 0 ? sum / weight : 0;
}

} // namespace huemix
