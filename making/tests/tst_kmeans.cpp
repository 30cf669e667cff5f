/*
 * Checks huemix::kMeans on small point sets whose clusters can be worked out without it. The tests
 * cover the centres and weights of well separated groups, the number of clusters when points are
 * few, the mean against the median as centre, and equal results for equal seeds. Each test builds
 * its own points, so none depends on another.
 */
#include "making/KMeans.h"

#include <QTest>

#include <algorithm>
#include <cmath>

class TestKMeans final : public QObject {
    Q_OBJECT
private slots:
    void separateGroups_data();
    void separateGroups();
    void fewerPointsThanClusters();
    void medianResistsAFarPoint();
    void sameSeedSameClusters();
};

namespace {

using huemix::WeightedPoint;

// Three tight groups far apart, each of a few points of their own weights.
std::vector<WeightedPoint> threeGroups()
{
    // The order is relied on: separateGroups takes points 0 to 2, 3 to 4 and 5 to 7 as the groups,
    // with weights adding up to 6, 10 and 4.
    return {{{0.20, 0.00, 0.00}, 1}, {{0.22, 0.01, 0.00}, 3},  {{0.21, -0.01, 0.01}, 2}, {{0.60, 0.20, 0.10}, 5},
            {{0.61, 0.19, 0.11}, 5}, {{0.90, -0.10, 0.15}, 1}, {{0.92, -0.11, 0.14}, 1}, {{0.91, -0.09, 0.16}, 2}};
}

// The weighted mean of the points from first to last, computed here.
huemix::ColorTriple meanOf(const std::vector<WeightedPoint>& points, std::size_t first, std::size_t last)
{
    // Both ends are included, and the weights must not add up to zero, since the sum is divided by
    // them.
    huemix::ColorTriple sum{};
    double weight = 0;
    for (std::size_t i = first; i <= last; ++i) {
        for (std::size_t axis = 0; axis < 3; ++axis)
            sum[axis] += points[i].lab[axis] * points[i].weight;
        weight += points[i].weight;
    }
    return {sum[0] / weight, sum[1] / weight, sum[2] / weight};
}

// Allows for rounding, as the same mean summed in another order may differ in its last digits.
bool near(const huemix::ColorTriple& a, const huemix::ColorTriple& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) < 1e-9;
}

} // namespace

void TestKMeans::separateGroups_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 29u, 4242u})
        QTest::addRow("seed %u", seed) << seed;
}

// Whatever the seed, three groups give their three weighted means and weights.
void TestKMeans::separateGroups()
{
    QFETCH(unsigned, seed);
    const std::vector<WeightedPoint> points = threeGroups();
    std::vector<huemix::Cluster> clusters = huemix::kMeans(points, 3, seed);
    QCOMPARE(int(clusters.size()), 3);
    // Sorting by the first coordinate, about 0.2, 0.6 and 0.9 for the groups, makes the check
    // independent of the order in which clusters are returned.
    std::sort(clusters.begin(), clusters.end(), [](const auto& a, const auto& b) { return a.centre[0] < b.centre[0]; });
    QVERIFY(near(clusters[0].centre, meanOf(points, 0, 2)));
    QVERIFY(near(clusters[1].centre, meanOf(points, 3, 4)));
    QVERIFY(near(clusters[2].centre, meanOf(points, 5, 7)));
    QCOMPARE(clusters[0].weight, 6.0);
    QCOMPARE(clusters[1].weight, 10.0);
    QCOMPARE(clusters[2].weight, 4.0);
    // No point lies more than about 0.02 from its group's mean, so the squares stay below 0.0005.
    QVERIFY(huemix::meanSquaredError(points, clusters) < 1e-3);
}

void TestKMeans::fewerPointsThanClusters()
{
    // The first and last points coincide, leaving two distinct places and so two clusters, though
    // 40 are asked.
    const std::vector<WeightedPoint> points = {{{0.3, 0, 0}, 2}, {{0.7, 0.1, 0}, 1}, {{0.3, 0, 0}, 4}};
    const std::vector<huemix::Cluster> clusters = huemix::kMeans(points, 40, 29);
    QCOMPARE(int(clusters.size()), 2);
    QVERIFY(huemix::kMeans({}, 40, 29).empty());
    QVERIFY(huemix::kMeans(points, 0, 29).empty());
}

// One cluster of four points on a line and one far out: the mean goes a
// fifth of the way out, the geometric median stays among the four.
void TestKMeans::medianResistsAFarPoint()
{
    const std::vector<WeightedPoint> points = {
        {{0.50, 0, 0}, 1}, {{0.51, 0, 0}, 1}, {{0.52, 0, 0}, 1}, {{0.53, 0, 0}, 1}, {{1.00, 0, 0}, 1}};
    const std::vector<huemix::Cluster> mean = huemix::kMeans(points, 1, 29, huemix::KMeansCentre::Mean);
    const std::vector<huemix::Cluster> median = huemix::kMeans(points, 1, 29, huemix::KMeansCentre::Median);
    QCOMPARE(int(mean.size()), 1);
    QCOMPARE(int(median.size()), 1);
    // (0.50 + 0.51 + 0.52 + 0.53 + 1.00) / 5 = 0.612.
    QVERIFY(std::abs(mean[0].centre[0] - 0.612) < 1e-9);
    QVERIFY(median[0].centre[0] > 0.51 && median[0].centre[0] < 0.53);
}

void TestKMeans::sameSeedSameClusters()
{
    std::vector<WeightedPoint> points;
    // Remainders scatter 500 points without a random source, with weights from 1 to 7.
    for (int i = 0; i < 500; ++i)
        points.push_back(
            {{(i * 37 % 101) / 100.0, (i * 53 % 61) / 300.0 - 0.1, (i * 71 % 43) / 200.0 - 0.1}, 1.0 + i % 7});
    const auto first = huemix::kMeans(points, 12, 29, huemix::KMeansCentre::Median);
    const auto second = huemix::kMeans(points, 12, 29, huemix::KMeansCentre::Median);
    QCOMPARE(first.size(), second.size());
    // Compared exactly and by position: the same seed must repeat both the values and the order.
    for (std::size_t i = 0; i < first.size(); ++i)
        QVERIFY(first[i].centre == second[i].centre && first[i].weight == second[i].weight);
}

QTEST_GUILESS_MAIN(TestKMeans)
#include "tst_kmeans.moc"
