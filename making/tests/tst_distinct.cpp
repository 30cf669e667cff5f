/*
 * Checks how far apart the colours of fillDistinct lie, alone and beside kept ones, and that equal
 * calls give equal results. Each _data slot supplies the rows for the slot of the same name, which
 * Qt Test runs once per row. The spread is measured by smallest(), which uses the tests' own OKLab
 * rather than the library's, so an error in the library's measure cannot hide itself.
 */
#include "Reckon.h"
#include "judge/ColorVision.h"
#include "making/DistinctColors.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using huemix::DistinctFor;

// Lets QVariant carry the enum, which addColumn and QFETCH need; it has to stand at global scope,
// before their first use.
Q_DECLARE_METATYPE(DistinctFor)

class TestDistinct final : public QObject {
    Q_OBJECT
private slots:
    void goals_data();
    void goals();
    void keptColors_data();
    void keptColors();
    void sameEveryTime();
};

namespace {

std::vector<huemix::Color> colorsOf(const std::vector<huemix::NamedColor>& cells)
{
    std::vector<huemix::Color> colors;
    for (const huemix::NamedColor& cell : cells)
        colors.push_back(cell.color);
    return colors;
}

// The smallest distance of the pairs, computed here: OKLab by Ottosson's
// matrices, and for colour-blind viewers the worst of normal vision and the
// details window's three dichromacies.
double smallest(const std::vector<huemix::Color>& colors, DistinctFor viewers, std::size_t from = 0)
{
    // The first view is the colours as they are; for colour-blind viewers three simulated ones
    // join it. Each view keeps the order of the colours, so an index means the same colour in all
    // of them.
    std::vector<std::vector<huemix::Color>> views = {colors};
    if (viewers == DistinctFor::ColorBlindToo)
        for (huemix::ColorVision vision :
             {huemix::ColorVision::Protanopia, huemix::ColorVision::Deuteranopia, huemix::ColorVision::Tritanopia}) {
            std::vector<huemix::Color> seen;
            for (huemix::Color color : colors)
                seen.push_back(huemix::simulateColorVision(vision, color));
            views.push_back(seen);
        }
    double least = std::numeric_limits<double>::infinity();
    // Pairs are compared within one view, never across two. As i starts at from, every pair has at
    // least one colour from there on, and pairs wholly before it are left out: with from 2,
    // colours 0 and 1 are never compared. Pairs of later colours come up twice, which a minimum
    // does not mind. With no pair at all the result stays infinite.
    for (const std::vector<huemix::Color>& view : views)
        for (std::size_t i = from; i < view.size(); ++i)
            for (std::size_t j = 0; j < view.size(); ++j)
                if (j != i && (j >= from || i >= from))
                    least = std::min(least, reckon::distance(reckon::oklab(view[i]), reckon::oklab(view[j])));
    return least;
}

} // namespace

// The goals: 95 % of the best known spreads for 8, 10 and 12 colours.
void TestDistinct::goals_data()
{
    // The column names and types must match the QFETCH lines of goals().
    QTest::addColumn<int>("count");
    QTest::addColumn<DistinctFor>("viewers");
    QTest::addColumn<double>("goal");
    QTest::newRow("8, normal vision") << 8 << DistinctFor::NormalVision << 0.33;
    QTest::newRow("10, normal vision") << 10 << DistinctFor::NormalVision << 0.29;
    QTest::newRow("12, normal vision") << 12 << DistinctFor::NormalVision << 0.26;
    QTest::newRow("8, colour-blind too") << 8 << DistinctFor::ColorBlindToo << 0.21;
    QTest::newRow("10, colour-blind too") << 10 << DistinctFor::ColorBlindToo << 0.175;
    QTest::newRow("12, colour-blind too") << 12 << DistinctFor::ColorBlindToo << 0.16;
}

void TestDistinct::goals()
{
    QFETCH(int, count);
    QFETCH(DistinctFor, viewers);
    QFETCH(double, goal);
    const std::vector<huemix::NamedColor> cells = huemix::fillDistinct(count, {}, viewers);
    // Checked first because a failure leaves the function here, before the name loop indexes cells
    // up to count - 1.
    QCOMPARE(int(cells.size()), count);
    const double reached = smallest(colorsOf(cells), viewers);
    qInfo("smallest deltaEOK %.4f (goal %.3f)", reached, goal);
    QVERIFY(reached >= goal);
    // The library's measure agrees with this one (its OKLab goes through XYZ).
    QVERIFY(std::abs(huemix::smallestDistance(colorsOf(cells), viewers) - reached) < 1e-6);
    for (int i = 0; i < count; ++i)
        QCOMPARE(cells[std::size_t(i)].name, QStringLiteral("distinct %1").arg(i + 1));
}

// Kept cells count in every distance and are not filled again; the new
// colours stay well apart from them and from each other.
void TestDistinct::keptColors_data()
{
    QTest::addColumn<QList<uint>>("kept");
    // Counts only the new colours: four kept and eight more make twelve in the distances.
    QTest::addColumn<int>("count");
    QTest::addColumn<DistinctFor>("viewers");
    QTest::addColumn<double>("least");
    QTest::newRow("four corners of the cube, eight more")
        << QList<uint>{0xFF0000, 0x0000FF, 0xFFFFFF, 0x000000} << 8 << DistinctFor::NormalVision << 0.25;
    QTest::newRow("a brand's two, ten more for colour-blind viewers")
        << QList<uint>{0x1F77B4, 0xFF7F0E} << 10 << DistinctFor::ColorBlindToo << 0.14;
    // The equal pair is 0 apart, which would fail any goal above 0 if kept pairs were measured; it
    // also shows that a duplicate among the kept colours still leaves room for a full fill.
    QTest::newRow("two the same, a row") << QList<uint>{0x336699, 0x336699} << 18 << DistinctFor::NormalVision << 0.17;
}

void TestDistinct::keptColors()
{
    QFETCH(QList<uint>, kept);
    QFETCH(int, count);
    QFETCH(DistinctFor, viewers);
    QFETCH(double, least);
    std::vector<huemix::Color> all;
    for (uint hex : kept)
        all.push_back(reckon::rgb(hex));
    const std::vector<huemix::NamedColor> cells = huemix::fillDistinct(count, all, viewers);
    QCOMPARE(int(cells.size()), count);
    const std::vector<huemix::Color> made = colorsOf(cells);
    // The new colours must come after the kept ones: kept.size() is then the index of the first
    // new one, which smallest() takes as its start.
    all.insert(all.end(), made.begin(), made.end());
    // The kept colours' own distance to each other is theirs, not the fill's.
    const double reached = smallest(all, viewers, std::size_t(kept.size()));
    qInfo("smallest deltaEOK of the new colours %.4f", reached);
    QVERIFY(reached >= least);
}

void TestDistinct::sameEveryTime()
{
    for (DistinctFor viewers : {DistinctFor::NormalVision, DistinctFor::ColorBlindToo}) {
        const std::vector<huemix::Color> kept = {reckon::rgb(0x808080)};
        // Compares element by element, so the order of the colours must repeat too, not just the
        // set.
        QCOMPARE(colorsOf(huemix::fillDistinct(20, kept, viewers)), colorsOf(huemix::fillDistinct(20, kept, viewers)));
    }
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDistinct)
#include "tst_distinct.moc"
