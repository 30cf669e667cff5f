// The %{NAME} and %{NAME:FORMAT} tokens: every channel and every part of a
// format on colours whose values are known, and the texts that look like a
// token but are none, which stay as they are.
#include "copystr/CopyString.h"
#include "copystr/TemplateChannels.h"
#include "copystr/TokenText.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

class TestTemplateTokens final : public QObject {
    Q_OBJECT
private slots:
    void expands_data();
    void expands();
    void rounds_data();
    void rounds();
    void namesEveryChannel();
    void roundsExactValues_data();
    void roundsExactValues();
};

namespace {

// A channel's exact value for an 8-bit colour, as a fraction.
struct Exact {
    std::int64_t num;
    std::int64_t den;
};

// CSS Color 4's hue, HSL, HSV, HWB and CMYK written with integers alone.
Exact hueOf(int r, int g, int b)
{
    const int max = std::max({r, g, b});
    const int d = max - std::min({r, g, b});
    if (d == 0)
        return {0, 1};
    if (max == r)
        return {60 * (g - b) + (g < b ? 360 * d : 0), d};
    if (max == g)
        return {60 * (b - r) + 120 * d, d};
    return {60 * (r - g) + 240 * d, d};
}

Exact exactValue(const QByteArray& name, int r, int g, int b)
{
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int d = max - min;
    if (name.endsWith(".h"))
        return hueOf(r, g, b);
    if (name == "hsl.s")
        return d == 0 ? Exact{0, 1} : Exact{100 * d, 255 - std::abs(max + min - 255)};
    if (name == "hsl.l")
        return {100 * (max + min), 510};
    if (name == "hsv.s")
        return max == 0 ? Exact{0, 1} : Exact{100 * d, max};
    if (name == "hsv.v")
        return {100 * max, 255};
    if (name == "hwb.w")
        return {100 * min, 255};
    if (name == "hwb.b" || name == "cmyk.k")
        return {100 * (255 - max), 255};
    if (name == "cmyk.c")
        return max == 0 ? Exact{0, 1} : Exact{100 * (max - r), max};
    return {r, 255}; // rgb.r as a fraction
}

// Half away from zero, for the values here, which are never negative.
std::int64_t roundedUnits(const Exact& value, int decimals)
{
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    return (2 * value.num * unit + value.den) / (2 * value.den);
}

} // namespace

void TestTemplateTokens::expands_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QByteArray>("expected");

    const struct {
        const char* name;
        const char* tmpl;
        int red, green, blue;
        const char* expected;
    } rows[] = {
        // 51 153 255 is hsl(210 100% 60%), hsv 210 80 100, hwb(210 20% 0%), cmyk 80 40 0 0.
        {"rgb", "%{rgb.r} %{rgb.g} %{rgb.b}", 51, 153, 255, "51 153 255"},
        {"hsl of the example", "hsl(%{hsl.h}, %{hsl.s}%, %{hsl.l}%)", 51, 153, 255, "hsl(210, 100%, 60%)"},
        {"hsv", "%{hsv.h} %{hsv.s} %{hsv.v}", 51, 153, 255, "210 80 100"},
        {"hwb", "%{hwb.h} %{hwb.w} %{hwb.b}", 51, 153, 255, "210 20 0"},
        {"cmyk", "%{cmyk.c} %{cmyk.m} %{cmyk.y} %{cmyk.k}", 51, 153, 255, "80 40 0 0"},
        {"fractions of the example", "%{rgb.r:u} %{rgb.g:u} %{rgb.b:u}", 51, 153, 255, "0.200 0.600 1.000"},
        {"zero-padded of the example", "%{rgb.r:03}", 51, 153, 255, "051"},
        // #008000 as CSS Color 4's examples give it: lab(46.2775 -47.5621 48.5837),
        // lch(46.2775 67.9892 134.3912), oklab(0.51975 -0.1403 0.10768),
        // oklch(0.51975 0.17686 142.495), hwb(120 0% 49.8039%).
        {"lab", "%{lab.l:.1} %{lab.a:.1} %{lab.b:.1}", 0, 128, 0, "46.3 -47.6 48.6"},
        {"lch", "%{lch.l:.1} %{lch.c:.1} %{lch.h:.1}", 0, 128, 0, "46.3 68.0 134.4"},
        {"oklab", "%{oklab.l:.4} %{oklab.a:.4} %{oklab.b:.4}", 0, 128, 0, "0.5198 -0.1403 0.1077"},
        {"oklch", "%{oklch.l:.4} %{oklch.c:.4} %{oklch.h:.1}", 0, 128, 0, "0.5198 0.1769 142.5"},
        {"oklab's default three decimals", "%{oklab.l} %{oklab.a} %{oklab.b}", 0, 128, 0, "0.520 -0.140 0.108"},
        {"oklch's hue has none", "%{oklch.l} %{oklch.c} %{oklch.h}", 0, 128, 0, "0.520 0.177 142"},
        {"lab's default none", "%{lab.l} %{lab.a} %{lab.b} %{lch.c} %{lch.h}", 0, 128, 0, "46 -48 49 68 134"},
        {"hwb of green", "%{hwb.h} %{hwb.w} %{hwb.b:.4}", 0, 128, 0, "120 0 49.8039"},

        {"white", "%{lab.l} %{lab.a} %{lab.b} %{oklch.l} %{oklch.c} %{hsl.s} %{cmyk.k}", 255, 255, 255,
         "100 0 0 1.000 0.000 0 0"},
        {"black", "%{cmyk.c} %{cmyk.m} %{cmyk.y} %{cmyk.k} %{hsv.s} %{lab.l} %{oklab.l}", 0, 0, 0,
         "0 0 0 100 0 0 0.000"},
        {"the hue of a grey is 0", "%{hsl.h} %{hsv.h} %{hwb.h} %{lch.h} %{oklch.h:.3}", 128, 128, 128, "0 0 0 0 0.000"},
        {"a rounded zero has no minus sign", "%{lab.a:.3} %{lab.b:.3} %{oklab.a:.6}", 128, 128, 128,
         "0.000 0.000 0.000000"},
        {"hue as a fraction of the turn", "%{hsl.h:u}", 51, 153, 255, "0.583"},
        {"lab.a as a fraction of 125", "%{lab.a:.2u}", 0, 128, 0, "-0.38"},
        {"oklch.c as a fraction of 0.4", "%{oklch.c:u}", 0, 128, 0, "0.442"},

        {"width pads with blanks", "[%{rgb.r:5}]", 51, 153, 255, "[   51]"},
        {"a 0 pads with zeros", "[%{rgb.r:05}]", 51, 153, 255, "[00051]"},
        {"zeros after the sign", "[%{lab.a:07.1}]", 0, 128, 0, "[-0047.6]"},
        {"blanks before the sign", "[%{lab.a:7.1}]", 0, 128, 0, "[  -47.6]"},
        {"width shorter than the text", "[%{rgb.b:1}]", 51, 153, 255, "[255]"},
        {"zero with no width", "[%{rgb.r:0}]", 51, 153, 255, "[51]"},
        {"two-digit width", "[%{rgb.r:012}]", 51, 153, 255, "[000000000051]"},
        {"precision", "%{rgb.r:.2} %{hsl.h:.6}", 51, 153, 255, "51.00 210.000000"},
        {"precision 0 of a fraction", "%{rgb.r:.0u} %{rgb.b:.0u}", 51, 153, 255, "0 1"},
        {"hex lower and upper", "%{rgb.r:x}%{rgb.g:x}%{rgb.b:X}", 51, 153, 255, "3399FF"},
        {"hex padded", "%{rgb.r:04x}|%{rgb.g:4X}", 51, 153, 255, "0033|  99"},
        {"explicit d", "%{rgb.r:d} %{hsl.l:3d}", 51, 153, 255, "51  60"},
        {"empty format", "%{rgb.r:}", 51, 153, 255, "51"},
        {"halves away from zero", "%{hsl.l:.0u} %{hsl.l:.0u}", 255, 0, 0, "1 1"},
        {"beside the letter tokens", "#%r%g%b = %{rgb.r},$g,%{rgb.b:X}", 51, 153, 255, "#3399ff = 51,153,FF"},
        {"twice the same", "%{hsl.h}/%{hsl.h}", 51, 153, 255, "210/210"},
        {"right after a sign", "%%{rgb.r} $%{rgb.g}", 51, 153, 255, "%51 $153"},
        {"a brace after a token", "%{rgb.r}}", 51, 153, 255, "51}"},
        {"Japanese around", "色は%{hsl.h}度", 51, 153, 255, "色は210度"},

        {"%{ alone", "%{", 51, 153, 255, "%{"},
        {"unknown name", "%{x}", 51, 153, 255, "%{x}"},
        {"unclosed", "%{rgb.r", 51, 153, 255, "%{rgb.r"},
        {"name in capitals", "%{RGB.R}", 51, 153, 255, "%{RGB.R}"},
        {"blank inside", "%{ rgb.r} %{rgb.r }", 51, 153, 255, "%{ rgb.r} %{rgb.r }"},
        {"precision 7", "%{rgb.r:.7}", 51, 153, 255, "%{rgb.r:.7}"},
        {"three-digit width", "%{rgb.r:100}", 51, 153, 255, "%{rgb.r:100}"},
        {"hex of a hue", "%{hsl.h:x}", 51, 153, 255, "%{hsl.h:x}"},
        {"hex with a precision", "%{rgb.r:.1x}", 51, 153, 255, "%{rgb.r:.1x}"},
        {"point without a precision", "%{rgb.r:3.}", 51, 153, 255, "%{rgb.r:3.}"},
        {"type before the width", "%{rgb.r:u3}", 51, 153, 255, "%{rgb.r:u3}"},
        {"a sign in the format", "%{rgb.r:-3}", 51, 153, 255, "%{rgb.r:-3}"},
        {"unknown type", "%{rgb.r:f}", 51, 153, 255, "%{rgb.r:f}"},
        {"two colons", "%{rgb.r::}", 51, 153, 255, "%{rgb.r::}"},
        {"a letter token inside", "%{%r}", 51, 153, 255, "%{33}"},
        {"nested braces", "%{%{rgb.r}}", 51, 153, 255, "%{51}"},
        {"far too long", "%{rgb.r:00000000000000000000000000}", 51, 153, 255, "%{rgb.r:00000000000000000000000000}"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QByteArray(row.tmpl) << row.red << row.green << row.blue << QByteArray(row.expected);

    // Width 99 at most, however many tokens: the text stays bounded.
    QTest::newRow("200 tokens of width 99")
        << QByteArray("%{rgb.r:99}").repeated(200) << 51 << 153 << 255 << (QByteArray(97, ' ') + "51").repeated(200);
}

void TestTemplateTokens::expands()
{
    QFETCH(QByteArray, tmpl);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QByteArray, expected);
    // The bytes as written: the expansion keeps UTF-8 text byte for byte.
    QCOMPARE(huemix::expandCopyString(QString::fromUtf8(tmpl), huemix::Color(red, green, blue)).toUtf8(), expected);
}

void TestTemplateTokens::rounds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("half up") << 2.5 << QByteArray() << QByteArray("3");
    QTest::newRow("half of a negative down") << -2.5 << QByteArray() << QByteArray("-3");
    QTest::newRow("just below half") << 2.4999 << QByteArray() << QByteArray("2");
    QTest::newRow("negative that rounds to zero") << -0.4 << QByteArray() << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray(".2") << QByteArray("0.00");
    QTest::newRow("decimal half a conversion left short") << 0.1249999999999 << QByteArray(".2") << QByteArray("0.13");
    QTest::newRow("six decimals") << -12.3456785 << QByteArray(".6") << QByteArray("-12.345679");
    QTest::newRow("zero-padded negative") << -3.0 << QByteArray("04") << QByteArray("-003");
}

// Rounding on its own, on a signed channel (lab.a).
void TestTemplateTokens::rounds()
{
    QFETCH(double, value);
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, expected);
    const int labA = *huemix::templateChannelNamed("lab.a");
    const std::optional<huemix::TokenFormat> parsed = huemix::parseTokenFormat(format, labA);
    QVERIFY(parsed);
    QByteArray text;
    huemix::appendTokenText(text, huemix::tokenUnits(value, *parsed), *parsed);
    QCOMPARE(text, expected);
}

// Every name of the table is a token, in every model.
void TestTemplateTokens::namesEveryChannel()
{
    const char* names[] = {"rgb.r",  "rgb.g",   "rgb.b",   "hsl.h",   "hsl.s",   "hsl.l",   "hsv.h",
                           "hsv.s",  "hsv.v",   "hwb.h",   "hwb.w",   "hwb.b",   "cmyk.c",  "cmyk.m",
                           "cmyk.y", "cmyk.k",  "lab.l",   "lab.a",   "lab.b",   "lch.l",   "lch.c",
                           "lch.h",  "oklab.l", "oklab.a", "oklab.b", "oklch.l", "oklch.c", "oklch.h"};
    QCOMPARE(std::size(names), static_cast<std::size_t>(huemix::kTemplateChannels));
    for (const char* name : names) {
        const QString tmpl = QStringLiteral("%{") + QString::fromLatin1(name) + QStringLiteral("}");
        QVERIFY2(huemix::expandCopyString(tmpl, huemix::Color(51, 153, 255)) != tmpl, name);
    }
}

void TestTemplateTokens::roundsExactValues_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("format"); // without its precision
    for (const char* name :
         {"hsl.h", "hsl.s", "hsl.l", "hsv.h", "hsv.s", "hsv.v", "hwb.w", "hwb.b", "cmyk.c", "cmyk.k"})
        QTest::newRow(name) << QByteArray(name) << QByteArray();
    QTest::newRow("rgb.r fraction") << QByteArray("rgb.r") << QByteArray("u");
}

// The rational channels of a sample of every colour at every precision,
// against their values worked out with integers: #ff000b's hue at five
// decimals is 357.41176, not 357.41177.
void TestTemplateTokens::roundsExactValues()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, format);
    const int channel = *huemix::templateChannelNamed(name);
    for (int decimals = 0; decimals <= huemix::kMaxTokenPrecision; ++decimals) {
        const auto parsed = huemix::parseTokenFormat("." + QByteArray::number(decimals) + format, channel);
        QVERIFY(parsed);
        for (int code = 0; code < 0x1000000; code += 97) {
            const int r = code >> 16, g = (code >> 8) & 0xFF, b = code & 0xFF;
            huemix::ChannelValues values(r, g, b);
            const std::int64_t units = huemix::tokenUnits(values.value(channel), *parsed);
            const std::int64_t exact = roundedUnits(exactValue(name, r, g, b), decimals);
            if (units != exact)
                QFAIL(qPrintable(QStringLiteral("%1 of #%2 at %3 decimals: %4 units, exactly %5")
                                     .arg(QString::fromLatin1(name))
                                     .arg(code, 6, 16, QLatin1Char('0'))
                                     .arg(decimals)
                                     .arg(units)
                                     .arg(exact)));
        }
    }
    QCOMPARE(huemix::expandCopyString(QStringLiteral("%{hsl.h:.5}"), huemix::Color(0xff, 0x00, 0x0b)),
             QStringLiteral("357.41176"));
}

QTEST_APPLESS_MAIN(TestTemplateTokens)
#include "tst_templatetokens.moc"
