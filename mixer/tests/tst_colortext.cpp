#include "ShownColor.h"
#include "mixer/ColorNames.h"
#include "mixer/ColorText.h"

#include <QColor>
#include <QTest>

class TestColorText final : public QObject {
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void knowsQtsColorNames();
    void listsEveryNameOnce();
};

void TestColorText::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const struct {
        const char* name;
        const char* text;
        const char* expected;
    } rows[] = {
        {"#rrggbb", "#3399ff", "#3399ff"},
        {"#RRGGBB", "#3399FF", "#3399ff"},
        {"#rgb doubles each digit", "#39f", "#3399ff"},
        {"#RGB", "#39F", "#3399ff"},
        {"rrggbb", "3399ff", "#3399ff"},
        {"six digits are hex, not decimal", "123456", "#123456"},
        {"six letters that are hex", "abcdef", "#abcdef"},
        {"0x", "0x3399ff", "#3399ff"},
        {"0X upper", "0X3399FF", "#3399ff"},
        {"blanks around", " \t#3399ff\r\n", "#3399ff"},
        {"# five digits", "#3399f", "refused"},
        {"# seven digits", "#3399ff0", "refused"},
        {"# four digits: alpha dropped", "#39f8", "#3399ff"},
        {"# eight digits: alpha dropped", "#3399ff80", "#3399ff"},
        {"# nine digits", "#3399ff800", "refused"},
        {"# alpha not hex", "#3399ffg0", "refused"},
        {"# not hex", "#3399fg", "refused"},
        {"# alone", "#", "refused"},
        {"# then a blank", "# 3399ff", "refused"},
        {"# then a semicolon", "#3399ff;", "#3399ff"},
        {"# trailing junk", "#3399ff;x", "refused"},
        {"# twice", "#3399ff #3399ff", "refused"},
        {"0x three digits", "0x39f", "refused"},
        {"0x eight digits", "0x3399ff00", "refused"},
        {"0x four digits", "0x39f8", "refused"},
        {"0x alone", "0x", "refused"},
        {"five digits bare", "3399f", "refused"},
        {"three digits bare", "39f", "refused"},

        {"rgb()", "rgb(51, 153, 255)", "#3399ff"},
        {"rgb() tight", "rgb(51,153,255)", "#3399ff"},
        {"RGB() loose", "RGB(  51 , 153 ,\t255 )", "#3399ff"},
        {"rgb() leading zeros", "rgb(051, 0153, 255)", "#3399ff"},
        {"rgb() black", "rgb(0, 0, 0)", "#000000"},
        {"rgba() fraction alpha", "rgba(51, 153, 255, 0.5)", "#3399ff"},
        {"rgba() alpha without a whole part", "rgba(51, 153, 255, .5)", "#3399ff"},
        {"rgba() alpha 0-255", "rgba(51, 153, 255, 255)", "#3399ff"},
        {"rgba() alpha percentage", "RGBA(51,153,255,100%)", "#3399ff"},
        {"percentages", "rgb(20%, 60%, 100%)", "#3399ff"},
        {"percentage halves round up", "rgb(50%, 10%, 0%)", "#801a00"},
        {"percentage fractions", "rgb(49.9%, 0.2%, 0.19%)", "#7f0100"},
        {"percentage just below a half", "rgb(49.99999999%, 0%, 0%)", "#7f0000"},
        {"percentage just above a half", "rgb(10.00000001%, 0%, 0%)", "#1a0000"},
        {"percentage fraction alone", "rgb(100.0%, 0%, .5%)", "#ff0001"},
        {"percentages mixed with numbers", "rgb(100%, 153, 0%)", "refused"},
        {"rgb() 256 is clamped", "rgb(256, 0, 0)", "#ff0000"},
        {"rgb() negative is clamped", "rgb(-1, 0, 0)", "#000000"},
        {"rgb() 101% is clamped", "rgb(101%, 0%, 0%)", "#ff0000"},
        {"rgb() 100.1% is clamped", "rgb(100.1%, 0%, 0%)", "#ff0000"},
        {"rgb() fraction without %", "rgb(1.5, 0, 0)", "#020000"},
        {"rgb() point without digits", "rgb(1., 0, 0)", "refused"},
        {"rgb() double %", "rgb(50%%, 0, 0)", "refused"},
        {"rgb() two channels", "rgb(51, 153)", "refused"},
        {"rgb() unclosed", "rgb(51, 153, 255", "refused"},
        {"rgb() with alpha", "rgb(51, 153, 255, 1)", "#3399ff"},
        {"rgba() without alpha", "rgba(51, 153, 255)", "#3399ff"},
        {"rgba() alpha 256 is clamped", "rgba(51, 153, 255, 256)", "#3399ff"},
        {"rgba() alpha 101% is clamped", "rgba(51, 153, 255, 101%)", "#3399ff"},
        {"rgba() five arguments", "rgba(51, 153, 255, 1, 1)", "refused"},
        {"rgba() alpha missing", "rgba(51, 153, 255, )", "refused"},
        {"rgb() blanks only", "rgb(51 153 255)", "#3399ff"},
        {"rgb() two commas", "rgb(51,, 153, 255)", "refused"},
        {"rgb() leading comma", "rgb(, 51, 153, 255)", "refused"},
        {"rgb () blank before parenthesis", "rgb (51, 153, 255)", "refused"},
        {"rgb() trailing junk", "rgb(51, 153, 255) x", "refused"},
        {"rgb() blank inside a number", "rgb(5 1, 153, 255)", "refused"},

        {"three numbers, blanks", "51 153 255", "#3399ff"},
        {"three numbers, commas", "51,153,255", "#3399ff"},
        {"three numbers, both", "51 ,153 , 255", "#3399ff"},
        {"three numbers, tab and newline", "51\t153\n255", "#3399ff"},
        {"three numbers, leading zeros", "051 153 255", "#3399ff"},
        {"three numbers, black", "0 0 0", "#000000"},
        {"three numbers, white", "255, 255, 255", "#ffffff"},
        {"two numbers", "51 153", "refused"},
        {"four numbers", "51 153 255 7", "refused"},
        {"two commas", "51,,153,255", "refused"},
        {"trailing comma", "51 153 255,", "refused"},
        {"semicolons", "51;153;255", "refused"},
        {"256", "256 0 0", "refused"},
        {"four digits", "51 153 2555", "refused"},
        {"fraction", "1.5 2 3", "refused"},
        {"negative", "51 -153 255", "refused"},
        {"percentages bare", "20% 60% 100%", "refused"},

        {"name", "CornflowerBlue", "#6495ed"},
        {"name lower", "cornflowerblue", "#6495ed"},
        {"name upper", "CORNFLOWERBLUE", "#6495ed"},
        {"first name", "AliceBlue", "#f0f8ff"},
        {"last name", "yellowgreen", "#9acd32"},
        {"longest name", "LightGoldenrodYellow", "#fafad2"},
        {"name with blanks around", "  Gray\n", "#808080"},
        {"grey spelt with e", "lightgrey", "#d3d3d3"},
        {"transparent names no colour", "transparent", "refused"},
        {"name with a blank inside", "cornflower blue", "refused"},
        {"unknown name", "notacolour", "refused"},
        {"name plus a letter", "redd", "refused"},
        {"name cut short", "re", "refused"},
        {"longer than any name", "lightgoldenrodyellowx", "refused"},
        {"name in Cyrillic look-alike",
         "r\xd0\xb5"
         "d",
         "refused"},
        {"name then a semicolon", "red;", "#ff0000"},
        {"name then junk", "red;x", "refused"},
        {"rebeccapurple", "RebeccaPurple", "#663399"},
        {"currentcolor", "currentColor", "refused"},
        {"a system colour", "Canvas", "refused"},

        {"modern rgb()", "rgb(51 153 255)", "#3399ff"},
        {"modern rgb() with alpha", "rgb(51 153 255 / 50%)", "#3399ff"},
        {"modern rgb() mixes numbers and percentages", "rgb(20% 153 100%)", "#3399ff"},
        {"modern rgb() with none", "rgb(none 153 255)", "#0099ff"},
        {"modern rgb() alpha none", "rgb(51 153 255 / none)", "#3399ff"},
        {"modern rgb() slash without alpha", "rgb(51 153 255 /)", "refused"},
        {"modern rgb() two alphas", "rgb(51 153 255 / 1 / 1)", "refused"},
        {"modern rgb() four channels", "rgb(51 153 255 1)", "refused"},
        {"legacy rgb() with none", "rgb(none, 153, 255)", "refused"},
        {"commas and blanks mixed", "rgb(51, 153 255)", "refused"},
        {"an angle in rgb()", "rgb(51deg 153 255)", "refused"},
        {"a length in rgb()", "rgb(51px 153 255)", "refused"},
        {"exponent", "rgb(5.1e1 1.53E2 255)", "#3399ff"},
        {"signs", "rgb(+51 153 255)", "#3399ff"},
        {"comments are blanks", "rgb(/* r */51/**/153 255)/* end */", "#3399ff"},
        {"calc() is not read", "rgb(calc(51) 153 255)", "refused"},
        {"var() is not read", "rgb(var(--r) 153 255)", "refused"},
        {"relative colour is not read", "rgb(from red r g b)", "refused"},
        {"color-mix() is not read", "color-mix(in srgb, red, blue)", "refused"},
        {"a string is no colour", "rgb(\"51\" 153 255)", "refused"},
        {"an escape is not read", "rg\\62(51 153 255)", "refused"},

        {"hsl()", "hsl(210 100% 60%)", "#3399ff"},
        {"hsl() legacy", "hsl(210, 100%, 60%)", "#3399ff"},
        {"hsla() legacy", "hsla(210, 100%, 60%, 0.5)", "#3399ff"},
        {"hsl() numbers in the modern form", "hsl(210 100 60)", "#3399ff"},
        {"hsl() numbers in the legacy form", "hsl(210, 100, 60)", "refused"},
        {"hsl() degrees", "hsl(210deg 100% 60%)", "#3399ff"},
        {"hsl() turns", "hsl(0.5turn 100% 50%)", "#00ffff"},
        {"hsl() radians", "hsl(3.14159265rad 100% 50%)", "#00ffff"},
        {"hsl() gradians", "hsl(200grad 100% 50%)", "#00ffff"},
        {"hsl() unknown unit", "hsl(1ms 100% 50%)", "refused"},
        {"hsl() hue wraps", "hsl(-150 100% 60%)", "#3399ff"},
        {"hsl() negative saturation is 0", "hsl(210 -10% 60%)", "#999999"},
        {"hsl() lightness above 100% is white", "hsl(210 100% 300%)", "#ffffff"},
        {"hwb()", "hwb(210 20% 0%)", "#3399ff"},
        {"hwb() numbers", "hwb(210 20 0)", "#3399ff"},
        {"hwb() white and black over 100%", "hwb(0 60% 60%)", "#808080"},
        {"hwb() has no legacy form", "hwb(210, 20%, 0%)", "refused"},

        {"lab()", "lab(46.2775% -47.5621 48.5837)", "#008000"},
        {"lab() a and b as percentages of 125", "lab(46.2775 -38.04968% 38.86696%)", "#008000"},
        {"lab() lightness above 100 is white", "lab(400 0 0)", "#ffffff"},
        {"lab() lightness below 0 is black", "lab(-40 0 0)", "#000000"},
        {"lab() has no legacy form", "lab(46, -47, 48)", "refused"},
        {"lch()", "lch(46.2775% 67.9892 134.3912)", "#008000"},
        {"lch() chroma below 0 is 0", "lch(50 -20 0)", "#777777"},
        {"lch() chroma as a percentage of 150", "lch(46.2775 45.32613% 134.3912deg)", "#008000"},
        {"oklab()", "oklab(51.975% -0.1403 0.10768)", "#008000"},
        {"oklab() lightness as a number", "oklab(0.51975 -0.1403 0.10768)", "#008000"},
        {"oklab() a and b as percentages of 0.4", "oklab(0.51975 -35.075% 26.92%)", "#008000"},
        {"oklch()", "oklch(51.975% 0.17686 142.495)", "#008000"},
        {"oklch() chroma as a percentage of 0.4", "oklch(0.51975 44.215% 142.495)", "#008000"},
        {"oklch() outside sRGB is gamut mapped", "oklch(90% 0.35 0)", "#ffc8dc"},
        {"oklab() lightness 1 is white whatever a and b", "oklab(1 0 -0.096)", "#ffffff"},
        {"oklab() lightness above 1 is white", "oklab(1.2 -0.0506 0.1581)", "#ffffff"},
        {"oklab() lightness 100% is white", "oklab(100% 0.1 0.1)", "#ffffff"},
        {"oklab() lightness 0 is black", "oklab(0 0.1 -0.1)", "#000000"},
        {"oklch() lightness 1 is white whatever the chroma", "oklch(1 0.1 200)", "#ffffff"},
        {"oklch() lightness 0 is black", "oklch(0% 0.2 30)", "#000000"},

        {"color() srgb", "color(srgb 0.2 0.6 1)", "#3399ff"},
        {"color() srgb percentages", "color(srgb 20% 60% 100%)", "#3399ff"},
        {"color() srgb-linear", "color(srgb-linear 0.0331048 0.3185468 1)", "#3399ff"},
        {"color() xyz is D65", "color(xyz 0.9505 1 1.089)", "#ffffff"},
        {"color() rec2020 is a 2.4 gamma", "color(rec2020 0.5 0.5 0.5)", "#787878"},
        {"color() unknown space", "color(cmyk 0 0 0)", "refused"},
        {"color() without a space", "color(0.2 0.6 1)", "refused"},
        {"color() with commas", "color(srgb, 0.2, 0.6, 1)", "refused"},
        {"function name in capitals", "OKLCH(51.975% 0.17686 142.495)", "#008000"},

        {"quoted", "\"#3399ff\"", "#3399ff"},
        {"single quotes", "'rgb(51 153 255)'", "#3399ff"},
        {"quotes that do not match", "'#3399ff\"", "refused"},
        {"quoted with a semicolon", "'#3399ff';", "#3399ff"},
        {"a quoted declaration", "\"color: #3399ff;\"", "#3399ff"},
        {"declaration", "color: #3399ff;", "#3399ff"},
        {"declaration without a semicolon", "background-color:rgb(51 153 255)", "#3399ff"},
        {"custom property", "--accent: hsl(210 100% 60%);", "#3399ff"},
        {"declaration of nothing", "color: ;", "refused"},
        {"two semicolons", "#3399ff;;", "refused"},
        {"property starting with a digit", "1color: red", "refused"},

        {"fractions with commas", "0.2, 0.6, 1.0", "#3399ff"},
        {"fractions with blanks", "0.2 0.6 1", "#3399ff"},
        {"fractions, halves up", "0.5 0.5 0.5", "#808080"},
        {"fraction above 1", "0.2 0.6 1.1", "refused"},
        {"one point makes fractions", "1 1 .5", "#ffff80"},
        {"tuple", "(51, 153, 255)", "#3399ff"},
        {"tuple of fractions", "(0.2, 0.6, 1.0)", "#3399ff"},
        {"list", "[51, 153, 255]", "#3399ff"},
        {"list with blanks inside", "[ 51 153 255 ]", "#3399ff"},
        {"brackets that do not match", "(51, 153, 255]", "refused"},
        {"QColor numbers", "QColor(51, 153, 255)", "#3399ff"},
        {"QColor numbers with alpha", "QColor(51, 153, 255, 128)", "#3399ff"},
        {"QColor number too large", "QColor(51, 153, 256)", "refused"},
        {"QColor fraction", "QColor(0.2, 0.6, 1.0)", "refused"},
        {"QColor string", "QColor(\"#3399ff\")", "#3399ff"},
        {"QColor short string", "QColor(\"#39f\")", "#3399ff"},
        {"QColor string with alpha first, as Qt has it", "QColor(\"#803399ff\")", "#3399ff"},
        {"QColor name", "QColor(\"cornflowerblue\")", "#6495ed"},
        {"QColor transparent", "QColor(\"transparent\")", "refused"},
        {"QColor unclosed", "QColor(51, 153, 255", "refused"},

        {"empty", "", "refused"},
        {"blanks only", " \t\n", "refused"},
        {"Japanese", "\xe8\xb5\xa4", "refused"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.text) << QString::fromLatin1(row.expected);

    const QString hundredKilobytes(100 * 1024, QLatin1Char(' '));
    QTest::newRow("100 KB of blanks around") << hundredKilobytes + "#3399ff" + hundredKilobytes << "#3399ff";
    QTest::newRow("# then 100 KB of hex") << "#" + QString(100 * 1024, QLatin1Char('f')) << kRefused;
    QTest::newRow("100 KB of digits") << QString(100 * 1024, QLatin1Char('9')) << kRefused;
    QTest::newRow("100 KB of nines as a channel")
        << "rgb(" + QString(100 * 1024, QLatin1Char('9')) + ", 0, 0)" << kRefused;
    QTest::newRow("100 KB of zeros before a channel") << QString(100 * 1024, QLatin1Char('0')) + "51 153 255"
                                                      << "#3399ff";
    QTest::newRow("100 KB percentage fraction") << "rgb(50." + QString(100 * 1024, QLatin1Char('0')) + "%, 0%, 0%)"
                                                << "#800000";
    QTest::newRow("100 KB of letters") << QString(100 * 1024, QLatin1Char('a')) << kRefused;
    QTest::newRow("100 KB of blanks in rgb()") << "rgb(" + hundredKilobytes + "51,153,255)"
                                               << "#3399ff";
}

void TestColorText::parses()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(shown(huemix::parseColorText(text)), expected);
}

// The name table is written out; this is what keeps it Qt's.
void TestColorText::knowsQtsColorNames()
{
    const QStringList names = QColor::colorNames();
    QVERIFY(names.size() > 100);
    for (const QString& name : names) {
        const QColor color = QColor::fromString(name);
        const QString expected = name == QLatin1String("transparent") ? kRefused : color.name();
        QCOMPARE(shown(huemix::parseColorText(name)), expected);
        QCOMPARE(shown(huemix::parseColorText(name.toUpper())), expected);
    }
}

// The listing that the nearest name searches: CSS Color 4's 148 names, Qt's
// and rebeccapurple, in order, each read back as its own colour.
void TestColorText::listsEveryNameOnce()
{
    const huemix::NamedColorTable table = huemix::namedColors();
    QStringList listed;
    for (std::size_t i = 0; i < table.size; ++i) {
        const QString name = QString::fromLatin1(table.entries[i].name);
        QCOMPARE(huemix::namedColor(name), std::optional<huemix::Color>(table.entries[i].value));
        listed << name;
    }
    QCOMPARE(listed.size(), 148);
    QStringList expected = QColor::colorNames();
    expected.removeOne(QStringLiteral("transparent"));
    expected << QStringLiteral("rebeccapurple");
    expected.sort();
    QCOMPARE(listed, expected);
}

QTEST_GUILESS_MAIN(TestColorText)
#include "tst_colortext.moc"
