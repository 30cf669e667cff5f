/*
 * Checks that a colour can be written back into the notation of an existing text: parseColorInput
 * finds the colour a text holds, and writeInNotationOf puts the same or another colour in its
 * place while the form stays. One test compares with texts spelled out in a table. The other makes
 * its texts with expandCopyString from templates and goes through pairs of colours, so its
 * expected text is the same template expanded for the new colour. Reading and writing are given
 * the same list of templates each time, since a text may be recognised by one of them.
 */
#include "copystr/ColorInput.h"
#include "copystr/CopyAsFormats.h"
#include "copystr/CopyString.h"
#include "copystr/TextNotation.h"
#include "mixer/ColorRef.h"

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

const QString kUnedited;

// Drops the first character, the "#", and takes the result without checking it, so it is meant
// only for well-formed codes such as the literals of this file.
huemix::Color colorOf(const QString& code) { return *huemix::colorOfHexDigits(QStringView(code).sliced(1)); }

// Colours of every kind of hue and lightness; no grey, whose hue any text keeps.
const char* const kColors[] = {"#3399ff", "#ff8000", "#0e0408", "#7f1fa3", "#00ff00", "#fefefd"};

} // namespace

class TestTextNotation final : public QObject {
    Q_OBJECT
private slots:
    void writes_data();
    void writes();
    void everyCopyAsFormRoundTrips_data();
    void everyCopyAsFormRoundTrips();
};

// Unedited texts come back as they were, with two exceptions: "none" is written as 0, and the
// blanks around a declaration are dropped. In edited ones the prefix, separators, quotes, letter
// case and alpha stay. Digits are added only where the form needs them: #ff8800 still fits the
// short #f80, but #ff8000 does not, and then an alpha of "a" is doubled to "aa" as well.
void TestTextNotation::writes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color"); // kUnedited: the text's own
    QTest::addColumn<QString>("expected");

    const struct {
        const char* name;
        const char* text;
        // A code with its "#", or empty to write the text's own colour again.
        const char* color;
        const char* expected;
    } rows[] = {
        {"hex", "#3399ff", "", "#3399ff"},
        {"hex, edited", "#3399ff", "#ff8000", "#ff8000"},
        {"hex upper case, edited", "#3399FF", "#ff800a", "#FF800A"},
        {"short hex", "#39F", "", "#39F"},
        {"short hex, edited to a long one", "#39F", "#ff8000", "#FF8000"},
        {"short hex, edited to a short one", "#39f", "#ff8800", "#f80"},
        {"short hex with alpha, edited to a long one", "#39fa", "#ff8000", "#ff8000aa"},
        {"hex with alpha, edited", "#3399ff80", "#ff8000", "#ff800080"},
        {"rgb() legacy", "rgb(51, 153, 255)", "", "rgb(51, 153, 255)"},
        {"rgb() legacy, edited", "rgb(51, 153, 255)", "#ff8000", "rgb(255, 128, 0)"},
        {"rgba() without blanks, edited", "rgba(51,153,255,0.5)", "#ff8000", "rgba(255,128,0,0.5)"},
        {"rgb() percentages and alpha, edited", "rgb(20% 60% 100% / 50%)", "#ff8000", "rgb(100% 50% 0% / 50%)"},
        {"rgb() with none", "rgb(none 153 255)", "", "rgb(0 153 255)"},
        {"hsl() legacy", "hsl(210, 100%, 60%)", "", "hsl(210, 100%, 60%)"},
        {"hsl() legacy, edited", "hsl(210, 100%, 60%)", "#ff8000", "hsl(30, 100%, 50%)"},
        {"hsla() in degrees, alpha without its zero, edited", "hsla(210deg 100% 60% / .5)", "#ff8000",
         "hsla(30deg 100% 50% / .5)"},
        {"hsl() in turns, edited: the turns need decimals", "hsl(0.5turn 100% 50%)", "#ff8000",
         "hsl(0.0837turn 100% 50%)"},
        {"hsl() of a grey keeps its hue", "hsl(210 0% 50%)", "", "hsl(210 0% 50%)"},
        {"hsl() edited to a grey keeps its hue", "hsl(210 100% 60%)", "#808080", "hsl(210 0% 50%)"},
        {"hsl() of a grey edited to a colour", "hsl(210 0% 50%)", "#ff8000", "hsl(30 100% 50%)"},
        {"hwb()", "hwb(210 20% 0%)", "", "hwb(210 20% 0%)"},
        {"hwb(), edited", "hwb(210 20% 0%)", "#ff8000", "hwb(30 0% 0%)"},
        {"color(srgb), edited", "color(srgb 0.2 0.6 1)", "#ff8000", "color(srgb 1.0 0.5 0)"},
        {"a name", "CornflowerBlue", "", "CornflowerBlue"},
        {"an alias keeps its own name", "grey", "", "grey"},
        {"a name, edited to a named colour", "CornflowerBlue", "#ff0000", "red"},
        {"an upper-case name, edited to a named colour", "RED", "#0000ff", "BLUE"},
        {"a name, edited to a colour without one", "CornflowerBlue", "#ff8001", "#ff8001"},
        {"a declaration", "  color: #3399ff;  ", "", "color: #3399ff;"},
        {"a declaration, edited", "color: rgb(51 153 255);", "#ff8000", "color: rgb(255 128 0);"},
        {"quoted, edited", "'hsl(210 100% 60%)'", "#ff8000", "'hsl(30 100% 50%)'"},
        {"six hex digits, edited", "3399ff", "#ff8000", "ff8000"},
        {"0x, edited", "0x3399FF", "#ff8000", "0xFF8000"},
        {"three numbers", "51 153 255", "", "51 153 255"},
        {"three numbers, edited", "51 153 255", "#ff8000", "255 128 0"},
        {"fractions in brackets", "[0.2, 0.6, 1.0]", "", "[0.2, 0.6, 1.0]"},
        {"fractions in brackets, edited", "[0.2, 0.6, 1.0]", "#ff8000", "[1.0, 0.5, 0.0]"},
        {"fractions without their zeros, edited", "(.2, .6, 1)", "#ff8000", "(1.0, .5, 0)"},
        {"QColor() with alpha, edited", "QColor(51, 153, 255, 128)", "#ff8000", "QColor(255, 128, 0, 128)"},
        {"QColor() of a code, edited", "QColor(\"#3399ff\")", "#ff8000", "QColor(\"#ff8000\")"},
        {"QColor() of Qt's alpha first, edited", "QColor(\"#803399ff\")", "#ff8000", "QColor(\"#80ff8000\")"},
        {"QColor() of a name, edited", "QColor(\"red\")", "#0000ff", "QColor(\"blue\")"},
        {"template 2", "<font color=#3399ff>", "", "<font color=#3399ff>"},
        {"template 2, edited", "<font color=#3399ff>", "#ff8000", "<font color=#ff8000>"},
        {"template 4, edited", "RGB(51, 153, 255)", "#ff8000", "RGB(255, 128, 0)"},
        {"template 5, edited", "RGB(0x33, 0x99, 0xff)", "#ff8000", "RGB(0xff, 0x80, 0x00)"},
        {"cmyk()", "cmyk(80.0% 40.0% 0.0% 0.0%)", "", "cmyk(80.0% 40.0% 0.0% 0.0%)"},
        {"cmyk(), edited", "cmyk(80.0% 40.0% 0.0% 0.0%)", "#ff8000", "cmyk(0.0% 49.8% 100.0% 0.0%)"},
        {"no colour at all", "hello", "#ff8000", "#ff8000"},
    };
    // The bare const char* values fit the QString columns because QTest turns them into QString.
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.text << row.color << row.expected;
}

void TestTextNotation::writes()
{
    QFETCH(QString, text);
    QFETCH(QString, color);
    QFETCH(QString, expected);

    const std::optional<huemix::Color> own = huemix::parseColorInput(text, kDefaultTemplates);
    // value_or keeps a text without a colour from reading an empty optional; "hello" is such a
    // text, and its row names a colour to write.
    const huemix::Color written = color.isEmpty() ? own.value_or(huemix::Color()) : colorOf(color);
    const QString result = huemix::writeInNotationOf(text, written, kDefaultTemplates, 0);
    QCOMPARE(result, expected);
    // The text written must also read back as exactly the colour asked for, which is what forces
    // the extra decimals in turns. For #ff8000 green has to be 128: 0.084turn is 30.24 degrees and
    // gives 128.5, rounded to 129, while 0.0837turn is 30.132 degrees and gives 128.06. A text
    // that held no colour has no notation to verify.
    if (own)
        QCOMPARE(huemix::parseColorInput(result, kDefaultTemplates), std::optional<huemix::Color>(written));
}

// Each Copy as form, with and without an alpha where CSS has one, a
// template of the user's and the details window's cmyk(): the text of one
// colour, written for itself, is the same text; written for another, that
// one's text in the same form.
void TestTextNotation::everyCopyAsFormRoundTrips_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("alpha"); // put before the form's end

    for (std::size_t i = 0; i < huemix::kCopyAsTemplates.size(); ++i) {
        const QString form = QLatin1String(huemix::kCopyAsTemplates[i]);
        // addRow takes a printf format, so the template, full of % signs, is passed as an argument
        // and not as the format itself.
        QTest::addRow("%s", huemix::kCopyAsTemplates[i]) << form << QString();
        // The first entry takes its alpha as two bare hex digits, so it has to remain the hex
        // form; the entries after it, up to kCssCopyAsForms, take CSS's slash and percentage.
        if (i == 0)
            QTest::addRow("%s with alpha", huemix::kCopyAsTemplates[i]) << form << QStringLiteral("80");
        else if (i < huemix::kCssCopyAsForms)
            QTest::addRow("%s with alpha", huemix::kCopyAsTemplates[i]) << form << QStringLiteral(" / 50%");
    }
    QTest::newRow("cmyk()") << QString::fromLatin1(huemix::kCmykTemplate) << QString();
    QTest::newRow("a template of the user's")
        << QStringLiteral("oklch(%{oklch.l:.0u} %{oklch.c:.3} %{oklch.h})") << QString();
}

void TestTextNotation::everyCopyAsFormRoundTrips()
{
    QFETCH(QString, form);
    QFETCH(QString, alpha);

    std::array<QString, 5> templates = kDefaultTemplates;
    // The user's template counts only if it is in the list, so it replaces the last default in
    // this row's copy. It is known by its first token, which must stay the same as in the row
    // above.
    if (form.contains(QLatin1String("%{oklch.l:.0u}")))
        templates[4] = form;
    // The alpha goes inside a closing bracket or else at the end: "rgb(51 153 255)" becomes
    // "rgb(51 153 255 / 50%)", and "#3399ff" becomes "#3399ff80".
    const auto textOf = [&](huemix::Color color) {
        QString text = huemix::expandCopyString(form, color);
        return text.endsWith(u')') ? text.chopped(1) + alpha + u')' : text + alpha;
    };
    for (const char* from : kColors) {
        const QString text = textOf(colorOf(QLatin1String(from)));
        const std::optional<huemix::Color> own = huemix::parseColorInput(text, templates);
        QVERIFY2(own, qPrintable(text));
        // Written for the colour read, not for the one it was made from: a coarse template may
        // read back a different colour, and the text must stay the same even so.
        QCOMPARE(huemix::writeInNotationOf(text, *own, templates, 0), text);
        for (const char* to : kColors) {
            const huemix::Color color = colorOf(QLatin1String(to));
            // A coarse template writes one text for several colours.
            if (huemix::parseColorInput(textOf(color), templates) != color)
                continue;
            // writeInNotationOf is not told the form; it has to find it from the text alone and
            // arrive at what the template gives for the new colour, alpha included.
            QCOMPARE(huemix::writeInNotationOf(text, color, templates, 0), textOf(color));
        }
    }
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestTextNotation)
#include "tst_textnotation.moc"
