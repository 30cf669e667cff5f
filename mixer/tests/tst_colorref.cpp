#include "mixer/ColorRef.h"

#include <QTest>

class TestColorRef final : public QObject {
    Q_OBJECT
private slots:
    void packs_data();
    void packs();
    void unpacksOnlyTheLowThreeBytes_data();
    void unpacksOnlyTheLowThreeBytes();
    void colorCode_data();
    void colorCode();
    void defaultRamp_data();
    void defaultRamp();
};

void TestColorRef::packs_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<uint>("packed");
    QTest::newRow("white") << 255 << 255 << 255 << 16777215u;
    QTest::newRow("red") << 255 << 0 << 0 << 255u;
    QTest::newRow("green") << 0 << 255 << 0 << 65280u;
    QTest::newRow("blue") << 0 << 0 << 255 << 16711680u;
    QTest::newRow("18 52 86") << 18 << 52 << 86 << 5649426u;
    QTest::newRow("high bits dropped") << 0x1FF << 0x100 << 0x2FF << 0xFF00FFu;
}

void TestColorRef::packs()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(uint, packed);
    QCOMPARE(huemix::Color(red, green, blue).packed(), packed);
    QVERIFY(huemix::Color(red, green, blue) == huemix::Color(packed));
}

void TestColorRef::unpacksOnlyTheLowThreeBytes_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("18 52 86") << 5649426u << 18 << 52 << 86;
    QTest::newRow("bit 24 set") << 16777216u << 0 << 0 << 0;
    QTest::newRow("minus one") << 0xFFFFFFFFu << 255 << 255 << 255;
    QTest::newRow("top bit only") << 0x80000000u << 0 << 0 << 0;
}

void TestColorRef::unpacksOnlyTheLowThreeBytes()
{
    QFETCH(uint, value);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    const huemix::Color color(value);
    QCOMPARE(color.red(), red);
    QCOMPARE(color.green(), green);
    QCOMPARE(color.blue(), blue);
    // What a cell stores survives untouched; only the colour alone drops the top byte.
    QCOMPARE(color.packed(), value);
    QVERIFY(color != color.rgb() || value <= 0xFFFFFFu);
    QCOMPARE(color.rgb(), huemix::Color(red, green, blue));
}

void TestColorRef::colorCode_data()
{
    QTest::addColumn<int>("codeStyle");
    QTest::addColumn<int>("red");
    QTest::addColumn<QString>("code");
    QTest::newRow("upper") << 1 << 255 << "#FF8000";
    QTest::newRow("lower") << 0 << 255 << "#ff8000";
    QTest::newRow("any other value is lower") << 2 << 255 << "#ff8000";
    QTest::newRow("a negative value is lower") << -1 << 255 << "#ff8000";
    QTest::newRow("zero keeps two digits") << 1 << 0 << "#008000";
}

void TestColorRef::colorCode()
{
    QFETCH(int, codeStyle);
    QFETCH(int, red);
    QFETCH(QString, code);
    QCOMPARE(huemix::formatColorCode(huemix::Color(red, 128, 0), huemix::codeStyleOf(codeStyle)), code);
}

void TestColorRef::defaultRamp_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("value");
    QTest::newRow("0") << 0 << 16711680u;
    QTest::newRow("1") << 1 << 16714764u;
    QTest::newRow("2") << 2 << 16717848u;
    QTest::newRow("10") << 10 << 16742520u;
    QTest::newRow("18") << 18 << 16767192u;
    QTest::newRow("19") << 19 << 16770276u;
    QTest::newRow("20 repeats 0") << 20 << 16711680u;
    QTest::newRow("39 repeats 19") << 39 << 16770276u;
}

void TestColorRef::defaultRamp()
{
    QFETCH(int, index);
    QFETCH(uint, value);
    QCOMPARE(huemix::defaultPaletteEntry(index).packed(), value);
}

QTEST_GUILESS_MAIN(TestColorRef)
#include "tst_colorref.moc"
