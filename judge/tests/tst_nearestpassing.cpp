#include "judge/NearestPassing.h"
#include "judge/OklabOf.h"
#include "mixer/ColorSpaces.h"

#include <QRandomGenerator>
#include <QTest>

using huemix::ContrastLevel;

Q_DECLARE_METATYPE(ContrastLevel)

// The nearest passing colour: the published greys on white, and over a
// sample of colours, backgrounds and levels, the proof against every
// lightness of the same hue and chroma.
class TestNearestPassing final : public QObject {
    Q_OBJECT
private slots:
    void knownFixes_data();
    void knownFixes();
    void passesAndNothingNearerPasses();
};

namespace {

huemix::Color rgb(uint hex) { return huemix::Color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

QString codeText(std::optional<huemix::Color> color)
{
    if (!color)
        return QStringLiteral("none");
    return huemix::formatColorCode(*color, huemix::CodeStyle::Lower);
}

double distance(huemix::Color a, huemix::Color b) { return huemix::deltaEOK(huemix::oklabOf(a), huemix::oklabOf(b)); }

constexpr int kScanSteps = 1000;

// Every lightness of the colour's hue and chroma, in steps of 1/kScanSteps:
// the nearest that passes, or none.
std::optional<huemix::Color> nearestByScan(huemix::Color color, huemix::Color background, ContrastLevel level)
{
    std::optional<huemix::Color> best;
    for (int step = 0; step <= kScanSteps; ++step) {
        const huemix::Color candidate = huemix::atLightness(color, double(step) / kScanSteps);
        if (!huemix::passes(huemix::contrastRatio(candidate, background), level))
            continue;
        if (!best || distance(candidate, color) < distance(*best, color))
            best = candidate;
    }
    return best;
}

} // namespace

void TestNearestPassing::knownFixes_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<uint>("background");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<QString>("fix");
    QTest::newRow("white on white, AA") << 0xFFFFFFu << 0xFFFFFFu << ContrastLevel::AaNormal
                                        << QStringLiteral("#767676");
    QTest::newRow("#777777 on white, AA")
        << 0x777777u << 0xFFFFFFu << ContrastLevel::AaNormal << QStringLiteral("#767676");
    QTest::newRow("#767676 passes as it is")
        << 0x767676u << 0xFFFFFFu << ContrastLevel::AaNormal << QStringLiteral("#767676");
    QTest::newRow("white on white, AAA") << 0xFFFFFFu << 0xFFFFFFu << ContrastLevel::AaaNormal
                                         << QStringLiteral("#595959");
    QTest::newRow("white on white, AA large")
        << 0xFFFFFFu << 0xFFFFFFu << ContrastLevel::AaLarge << QStringLiteral("#949494");
    QTest::newRow("black on black, AA: lighter")
        << 0x000000u << 0x000000u << ContrastLevel::AaNormal << QStringLiteral("#757575");
    // Neither black (4.68:1) nor white (4.48:1) reaches 7 on #777777.
    QTest::newRow("none on #777777, AAA")
        << 0x3399FFu << 0x777777u << ContrastLevel::AaaNormal << QStringLiteral("none");
}

void TestNearestPassing::knownFixes()
{
    QFETCH(uint, color);
    QFETCH(uint, background);
    QFETCH(ContrastLevel, level);
    QTEST(codeText(huemix::nearestPassing(rgb(color), rgb(background), level)), "fix");
}

// It passes, and no lightness of the same hue and chroma nearer to the
// colour passes; where it finds none, none passes.
void TestNearestPassing::passesAndNothingNearerPasses()
{
    QRandomGenerator random(20);
    const uint backgrounds[] = {0xFFFFFF, 0x000000, 0x777777, 0x3399FF, 0xFFFF00};
    for (int i = 0; i < 40; ++i) {
        const huemix::Color color(random.bounded(0x1000000));
        for (const uint background : backgrounds) {
            for (const ContrastLevel level : huemix::kContrastLevels) {
                const std::optional<huemix::Color> fix = huemix::nearestPassing(color, rgb(background), level);
                const std::optional<huemix::Color> scanned = nearestByScan(color, rgb(background), level);
                const QString what = QStringLiteral("%1 on %2, level %3: %4, the scan %5")
                                         .arg(codeText(color), codeText(rgb(background)))
                                         .arg(int(level))
                                         .arg(codeText(fix), codeText(scanned));
                QVERIFY2(fix.has_value() == scanned.has_value(), qPrintable(what));
                if (!fix)
                    continue;
                QVERIFY2(huemix::passes(huemix::contrastRatio(*fix, rgb(background)), level), qPrintable(what));
                QVERIFY2(distance(*fix, color) <= distance(*scanned, color) + 1e-12, qPrintable(what));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestNearestPassing)
#include "tst_nearestpassing.moc"
