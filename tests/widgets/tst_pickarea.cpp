/*
 * Checks the averaging of a square of pixels and its drawing against images built in memory, so no
 * test reads a real screen. The expected means come from a transfer function written out here,
 * which keeps an error in the tested one from cancelling itself out. The geometry tests then tie
 * the parts together: the area handed to the loupe, the square inside it, the colour sampled from
 * it and the outline drawn round it must all agree on one centre. The tests share no state and can
 * run in any order.
 */
#include "picker/AreaAverage.h"
#include "picker/LoupeSample.h"
#include "picker/PickerLoupe.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <optional>

// The square a pick takes the mean of: its sides, its place, the mean in
// linear light, what lies off the screen; and its outline in the loupe.
class TestPickArea final : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once per
    // row, so the two names, and the column names and types fetched, must match.
    void sidesStepAndStopAtTheEnds_data();
    void sidesStepAndStopAtTheEnds();
    void meanIsTakenInLinearLight_data();
    void meanIsTakenInLinearLight();
    void everyGreyIsItsOwnMean();
    void squareOfTheLoupeAreaIsCentred_data();
    void squareOfTheLoupeAreaIsCentred();
    void loupeOutlinesTheSquare_data();
    void loupeOutlinesTheSquare();
};

namespace {

constexpr QRgb kOff = 0x00000000; // alpha 0: off every screen

// An image of the pixels given row by row.
QImage imageOf(int width, const QList<QRgb>& pixels)
{
    // The list must hold whole rows: the height is a whole-number division, so left-over pixels
    // would fall outside the image.
    QImage image(width, int(pixels.size()) / width, QImage::Format_ARGB32);
    for (int i = 0; i < pixels.size(); ++i)
        image.setPixel(i % width, i / width, pixels[i]);
    return image;
}

// The test's own sRGB, from IEC 61966-2-1.
double linear(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Takes light from 0 to 1 and rounds to the nearest step: 0.5 gives 188, where averaging the
// stored bytes of black and white would give about 128.
int encoded(double l)
{
    const double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return int(std::lround(v * 255));
}

} // namespace

void TestPickArea::sidesStepAndStopAtTheEnds_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("expected");
    QTest::newRow("1 up") << 1 << 1 << 3;
    // One step goes from 9 to 15, so steps follow the list of sides and not a fixed increment.
    QTest::newRow("9 up: 15") << 9 << 1 << 15;
    QTest::newRow("15 up stays") << 15 << 1 << 15;
    QTest::newRow("1 down stays") << 1 << -1 << 1;
    QTest::newRow("7 two down") << 7 << -2 << 3;
    QTest::newRow("1 ten up") << 1 << 10 << 15;
    QTest::newRow("no side of the list: the default") << 4 << 0 << 1;
    // The replacement comes before the step: -3 becomes 1, and one up from there is 3.
    QTest::newRow("negative: the default, then up") << -3 << 1 << 3;
}

void TestPickArea::sidesStepAndStopAtTheEnds()
{
    QFETCH(int, side);
    QFETCH(int, steps);
    QFETCH(int, expected);
    QCOMPARE(area::stepSide(side, steps), expected);
}

void TestPickArea::meanIsTakenInLinearLight_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QRgb>>("pixels");
    QTest::addColumn<std::optional<QRgb>>("expected");
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const int half = encoded(0.5);
    QTest::newRow("one pixel") << 1 << QList<QRgb>{qRgb(0x12, 0x34, 0x56)}
                               << std::optional<QRgb>(qRgb(0x12, 0x34, 0x56));
    QTest::newRow("black and white: not 128")
        << 2 << QList<QRgb>{black, white} << std::optional<QRgb>(qRgb(half, half, half));
    QTest::newRow("channels apart") << 2 << QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255)}
                                    << std::optional<QRgb>(qRgb(half, 0, half));
    // Pixels with alpha 0 must leave the divisor too; counted as black, they would cut the light
    // to a third.
    QTest::newRow("off the screen does not count")
        << 3 << QList<QRgb>{kOff, qRgb(10, 20, 30), kOff} << std::optional<QRgb>(qRgb(10, 20, 30));
    QTest::newRow("nothing on a screen") << 2 << QList<QRgb>{kOff, kOff} << std::optional<QRgb>();
    const int third = encoded(1.0 / 3);
    // Divided by the three pixels that count, the light is 1/3 and encodes to 156; dividing by
    // four would give a darker grey.
    QTest::newRow("one white of three, a fourth off")
        << 2 << QList<QRgb>{black, white, black, kOff} << std::optional<QRgb>(qRgb(third, third, third));
    QList<QRgb> checker;
    for (int i = 0; i < 25; ++i)
        checker << ((i % 2) ? white : black);
    // Odd indexes are white, so 12 of the 25 pixels are, and the corners 0, 4, 20 and 24 are
    // black.
    const int twelve = encoded(12.0 / 25);
    QTest::newRow("5x5 checkerboard, black corners")
        << 5 << checker << std::optional<QRgb>(qRgb(twelve, twelve, twelve));
    const int mixed = encoded((linear(0x20) + linear(0x80) + linear(0xf0)) / 3);
    QTest::newRow("three greys") << 3
                                 << QList<QRgb>{qRgb(0x20, 0x20, 0x20), qRgb(0x80, 0x80, 0x80), qRgb(0xf0, 0xf0, 0xf0)}
                                 << std::optional<QRgb>(qRgb(mixed, mixed, mixed));
}

void TestPickArea::meanIsTakenInLinearLight()
{
    QFETCH(int, width);
    QFETCH(QList<QRgb>, pixels);
    QFETCH(std::optional<QRgb>, expected);
    const std::optional<QRgb> mean = linearMean(imageOf(width, pixels));
    // This comes first because a failed QCOMPARE leaves the function, so the mean is never
    // dereferenced when it is empty.
    QCOMPARE(mean.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(QString::number(*mean & 0xFFFFFF, 16), QString::number(*expected & 0xFFFFFF, 16));
}

// Undoing the transfer and doing it again must give back every 8-bit value.
void TestPickArea::everyGreyIsItsOwnMean()
{
    for (int c = 0; c < 256; ++c) {
        QImage image(3, 3, QImage::Format_RGB32);
        image.fill(qRgb(c, c, c));
        // A missing mean reads as black here, which would pass for c = 0 but fail from c = 1 on.
        QCOMPARE(linearMean(image).value_or(0) & 0xFFFFFF, qRgb(c, c, c) & 0xFFFFFF);
    }
}

void TestPickArea::squareOfTheLoupeAreaIsCentred_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("square");
    QTest::newRow("1") << 1 << QRect(95, 45, 11, 11) << QRect(100, 50, 1, 1);
    QTest::newRow("5") << 5 << QRect(95, 45, 11, 11) << QRect(98, 48, 5, 5);
    QTest::newRow("9") << 9 << QRect(95, 45, 11, 11) << QRect(96, 46, 9, 9);
    // The area is 11 wide up to side 9, which leaves one pixel on each side; side 15 needs 17,
    // starting at 100 - 8 = 92.
    QTest::newRow("15: a wider area") << 15 << QRect(92, 42, 17, 17) << QRect(93, 43, 15, 15);
}

void TestPickArea::squareOfTheLoupeAreaIsCentred()
{
    QFETCH(int, side);
    QFETCH(QRect, area);
    QFETCH(QRect, square);
    const QPoint hotSpot(100, 50);
    QCOMPARE(loupeArea(hotSpot, side), area);
    QCOMPARE(area::square(hotSpot, side), square);
    QVERIFY(area.contains(square.adjusted(-1, -1, 1, 1)));
    // The colour is the square's alone: white inside it, black around.
    QImage pixels(area.size(), QImage::Format_ARGB32);
    pixels.fill(Qt::black);
    // The shift turns screen coordinates into image ones: for side 5 the square starts at 98 - 95
    // = 3. The temporary painter ends with this statement, before the image is sampled.
    QPainter(&pixels).fillRect(square.translated(-area.topLeft()), Qt::white);
    QCOMPARE(sampledColor(pixels, side).value_or(0) & 0xFFFFFF, 0xFFFFFFu);
}

void TestPickArea::loupeOutlinesTheSquare_data()
{
    QTest::addColumn<int>("side");
    for (int side : area::kSides)
        QTest::addRow("%d", side) << side;
}

// Over a grey area the outline is the only black but the loupe's own frame:
// it runs just outside the square's cells.
void TestPickArea::loupeOutlinesTheSquare()
{
    QFETCH(int, side);
    const QRect area = loupeArea(QPoint(), side);
    QImage pixels(area.size(), QImage::Format_ARGB32);
    pixels.fill(qRgb(200, 200, 200));
    QImage drawn(loupeSize(), QImage::Format_RGB32);
    // Red is neither the outline's colour nor the area's, so a spot left undrawn cannot pass for
    // either.
    drawn.fill(Qt::red);
    {
        QPainter painter(&drawn);
        drawLoupe(painter, pixels, qRgb(200, 200, 200), LoupeTexts(), side);
    }
    const int cells = area.width();
    const int side88 = (2 * loupe::kRadius + 1) * loupe::kZoom;
    // Left edge of a column of cells in the drawn loupe. Multiplying before dividing spreads the
    // rounding over the columns when the width is no multiple of the cell count.
    const auto edge = [&](int index) { return loupe::kFrame + index * side88 / cells; };
    // Cell indexes of the square, both ends included: side 5 in 11 cells gives 3 to 7, side 15 in
    // 17 cells gives 1 to 15.
    const int first = cells / 2 - side / 2;
    const int last = cells / 2 + side / 2;
    // Half-way down the square, clear of the outline's top and bottom lines; the same edges serve
    // for rows because area and square have equal sides.
    const int y = (edge(first) + edge(last + 1)) / 2;
    QCOMPARE(drawn.pixel(edge(first) - 1, y), qRgb(0, 0, 0));
    QCOMPARE(drawn.pixel(edge(last + 1), y), qRgb(0, 0, 0));
    // The square's own first and last pixel columns must stay grey, so the outline covers nothing
    // that is averaged.
    QCOMPARE(drawn.pixel(edge(first), y), qRgb(200, 200, 200));
    QCOMPARE(drawn.pixel(edge(last + 1) - 1, y), qRgb(200, 200, 200));
}

QTEST_MAIN(TestPickArea)
#include "tst_pickarea.moc"
