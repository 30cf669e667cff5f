#pragma once

#include "mixer/ColorSpaces.h"

#include <vector>

namespace huemix {

// A point of OKLab standing for weight pixels.
struct WeightedPoint {
    ColorTriple lab;
    double weight = 0;
};

// A cluster's centre (the weighted mean of its points) and their weight.
struct Cluster {
    ColorTriple centre;
    double weight = 0;
};

// Where a cluster's centre goes: the weighted mean of its points (least
// squared distances), or after that their geometric median (least mean
// distance, the error a palette's user sees).
enum class KMeansCentre { Mean, Median };

// Lloyd's k-means of the weighted points, seeded by k-means++ (each next
// seed drawn with a chance of weight times its squared distance to the seeds
// so far) from a Mersenne Twister of the given seed, its raw numbers only,
// so that every standard library draws the same; rounds until no point
// changes its cluster (or a bound), then random swaps: a centre moved to a
// point drawn at random, kept when the error falls. Fewer than k clusters
// when there are fewer distinct points; none weighs nothing. With medians,
// the rounds after the first settling move each centre by Weiszfeld's step
// and the swaps are judged by the mean distance.
std::vector<Cluster> kMeans(const std::vector<WeightedPoint>& points, int k, unsigned seed,
                            KMeansCentre centre = KMeansCentre::Mean);

// The weighted mean of the squared distance of each point to its nearest centre.
double meanSquaredError(const std::vector<WeightedPoint>& points, const std::vector<Cluster>& clusters);

} // namespace huemix
