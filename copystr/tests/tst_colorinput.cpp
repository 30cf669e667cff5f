#include "ShownColor.h"
#include "copystr/ColorInput.h"
#include "copystr/CopyString.h"

#include <QTest>

namespace {

// The templates a fresh settings file holds.
const std::array<QString, 5> kDefaultTemplates = {
    QStringLiteral("#%r%g%b"),
    QStringLiteral("<font color=#%r%g%b>"),
    QStringLiteral("<font color=#%r%g%b></font>"),
    QStringLiteral("RGB($r, $g, $b)"),
    QStringLiteral("RGB(0x%r, 0x%g, 0x%b)"),
};

} // namespace

class TestColorInput final : public QObject {
    Q_OBJECT
private slots:
    void input_data();
    void input();
    void inputReadsWhatEachDefaultTemplateCopies();
    void selectedTemplateFirst_data();
    void selectedTemplateFirst();
    void coarseTextKeepsTheCurrentColor_data();
    void coarseTextKeepsTheCurrentColor();
    void quotedStart_data();
    void quotedStart();
};

void TestColorInput::input_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("templates");
    QTest::addColumn<QString>("expected");

    const QStringList defaults(kDefaultTemplates.begin(), kDefaultTemplates.end());
    QTest::newRow("code") << "#3399ff" << defaults << "#3399ff";
    QTest::newRow("css") << "rgb(51, 153, 255)" << defaults << "#3399ff";
    QTest::newRow("template 2") << "<font color=#3399ff>" << defaults << "#3399ff";
    QTest::newRow("template 3, upper-case digits") << "<font color=#3399FF></font>" << defaults << "#3399ff";
    QTest::newRow("template 4") << "RGB(51, 153, 255)" << defaults << "#3399ff";
    QTest::newRow("template 5") << "RGB(0x33, 0x99, 0xff)" << defaults << "#3399ff";
    QTest::newRow("template 4 with blanks around") << "\n  RGB(51, 153, 255) \r\n" << defaults << "#3399ff";
    QTest::newRow("ideographic spaces around")
        << QString::fromUtf8("\xe3\x80\x80RGB(51, 153, 255)\xe3\x80\x80") << defaults << "#3399ff";
    QTest::newRow("template 4 out of range") << "RGB(51, 153, 256" << defaults << kRefused;
    QTest::newRow("out of range for template 4, clamped by rgb()") << "RGB(51, 153, 256)" << defaults << "#3399ff";
    QTest::newRow("template 4 missing a channel") << "RGB(51, 153)" << defaults << kRefused;
    QTest::newRow("template 2 with trailing junk") << "<font color=#3399ff>x" << defaults << kRefused;
    QTest::newRow("empty") << "" << defaults << kRefused;
    QTest::newRow("names no colour") << "hello" << defaults << kRefused;
    QTest::newRow("cmyk() as the details window writes it") << "cmyk(80.0% 40.0% 0.0% 0.0%)" << defaults << "#3399ff";
    QTest::newRow("cmyk() of a dark colour") << "cmyk(0.0% 71.4% 42.9% 94.5%)" << defaults << "#0e0408";
    QTest::newRow("cmyk() with a channel missing") << "cmyk(80.0% 40.0% 0.0%)" << defaults << kRefused;
    QTest::newRow("a template before cmyk()")
        << "cmyk(80.0% 40.0% 0.0% 0.0%)" << QStringList{"cmyk(%{rgb.r}.0% %{rgb.g}.0% %{rgb.b}.0% 0.0%)"} << "#502800";

    QTest::newRow("templates before colour text") << "3399ff" << QStringList{"%b%g%r"} << "#ff9933";
    QTest::newRow("templates in order") << "(3399ff)" << QStringList{"(%r%g%b)", "(%b%g%r)"} << "#3399ff";
    QTest::newRow("a later template when an earlier cannot read")
        << "(3399ff)" << QStringList{"[%r%g%b]", "(%b%g%r)"} << "#ff9933";
    QTest::newRow("empty templates skipped")
        << "R=51 G=153 B=255" << QStringList{"", "", "", "", "R=$r G=$g B=$b"} << "#3399ff";
    QTest::newRow("a template missing a channel is passed over")
        << "R=51 G=153 B=255" << QStringList{"R=$r G=$g", "R=$r G=$g B=$b"} << "#3399ff";
    QTest::newRow("Japanese template") << QString::fromUtf8("\xe8\xb5\xa4"
                                                            "51 \xe7\xb7\x91"
                                                            "153 \xe9\x9d\x92"
                                                            "255")
                                       << QStringList{QString::fromUtf8("\xe8\xb5\xa4$r \xe7\xb7\x91$g \xe9\x9d\x92$b")}
                                       << "#3399ff";
    QTest::newRow("ideographic spaces around a template")
        << "R=51 G=153 B=255" << QStringList{QString::fromUtf8("\xe3\x80\x80R=$r G=$g B=$b\xe3\x80\x80")} << "#3399ff";
    QTest::newRow("no templates") << "<font color=#3399ff>" << QStringList{} << kRefused;
}

void TestColorInput::input()
{
    QFETCH(QString, text);
    QFETCH(QStringList, templates);
    QFETCH(QString, expected);
    std::array<QString, 5> five;
    std::copy(templates.begin(), templates.end(), five.begin());
    QCOMPARE(shown(huemix::parseColorInput(text, five)), expected);
}

// What a copy with the default templates puts on the clipboard comes back as
// the colour it was copied from.
void TestColorInput::inputReadsWhatEachDefaultTemplateCopies()
{
    const int levels[] = {0, 1, 9, 10, 15, 16, 99, 100, 128, 200, 254, 255};
    for (const QString& tmpl : kDefaultTemplates) {
        for (int red : levels) {
            for (int green : levels) {
                for (int blue : levels) {
                    const QString copied = huemix::expandCopyString(tmpl, huemix::Color(red, green, blue));
                    const std::optional<huemix::Color> read = huemix::parseColorInput(copied, kDefaultTemplates);
                    QVERIFY2(read == huemix::Color(red, green, blue), qPrintable(copied));
                }
            }
        }
    }
}

void TestColorInput::selectedTemplateFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("templates");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("expected"); // a colour, "refused" or "ambiguous N"

    const QStringList reversed = {"#%r%g%b", "$b, $g, $r", "", "", ""};
    QTest::newRow("what the reversed template copied comes back") << "51, 153, 255" << reversed << 1 << "#ff9933";
    QTest::newRow("the reversed template even when another is selected")
        << "51, 153, 255" << reversed << 0 << "#ff9933";
    QTest::newRow("hex the other way round") << "3399ff" << QStringList{"", "%b%g%r"} << 1 << "#ff9933";
    QTest::newRow("the selected before the others")
        << "(1/2/3)" << QStringList{"($r/$g/$b)", "", "($b/$g/$r)"} << 2 << "#030201";
    QTest::newRow("then the others in order")
        << "(1/2/3)" << QStringList{"", "($r/$g/$b)", "($b/$g/$r)"} << 4 << "#010203";
    QTest::newRow("a selection out of range is template 1")
        << "(1/2/3)" << QStringList{"($b/$g/$r)", "($r/$g/$b)"} << 7 << "#030201";
    QTest::newRow("ambiguous in the selected") << "101112" << QStringList{"#%r%g%b", "$r$g$b"} << 1 << "ambiguous 1";
    QTest::newRow("ambiguous in another, not read as hex")
        << "101112" << QStringList{"#%r%g%b", "", "$r$g$b"} << 0 << "ambiguous 2";
    QTest::newRow("an earlier template reads it first")
        << "101112" << QStringList{"%r%g%b", "$r$g$b"} << 0 << "#101112";
    QTest::newRow("one reading only: no ambiguity") << "255255255" << QStringList{"$r$g$b"} << 0 << "#ffffff";
    QTest::newRow("the colour forms last") << "rgb(51 153 255)" << reversed << 1 << "#3399ff";
    QTest::newRow("nothing reads it") << "hello" << reversed << 1 << "refused";
}

void TestColorInput::selectedTemplateFirst()
{
    QFETCH(QString, text);
    QFETCH(QStringList, templates);
    QFETCH(int, selected);
    QFETCH(QString, expected);
    std::array<QString, 5> five;
    std::copy(templates.begin(), templates.end(), five.begin());
    const huemix::ColorInput input = huemix::readColorInput(text, five, selected);
    QString seen = kRefused;
    if (input.outcome == huemix::ColorInput::Outcome::Color)
        seen = shown(input.color);
    else if (input.outcome == huemix::ColorInput::Outcome::Ambiguous)
        seen = QStringLiteral("ambiguous %1").arg(input.ambiguousTemplate);
    QCOMPARE(seen, expected);
}

// A text that several colours write through a coarse template: the current
// colour when it is one of them, else the one the reader fixes.
void TestColorInput::coarseTextKeepsTheCurrentColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("current"); // 0xrrggbb
    QTest::addColumn<QString>("expected");
    QTest::newRow("the current colour writes it") << "0 -2 -25" << 0x123456 << "#123456";
    QTest::newRow("another colour is current") << "0 -2 -25" << 0x3399ff << "#002647";
    QTest::newRow("a text that no longer reads as nothing") << "1 -75 79" << 0x30f90e << "#30f90e";
}

void TestColorInput::coarseTextKeepsTheCurrentColor()
{
    QFETCH(QString, text);
    QFETCH(int, current);
    QFETCH(QString, expected);
    const std::array<QString, 5> five = {QStringLiteral("%{lab.l:.0u} %{lab.a} %{lab.b}"), QStringLiteral("#%r%g%b")};
    const huemix::Color color(current >> 16, current >> 8 & 0xFF, current & 0xFF);
    const huemix::ColorInput input = huemix::readColorInput(text, five, 0, color);
    QCOMPARE(input.outcome, huemix::ColorInput::Outcome::Color);
    QCOMPARE(shown(input.color), expected);
}

void TestColorInput::quotedStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    const QString forty(40, QLatin1Char('x'));
    const QString grin = QString::fromUtf8("\xf0\x9f\x98\x80"); // outside the BMP: two UTF-16 units
    const QString japanese = QString::fromUtf8("\xe8\x89\xb2");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("short") << "#3399fg"
                           << "#3399fg";
    QTest::newRow("forty") << forty << forty;
    QTest::newRow("forty-one") << forty + "y" << forty;
    QTest::newRow("100 KB") << forty + QString(100 * 1024, QLatin1Char('y')) << forty;
    QTest::newRow("pair across the end stays whole")
        << QString(39, QLatin1Char('x')) + grin + "yz" << QString(39, QLatin1Char('x')) + grin;
    QTest::newRow("pairs count as one each") << grin.repeated(50) << grin.repeated(40);
    QTest::newRow("Japanese") << japanese.repeated(50) << japanese.repeated(40);
}

void TestColorInput::quotedStart()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(huemix::quotedStart(text), quoted);
}

QTEST_APPLESS_MAIN(TestColorInput)
#include "tst_colorinput.moc"
