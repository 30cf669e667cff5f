#include "judge/Contrast.h"

#include <QTest>

using huemix::ContrastLevel;

class TestContrast final : public QObject {
    Q_OBJECT
private slots:
    void wcagRatio_data();
    void wcagRatio();
    void passMarks_data();
    void passMarks();
    void apcaReference_data();
    void apcaReference();
    void apcaText_data();
    void apcaText();
};

namespace {

huemix::Color rgb(uint hex) { return huemix::Color((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF); }

} // namespace

// Ratios as WCAG 2.x defines them; the first rows are the published greys on
// white, the last two the extremes of the scale.
void TestContrast::wcagRatio_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<uint>("background");
    QTest::addColumn<QString>("text");
    QTest::newRow("#767676 on white") << 0x767676u << 0xFFFFFFu << QStringLiteral("4.54:1");
    QTest::newRow("#777777 on white, 4.478 cut") << 0x777777u << 0xFFFFFFu << QStringLiteral("4.47:1");
    QTest::newRow("4.4998 never shown as 4.50") << 0xEA0003u << 0x000000u << QStringLiteral("4.49:1");
    QTest::newRow("4.499999 never shown as 4.50") << 0xA76744u << 0xFFFFFFu << QStringLiteral("4.49:1");
    QTest::newRow("#595959 on white") << 0x595959u << 0xFFFFFFu << QStringLiteral("7.00:1");
    QTest::newRow("#949494 on white") << 0x949494u << 0xFFFFFFu << QStringLiteral("3.03:1");
    QTest::newRow("either way round") << 0xFFFFFFu << 0x767676u << QStringLiteral("4.54:1");
    QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << QStringLiteral("21.00:1");
    QTest::newRow("itself") << 0x3399FFu << 0x3399FFu << QStringLiteral("1.00:1");
}

void TestContrast::wcagRatio()
{
    QFETCH(uint, color);
    QFETCH(uint, background);
    QFETCH(QString, text);
    QCOMPARE(huemix::formatContrastRatio(huemix::contrastRatio(rgb(color), rgb(background))), text);
}

// Each mark on the ratio itself: the rows just below a threshold show the
// ratio cut below it, and fail.
void TestContrast::passMarks_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("aaNormal");
    QTest::addColumn<bool>("aaLarge");
    QTest::addColumn<bool>("aaaNormal");
    QTest::addColumn<bool>("aaaLarge");
    QTest::newRow("#767676 passes AA") << 0x767676u << QStringLiteral("4.54:1") << true << true << false << true;
    QTest::newRow("#777777 fails AA") << 0x777777u << QStringLiteral("4.47:1") << false << true << false << false;
    QTest::newRow("just under 4.5") << 0xA76744u << QStringLiteral("4.49:1") << false << true << false << false;
    QTest::newRow("just under 3") << 0xB178FFu << QStringLiteral("2.99:1") << false << false << false << false;
    QTest::newRow("just under 7") << 0x8C03CCu << QStringLiteral("6.99:1") << true << true << false << true;
    QTest::newRow("#595959 passes AAA") << 0x595959u << QStringLiteral("7.00:1") << true << true << true << true;
    QTest::newRow("white fails all") << 0xFFFFFFu << QStringLiteral("1.00:1") << false << false << false << false;
}

void TestContrast::passMarks()
{
    QFETCH(uint, color);
    QFETCH(QString, shown);
    const double ratio = huemix::contrastRatio(rgb(color), rgb(0xFFFFFF));
    QCOMPARE(huemix::formatContrastRatio(ratio), shown);
    QTEST(huemix::passes(ratio, ContrastLevel::AaNormal), "aaNormal");
    QTEST(huemix::passes(ratio, ContrastLevel::AaLarge), "aaLarge");
    QTEST(huemix::passes(ratio, ContrastLevel::AaaNormal), "aaaNormal");
    QTEST(huemix::passes(ratio, ContrastLevel::AaaLarge), "aaaLarge");
}

// The reference implementation's own test values (apca-w3, test/index.js):
// text colour first, then the background.
void TestContrast::apcaReference_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<double>("lc");
    QTest::newRow("#888 on #fff") << 0x888888u << 0xFFFFFFu << 63.056469930209424;
    QTest::newRow("#fff on #888") << 0xFFFFFFu << 0x888888u << -68.54146436644962;
    QTest::newRow("#000 on #aaa") << 0x000000u << 0xAAAAAAu << 58.146262578561334;
    QTest::newRow("#aaa on #000") << 0xAAAAAAu << 0x000000u << -56.24113336839742;
    QTest::newRow("#123 on #def") << 0x112233u << 0xDDEEFFu << 91.66830811481631;
    QTest::newRow("#def on #123") << 0xDDEEFFu << 0x112233u << -93.06770049484275;
    QTest::newRow("#123 on #444") << 0x112233u << 0x444444u << 8.32326136957393;
    QTest::newRow("#444 on #123") << 0x444444u << 0x112233u << -7.526878460278154;
}

void TestContrast::apcaReference()
{
    QFETCH(uint, text);
    QFETCH(uint, background);
    QFETCH(double, lc);
    const double computed = huemix::apcaContrast(rgb(text), rgb(background));
    QVERIFY2(qAbs(computed - lc) < 1e-9, qPrintable(QString::number(computed, 'g', 17)));
}

void TestContrast::apcaText_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dark on light") << 0x888888u << 0xFFFFFFu << QStringLiteral("Lc 63.1");
    QTest::newRow("light on dark, negative") << 0xFFFFFFu << 0x888888u << QStringLiteral("Lc -68.5");
    QTest::newRow("too close, no sign") << 0x777777u << 0x787878u << QStringLiteral("Lc 0.0");
    QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << QStringLiteral("Lc 106.0");
}

void TestContrast::apcaText()
{
    QFETCH(uint, text);
    QFETCH(uint, background);
    QTEST(huemix::formatLightnessContrast(huemix::apcaContrast(rgb(text), rgb(background))), "shown");
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
