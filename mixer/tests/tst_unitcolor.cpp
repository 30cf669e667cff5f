#include "mixer/UnitColor.h"

#include <QTest>

#include <limits>

class TestUnitColor final : public QObject {
    Q_OBJECT
private slots:
    void packs_data();
    void packs();
};

void TestUnitColor::packs_data()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("black") << 0.0 << 0.0 << 0.0 << 0 << 0 << 0;
    QTest::newRow("white") << 1.0 << 1.0 << 1.0 << 255 << 255 << 255;
    QTest::newRow("channels stay apart") << 1.0 << 0.0 << 0.2 << 255 << 0 << 51;
    // Channels of 8 bits, divided by 255.
    QTest::newRow("51 153 255") << 51 / 255.0 << 153 / 255.0 << 1.0 << 51 << 153 << 255;
    QTest::newRow("half rounds up") << 0.5 << 0.5 << 0.5 << 128 << 128 << 128;
    QTest::newRow("just below half a step") << 0.4979 << 0.0019 << 0.998 << 127 << 0 << 254;
    QTest::newRow("below 0 and above 1") << -0.5 << 1.5 << -1e300 << 0 << 255 << 0;
    QTest::newRow("not a number") << nan << 0.5 << nan << 0 << 128 << 0;
    QTest::newRow("infinities") << infinity << -infinity << 0.0 << 255 << 0 << 0;
}

void TestUnitColor::packs()
{
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(huemix::packUnitColor(red, green, blue), huemix::Color(r, g, b));
}

QTEST_GUILESS_MAIN(TestUnitColor)
#include "tst_unitcolor.moc"
