#include "ShownColor.h"
#include "copystr/CopyString.h"
#include "copystr/CopyStringReader.h"

#include <QTest>

namespace {

// Channel levels where decimal text changes length and hex text changes digit.
const int kLevels[] = {0, 1, 9, 10, 15, 16, 99, 100, 127, 128, 200, 254, 255};

} // namespace

class TestCopyStringReader final : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void readsBackWhatItExpands_data();
    void readsBackWhatItExpands();
    void neverMisreadsAnAmbiguousTemplate_data();
    void neverMisreadsAnAmbiguousTemplate();
    void readsTokens_data();
    void readsTokens();
    void saysWhyNot_data();
    void saysWhyNot();
    void readsCoarseTexts_data();
    void readsCoarseTexts();
};

void TestCopyStringReader::reads_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    const struct {
        const char* name;
        const char* tmpl;
        const char* text;
        const char* expected;
    } rows[] = {
        {"default 1", "#%r%g%b", "#3399ff", "#3399ff"},
        {"default 2", "<font color=#%r%g%b>", "<font color=#3399ff>", "#3399ff"},
        {"default 3", "<font color=#%r%g%b></font>", "<font color=#3399ff></font>", "#3399ff"},
        {"default 4", "RGB($r, $g, $b)", "RGB(51, 153, 255)", "#3399ff"},
        {"default 5", "RGB(0x%r, 0x%g, 0x%b)", "RGB(0x33, 0x99, 0xff)", "#3399ff"},
        {"default 4 black", "RGB($r, $g, $b)", "RGB(0, 0, 0)", "#000000"},
        {"default 4 white", "RGB($r, $g, $b)", "RGB(255, 255, 255)", "#ffffff"},

        {"%r reads upper-case digits", "#%r%g%b", "#3399FF", "#3399ff"},
        {"%R reads lower-case digits", "#%R%G%B", "#3399ff", "#3399ff"},
        {"digits of mixed case", "#%r%g%b", "#3399fF", "#3399ff"},
        {"$R is decimal too", "$R,$G,$B", "51,153,255", "#3399ff"},
        {"channels in any order", "$b/$g/$r", "255/153/51", "#3399ff"},
        {"blanks around the text", "#%r%g%b", " \t#3399ff\r\n", "#3399ff"},
        {"blanks around the template", " #%r%g%b\n", "#3399ff", "#3399ff"},
        {"blanks inside count", "%r %g %b", "33 99  ff", "refused"},

        {"decimal 256", "RGB($r, $g, $b)", "RGB(51, 153, 256)", "refused"},
        {"decimal four digits", "RGB($r, $g, $b)", "RGB(51, 153, 2555)", "refused"},
        {"decimal leading zero", "RGB($r, $g, $b)", "RGB(51, 153, 055)", "refused"},
        {"decimal zero zero", "RGB($r, $g, $b)", "RGB(51, 153, 00)", "refused"},
        {"decimal sign", "RGB($r, $g, $b)", "RGB(51, 153, +55)", "refused"},
        {"decimal with a blank before", "RGB($r, $g, $b)", "RGB(51, 153,  255)", "refused"},
        {"decimal empty", "RGB($r, $g, $b)", "RGB(51, 153, )", "refused"},
        {"literal case counts", "RGB($r, $g, $b)", "rgb(51, 153, 255)", "refused"},
        {"trailing junk", "RGB($r, $g, $b)", "RGB(51, 153, 255);", "refused"},
        {"leading junk", "#%r%g%b", "x#3399ff", "refused"},
        {"hex one digit", "RGB(0x%r, 0x%g, 0x%b)", "RGB(0x33, 0x99, 0xf)", "refused"},
        {"hex not a digit", "RGB(0x%r, 0x%g, 0x%b)", "RGB(0x33, 0x99, 0xfg)", "refused"},
        {"hex three digits", "#%r%g%b", "#3399fff", "refused"},
        {"text cut short", "<font color=#%r%g%b></font>", "<font color=#3399ff></fon", "refused"},
        {"empty text", "#%r%g%b", "", "refused"},

        {"blue missing", "#%r%g", "#3399", "refused"},
        {"red missing", "$g $b", "153 255", "refused"},
        {"no token", "no tokens", "no tokens", "refused"},
        {"empty template", "", "", "refused"},
        {"a sign without a letter is no token", "%r%g%x", "3399%x", "refused"},

        {"hex and decimal agree", "%r%g%b / $r $g $b", "3399ff / 51 153 255", "#3399ff"},
        {"hex and decimal disagree", "%r%g%b / $r $g $b", "3399ff / 51 153 254", "refused"},
        {"upper and lower agree", "%r-%R-%g-%b", "33-33-99-ff", "#3399ff"},
        {"upper and lower disagree", "%r-%R-%g-%b", "33-34-99-ff", "refused"},
        {"decimal repeated agrees", "$r,$r,$g,$b", "5,5,1,2", "#050102"},
        {"decimal repeated disagrees", "$r,$r,$g,$b", "5,6,1,2", "refused"},
        {"repeat decides the split", "$r$r$g,$b", "12127,3", "#0c0703"},
        {"repeat written with a leading zero", "$r,$r,$g,$b", "5,05,1,2", "refused"},

        {"adjacent decimals, one reading", "$r$g$b", "255255255", "#ffffff"},
        {"adjacent decimals, zeros", "$r$g$b", "000", "#000000"},
        {"adjacent decimals, zeros settle it", "$r$g$b", "100100100", "#646464"},
        {"adjacent decimals, two readings", "$r$g$b", "1234", "refused"},
        {"decimal before hex, shortest", "$r%g%b", "1ff00", "#01ff00"},
        {"decimal before hex, middle", "$r%g%b", "123456", "#0c3456"},
        {"decimal before hex, longest", "$r%g%b", "1234567", "#7b4567"},
        {"decimal before a literal digit", "$r0,$g,$b", "100,1,2", "#0a0102"},

        {"Japanese literal", "色は%r%g%b、赤$rです", "色は3399ff、赤51です", "#3399ff"},
        {"Japanese literal, red disagrees", "色は%r%g%b、赤$rです", "色は3399ff、赤52です", "refused"},
        {"Japanese around decimals", "赤$r 緑$g 青$b", "赤51 緑153 青255", "#3399ff"},
        {"Japanese literal differs", "色は%r%g%b", "色わ3399ff", "refused"},
        {"Japanese cut inside a character", "%r%g%b色", "3399ff\xe8\x89", "refused"},

        {"%% then a token", "%%r%g%b", "%3399ff", "#3399ff"},
        {"$$ then a token", "$$r $g $b", "$51 153 255", "#3399ff"},
        {"letter after a token", "%rr%g%b", "33r99ff", "#3399ff"},
        {"percent sign in text", "100% %r%g%b", "100% 3399ff", "#3399ff"},
        {"sign at the end", "%r%g%b%", "3399ff%", "#3399ff"},
        {"dollar at the end", "%r%g%b$", "3399ff$", "#3399ff"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QByteArray(row.tmpl) << QByteArray(row.text) << QString::fromLatin1(row.expected);

    const int hundredKilobytes = 100 * 1024;
    const QByteArray japanese = QByteArray("色は").repeated(hundredKilobytes / 6);
    QTest::newRow("100 KB Japanese template")
        << japanese + "%r%g%b" + japanese << japanese + "3399ff" + japanese << "#3399ff";
    QTest::newRow("100 KB text, short template")
        << QByteArray("#%r%g%b") << "#3399ff" + QByteArray(hundredKilobytes, 'f') << kRefused;
    QTest::newRow("100 KB of blanks around")
        << QByteArray("#%r%g%b") << QByteArray(hundredKilobytes, ' ') + "#3399ff" + QByteArray(hundredKilobytes, '\n')
        << "#3399ff";
    // Every split of the first three decimals is tried, each to the text's end.
    QTest::newRow("100 KB of digits after adjacent decimals")
        << "$r$g$b" + QByteArray(hundredKilobytes, '1') << QByteArray(hundredKilobytes + 3, '1') << "#010101";
    QTest::newRow("100 KB of repeats, one reading")
        << "$r$g$b" + QByteArray(",$r$g$b").repeated(hundredKilobytes / 7)
        << "255255255" + QByteArray(",255255255").repeated(hundredKilobytes / 7) << "#ffffff";
    QTest::newRow("100 KB of repeats, two readings")
        << "$r$g$b" + QByteArray(",$r$g$b").repeated(hundredKilobytes / 7)
        << "1234" + QByteArray(",1234").repeated(hundredKilobytes / 7) << kRefused;
    QTest::newRow("100 KB of tokens, one wrong at the end")
        << "%r%g%b" + QByteArray("%r%g%b").repeated(hundredKilobytes / 6)
        << "3399ff" + QByteArray("3399ff").repeated(hundredKilobytes / 6 - 1) + "3399fe" << kRefused;
    QTest::newRow("100 KB of signs") << QByteArray(hundredKilobytes, '%') + "%r%g%b"
                                     << QByteArray(hundredKilobytes, '%') + "3399ff"
                                     << "#3399ff";
}

void TestCopyStringReader::reads()
{
    QFETCH(QByteArray, tmpl);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QCOMPARE(shown(huemix::readCopyString(QString::fromUtf8(tmpl), QString::fromUtf8(text))), expected);
}

void TestCopyStringReader::readsBackWhatItExpands_data()
{
    QTest::addColumn<QString>("tmpl");
    const char* templates[] = {
        "#%r%g%b",         "<font color=#%r%g%b>",   "<font color=#%r%g%b></font>",
        "RGB($r, $g, $b)", "RGB(0x%r, 0x%g, 0x%b)",  "#%R%G%B",
        "$b/$g/$r",        "%r%g%b %R%G%B $r $g $b", "色は%r%g%b、赤$rです",
        "$r%g%b",          "%%r%g%b 100% $$b",
    };
    for (const char* tmpl : templates)
        QTest::newRow(tmpl) << QString::fromUtf8(tmpl);
}

void TestCopyStringReader::readsBackWhatItExpands()
{
    QFETCH(QString, tmpl);
    for (int red : kLevels) {
        for (int green : kLevels) {
            for (int blue : kLevels) {
                const QString text = huemix::expandCopyString(tmpl, huemix::Color(red, green, blue));
                QVERIFY2(huemix::readCopyString(tmpl, text) == huemix::Color(red, green, blue), qPrintable(text));
            }
        }
    }
}

void TestCopyStringReader::neverMisreadsAnAmbiguousTemplate_data()
{
    QTest::addColumn<QString>("tmpl");
    for (const char* tmpl : {"$r$g$b", "$b$r1$g", "$r$g %b", "%g$r$b"})
        QTest::newRow(tmpl) << QString::fromUtf8(tmpl);
}

// Text that two colours expand to must be refused; any colour read must be the
// one expanded.
void TestCopyStringReader::neverMisreadsAnAmbiguousTemplate()
{
    QFETCH(QString, tmpl);
    int read = 0;
    int refused = 0;
    for (int red : kLevels) {
        for (int green : kLevels) {
            for (int blue : kLevels) {
                const QString text = huemix::expandCopyString(tmpl, huemix::Color(red, green, blue));
                const std::optional<huemix::Color> color = huemix::readCopyString(tmpl, text);
                QVERIFY2(!color || *color == huemix::Color(red, green, blue), qPrintable(text));
                ++(color ? read : refused);
            }
        }
    }
    // Both happen: the template is ambiguous for some colours only.
    QVERIFY(read > 0);
    QVERIFY(refused > 0);
}

void TestCopyStringReader::readsTokens_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    const struct {
        const char* name;
        const char* tmpl;
        const char* text;
        const char* expected;
    } rows[] = {
        {"hsl", "hsl(%{hsl.h}, %{hsl.s}%, %{hsl.l}%)", "hsl(210, 100%, 60%)", "#3399ff"},
        {"fractions", "%{rgb.r:u} %{rgb.g:u} %{rgb.b:u}", "0.200 0.600 1.000", "#3399ff"},
        {"fractions without their decimals", "%{rgb.r:u} %{rgb.g:u} %{rgb.b:u}", "0.2 0.6 1", "refused"},
        {"zero-padded", "%{rgb.r:03} %{rgb.g:03} %{rgb.b:03}", "051 153 255", "#3399ff"},
        {"zero-padded, written without", "%{rgb.r:03} %{rgb.g:03} %{rgb.b:03}", "51 153 255", "refused"},
        {"blank-padded, side by side", "%{rgb.r:3}%{rgb.g:3}%{rgb.b:3}", " 51153255", "#3399ff"},
        {"padding at the start is a blank around", "%{rgb.r:5} $g $b", "   51 153 255", "#3399ff"},
        {"padding at the start, fewer blanks", "%{rgb.r:5} $g $b", " 51 153 255", "#3399ff"},
        {"padding inside is no blank around", "$g %{rgb.r:5} $b", "153 51 255", "refused"},
        {"a width keeps adjacent tokens apart", "%{rgb.r:03}%{rgb.g:03}%{rgb.b:03}", "001002003", "#010203"},
        {"hex tokens read either case", "%{rgb.r:X}%{rgb.g:X}%{rgb.b:X}", "3399ff", "#3399ff"},
        {"hex padded", "%{rgb.r:04x}%{rgb.g:04x}%{rgb.b:04x}", "003300990Aff", "refused"},
        {"hex padded, as written", "%{rgb.r:04x}%{rgb.g:04x}%{rgb.b:04x}", "0033009900ff", "#3399ff"},
        {"decimals", "%{rgb.r:.2} %{rgb.g:.2} %{rgb.b:.2}", "51.00 153.00 255.00", "#3399ff"},
        {"decimals not 8 bits", "%{rgb.r:.2} %{rgb.g:.2} %{rgb.b:.2}", "51.50 153.00 255.00", "refused"},
        {"hsv", "%{hsv.h} %{hsv.s} %{hsv.v}", "210 80 100", "#3399ff"},
        {"hwb", "hwb(%{hwb.h} %{hwb.w}% %{hwb.b}%)", "hwb(210 20% 0%)", "#3399ff"},
        {"cmyk", "%{cmyk.c} %{cmyk.m} %{cmyk.y} %{cmyk.k}", "80 40 0 0", "#3399ff"},
        {"cmyk without k", "%{cmyk.c} %{cmyk.m} %{cmyk.y}", "80 40 0", "refused"},
        {"lab", "lab(%{lab.l:.1} %{lab.a:.1} %{lab.b:.1})", "lab(46.3 -47.6 48.6)", "#008000"},
        {"oklch", "oklch(%{oklch.l:.4} %{oklch.c:.4} %{oklch.h:.1})", "oklch(0.5198 0.1769 142.5)", "#008000"},
        {"out of the channel's range", "%{hsl.h} %{hsl.s} %{hsl.l}", "210 101 60", "refused"},
        {"a hue that rounds to 360", "%{hsl.h} %{hsl.s} %{hsl.l}", "360 100 50", "#ff0001"},
        {"what no colour writes: a grey has hue 0", "hsl(%{hsl.h}, %{hsl.s}%, %{hsl.l}%)", "hsl(210, 0%, 50%)",
         "refused"},
        {"a minus sign on zero", "%{lab.l} %{lab.a} %{lab.b}", "100 -0 0", "refused"},
        {"other models agree", "#%r%g%b %{hsl.h} %{oklch.l}", "#3399ff 210 0.676", "#3399ff"},
        {"other models disagree", "#%r%g%b %{hsl.h}", "#3399ff 211", "refused"},
        {"the same channel in two formats", "%{hsl.h} %{hsl.h:.2} %{hsl.s} %{hsl.l}", "210 210.00 100 60", "#3399ff"},
        {"the same channel, two values", "%{hsl.h} %{hsl.h:.2} %{hsl.s} %{hsl.l}", "210 211.00 100 60", "refused"},
        {"the same token twice must read the same", "%{rgb.r:03}/%{rgb.r:03} $g $b", "051/052 153 255", "refused"},
        {"one model incomplete", "%{hsl.h} %{hsl.s}", "210 100", "refused"},
        {"a coarse format", "%{rgb.r:.0u} %{rgb.g:.0u} %{rgb.b:.0u}", "0 1 1", "#00ffff"},
        {"a coarse hue", "%{hsl.h:.0u} %{hsl.s:.0u} %{hsl.l:.1u}", "0 1 0.5", "#ff0000"},
        {"not well-formed is literal", "%{rgb.r:.7} $r $g $b", "%{rgb.r:.7} 51 153 255", "#3399ff"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QByteArray(row.tmpl) << QByteArray(row.text) << QString::fromLatin1(row.expected);

    const int hundredKilobytes = 100 * 1024;
    QTest::newRow("100 KB of tokens") << "%{rgb.r} %{rgb.g} %{rgb.b}"
                                             + QByteArray(" %{hsl.h:.2}").repeated(hundredKilobytes / 12)
                                      << "51 153 255" + QByteArray(" 210.00").repeated(hundredKilobytes / 12)
                                      << "#3399ff";
    QTest::newRow("100 KB of digits after adjacent tokens")
        << "%{rgb.r}%{rgb.g}%{rgb.b}" + QByteArray(hundredKilobytes, '1') << QByteArray(hundredKilobytes + 3, '1')
        << "#010101";
}

void TestCopyStringReader::readsTokens()
{
    QFETCH(QByteArray, tmpl);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QCOMPARE(shown(huemix::readCopyString(QString::fromUtf8(tmpl), QString::fromUtf8(text))), expected);
}

void TestCopyStringReader::saysWhyNot_data()
{
    using Outcome = huemix::TemplateReading::Outcome;
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("read") << QByteArray("$r$g$b") << QByteArray("255255255") << Outcome::Color;
    QTest::newRow("two colours") << QByteArray("$r$g$b") << QByteArray("101112") << Outcome::Ambiguous;
    QTest::newRow("two colours through new tokens")
        << QByteArray("%{rgb.r}%{rgb.g}%{rgb.b}") << QByteArray("1234") << Outcome::Ambiguous;
    QTest::newRow("two ways, one colour: the same for both")
        << QByteArray("%{rgb.r}%{rgb.r}$g$b") << QByteArray("1212") << Outcome::NoReading;
    QTest::newRow("no way") << QByteArray("#%r%g%b") << QByteArray("#3399fg") << Outcome::NoReading;
    QTest::newRow("no model") << QByteArray("%{hsl.h}") << QByteArray("210") << Outcome::NoReading;
    // Sixteen channels side by side, each one, two or three of the ones: more
    // ways than are tried.
    QTest::newRow("too many ways") << QByteArray("%{rgb.r}%{rgb.g}%{rgb.b}%{hsl.h}%{hsl.s}%{hsl.l}%{hsv.h}%{hsv.s}"
                                                 "%{hsv.v}%{hwb.h}%{hwb.w}%{hwb.b}%{cmyk.c}%{cmyk.m}%{cmyk.y}%{cmyk.k}")
                                   << QByteArray(32, '1') << Outcome::Ambiguous;
}

void TestCopyStringReader::saysWhyNot()
{
    QFETCH(QByteArray, tmpl);
    QFETCH(QByteArray, text);
    QFETCH(huemix::TemplateReading::Outcome, outcome);
    QCOMPARE(huemix::readTemplate(QString::fromUtf8(tmpl), QString::fromUtf8(text)).outcome, outcome);
}

// Coarse tokens leave a text to several colours: the current one when it is
// one of them, else one fixed colour among them, whatever else is current.
// What no colour writes, and what reads two ways, stay refused.
void TestCopyStringReader::readsCoarseTexts_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected");

    const struct {
        const char* name;
        const char* tmpl;
        const char* text;
        const char* current;
        const char* expected;
    } rows[] = {
        {"lightness as a fraction of no decimals, current", "%{lab.l:.0u} %{lab.a} %{lab.b}", "1 -75 79", "#30f90e",
         "#30f90e"},
        {"lightness as a fraction of no decimals, alone", "%{lab.l:.0u} %{lab.a} %{lab.b}", "1 -75 79", "", "#3eff1e"},
        {"another colour current reads as alone", "%{lab.l:.0u} %{lab.a} %{lab.b}", "1 -75 79", "#000000", "#3eff1e"},
        {"OKLab lightness of no decimals, current", "%{oklab.l:.0} %{oklab.a} %{oklab.b}", "1 -0.222 0.175", "#30f90e",
         "#30f90e"},
        {"OKLab lightness of no decimals, alone", "%{oklab.l:.0} %{oklab.a} %{oklab.b}", "1 -0.222 0.175", "",
         "#3bff23"},
        {"hue as a fraction of no decimals, current", "%{lch.l} %{lch.c} %{lch.h:.0u}", "86 109 0", "#30f90e",
         "#30f90e"},
        {"hue as a fraction of no decimals, alone", "%{lch.l} %{lch.c} %{lch.h:.0u}", "86 109 0", "", "#3ef903"},
        {"OKLCH chroma of no decimals, current", "%{oklch.l} %{oklch.c:.0} %{oklch.h}", "0.855 0 142", "#30f90e",
         "#30f90e"},
        {"OKLCH chroma of no decimals, alone", "%{oklch.l} %{oklch.c:.0} %{oklch.h}", "0.855 0 142", "", "#cad2c9"},
        // The levels of 0.2, 1.0 and 0.1 of 255; of 25 and 26, the lesser.
        {"fractions of one decimal, alone", "%{rgb.r:.1u} %{rgb.g:.1u} %{rgb.b:.1u}", "0.2 1.0 0.1", "", "#33ff19"},
        {"fractions of one decimal, current", "%{rgb.r:.1u} %{rgb.g:.1u} %{rgb.b:.1u}", "0.2 1.0 0.1", "#30f90e",
         "#30f90e"},
        {"what no colour writes, current or not", "%{lab.l:.0u} %{lab.a} %{lab.b}", "0 100 100", "#30f90e", "refused"},
        // Far from the aim, behind many boxes that may hold such colours and do not.
        {"coarse lightness and hue far from the aim, current", "%{oklch.l:.0u} %{oklch.c:.1u} %{oklch.h:.0u}",
         "1 0.7 0", "#64fe14", "#64fe14"},
        {"coarse lightness and hue far from the aim, alone", "%{oklch.l:.0u} %{oklch.c:.1u} %{oklch.h:.0u}", "1 0.7 0",
         "", "#ff0c88"},
        {"a saturation that only colours far from white have", "%{hsl.h:.0u} %{hsl.s:u} %{hsl.l:.0u}", "0 0.992 1", "",
         "#fefe14"},
        {"two ways of reading, one of them the current colour's", "$r$g$b", "101112", "#0a0b0c", "ambiguous"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QByteArray(row.tmpl) << QByteArray(row.text) << QString::fromUtf8(row.current)
                                << QString::fromUtf8(row.expected);
}

void TestCopyStringReader::readsCoarseTexts()
{
    QFETCH(QByteArray, tmpl);
    QFETCH(QByteArray, text);
    QFETCH(QString, current);
    QFETCH(QString, expected);
    std::optional<huemix::Color> currentColor;
    if (!current.isEmpty())
        currentColor = huemix::Color(current.mid(1).toUInt(nullptr, 16) >> 16, current.mid(3, 2).toInt(nullptr, 16),
                                     current.mid(5, 2).toInt(nullptr, 16));
    const huemix::TemplateReading reading =
        huemix::readTemplate(QString::fromUtf8(tmpl), QString::fromUtf8(text), currentColor);
    if (reading.outcome == huemix::TemplateReading::Outcome::Ambiguous)
        QCOMPARE(QStringLiteral("ambiguous"), expected);
    else if (reading.outcome == huemix::TemplateReading::Outcome::NoReading)
        QCOMPARE(kRefused, expected);
    else
        QCOMPARE(shown(reading.color), expected);
}

QTEST_GUILESS_MAIN(TestCopyStringReader)
#include "tst_copystringreader.moc"
