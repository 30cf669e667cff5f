#include "judge/ColorVision.h"
#include "judge/Contrast.h"

#include <QTest>

using huemix::ColorVision;

Q_DECLARE_METATYPE(ColorVision)

class TestColorVision final : public QObject {
    Q_OBJECT
private slots:
    void knownColors_data();
    void knownColors();
    void greysStayGrey_data();
    void greysStayGrey();
    void achromatopsiaKeepsLuminance();
};

namespace {

huemix::Color rgb(uint hex) { return huemix::Color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

uint hexOf(huemix::Color color) { return (uint(color.red()) << 16) | (uint(color.green()) << 8) | uint(color.blue()); }

} // namespace

// A primary in linear light is one column of the published matrix, so each
// row shows that column through sRGB's curve: protanopia's red is
// (0.152286, 0.114503, -0.003882), #6d5f00. Orange and #3399ff mix columns.
void TestColorVision::knownColors_data()
{
    QTest::addColumn<ColorVision>("vision");
    QTest::addColumn<uint>("color");
    QTest::addColumn<uint>("seen");
    QTest::newRow("protanopia red") << ColorVision::Protanopia << 0xFF0000u << 0x6D5F00u;
    QTest::newRow("protanopia green") << ColorVision::Protanopia << 0x00FF00u << 0xFFE500u;
    QTest::newRow("protanopia blue") << ColorVision::Protanopia << 0x0000FFu << 0x0059FFu;
    QTest::newRow("deuteranopia red") << ColorVision::Deuteranopia << 0xFF0000u << 0xA39000u;
    QTest::newRow("deuteranopia green") << ColorVision::Deuteranopia << 0x00FF00u << 0xEFD63Au;
    QTest::newRow("deuteranopia blue") << ColorVision::Deuteranopia << 0x0000FFu << 0x003DFBu;
    QTest::newRow("tritanopia red") << ColorVision::Tritanopia << 0xFF0000u << 0xFF000Fu;
    QTest::newRow("tritanopia green") << ColorVision::Tritanopia << 0x00FF00u << 0x00F7D9u;
    QTest::newRow("tritanopia blue") << ColorVision::Tritanopia << 0x0000FFu << 0x006B96u;
    QTest::newRow("protanopia orange") << ColorVision::Protanopia << 0xFF8000u << 0xA69100u;
    QTest::newRow("deuteranopia #3399ff") << ColorVision::Deuteranopia << 0x3399FFu << 0x448EFDu;
    QTest::newRow("tritanopia #3399ff") << ColorVision::Tritanopia << 0x3399FFu << 0x00B1C0u;
    QTest::newRow("achromatopsia red") << ColorVision::Achromatopsia << 0xFF0000u << 0x7F7F7Fu;
    QTest::newRow("achromatopsia green") << ColorVision::Achromatopsia << 0x00FF00u << 0xDCDCDCu;
    QTest::newRow("achromatopsia blue") << ColorVision::Achromatopsia << 0x0000FFu << 0x4C4C4Cu;
}

void TestColorVision::knownColors()
{
    QFETCH(ColorVision, vision);
    QFETCH(uint, color);
    QFETCH(uint, seen);
    QCOMPARE(hexOf(huemix::simulateColorVision(vision, rgb(color))), seen);
}

// Every row of each matrix sums to 1: white, black and the greys between are
// seen as they are, whatever the deficiency.
void TestColorVision::greysStayGrey_data()
{
    QTest::addColumn<ColorVision>("vision");
    for (const ColorVision vision : huemix::kColorVisions)
        QTest::newRow(qPrintable(QString::number(int(vision)))) << vision;
}

void TestColorVision::greysStayGrey()
{
    QFETCH(ColorVision, vision);
    for (int level = 0; level < 256; ++level) {
        const huemix::Color grey = huemix::Color(level, level, level);
        QCOMPARE(hexOf(huemix::simulateColorVision(vision, grey)), hexOf(grey));
    }
}

// The grey shown for a colour is, within one step of 8 bits, as light as the
// colour itself: it has no contrast against it.
void TestColorVision::achromatopsiaKeepsLuminance()
{
    for (int red = 0; red < 256; red += 15) {
        for (int green = 0; green < 256; green += 15) {
            for (int blue = 0; blue < 256; blue += 15) {
                const huemix::Color color = huemix::Color(red, green, blue);
                const huemix::Color grey = huemix::simulateColorVision(ColorVision::Achromatopsia, color);
                QVERIFY(huemix::contrastRatio(grey, color) < 1.02);
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestColorVision)
#include "tst_colorvision.moc"
