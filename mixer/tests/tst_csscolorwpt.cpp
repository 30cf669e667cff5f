// The web-platform-tests' cases of CSS colour parsing (css/css-color/parsing/
// in web-platform-tests/wpt: color-valid-rgb, -hsl, -hwb, -lab,
// -color-function, color-mixed-num-pct, color-computed, -rgb, -hsl,
// -named-color, color-invalid, -color-function, -named-color), for the forms
// the mixer reads. A valid row's colour is its expected serialisation turned
// into 8-bit sRGB by the conversions themselves (gamut mapped where it lies
// outside), not by the reader under test. Rows left out: those that use
// calc() (not read: they are the third table, which must refuse them),
// transparent and currentcolor (refused on purpose), "hsl(0 0% 49.999999%)"
// (its expected 128 holds only where the number is kept in single precision),
// color-computed.html's color(), lab(), lch(), oklab() and oklch() rows (an
// earlier draft: fewer than three components, clipping instead of gamut
// mapping, no clamp of lightness; the files color-valid-* and color-invalid-*
// hold the present rules) and color-invalid.html's "color(xyz 0% 0 0)" for
// the three XYZ spaces (percentages are valid there now, as
// color-invalid-color-function.html has it).
#include "mixer/ColorText.h"
#include "mixer/GamutMap.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString kRefused = QStringLiteral("refused");

QString shown(std::optional<huemix::Color> color)
{
    if (!color)
        return kRefused;
    return huemix::formatColorCode(*color, huemix::CodeStyle::Lower);
}

struct SerialisedSpace {
    const char* name;
    huemix::ColorSpace space;
    double scale; // what the serialised numbers are divided by
};

const SerialisedSpace kSerialisedSpaces[] = {
    {"rgb", huemix::ColorSpace::Srgb, 255},
    {"rgba", huemix::ColorSpace::Srgb, 255},
    {"hsl", huemix::ColorSpace::Hsl, 1},
    {"hwb", huemix::ColorSpace::Hwb, 1},
    {"lab", huemix::ColorSpace::Lab, 1},
    {"lch", huemix::ColorSpace::Lch, 1},
    {"oklab", huemix::ColorSpace::Oklab, 1},
    {"oklch", huemix::ColorSpace::Oklch, 1},
    {"srgb", huemix::ColorSpace::Srgb, 1},
    {"srgb-linear", huemix::ColorSpace::SrgbLinear, 1},
    {"display-p3", huemix::ColorSpace::DisplayP3, 1},
    {"a98-rgb", huemix::ColorSpace::A98Rgb, 1},
    {"prophoto-rgb", huemix::ColorSpace::ProphotoRgb, 1},
    {"rec2020", huemix::ColorSpace::Rec2020, 1},
    {"xyz-d50", huemix::ColorSpace::XyzD50, 1},
    {"xyz-d65", huemix::ColorSpace::XyzD65, 1},
};

// A serialisation as the tests give it, "lab(100 0 10 / 0.5)",
// "color(srgb 0.5 none 1)" or "rgba(255, 30, 40, 0.5)": plain numbers or
// none, which is 0. The alpha goes.
QString expectedColor(const QString& serialised)
{
    static const QRegularExpression form(QStringLiteral("^(?:color\\()?([a-z0-9-]+)[( ]([^/)]*)"));
    const QRegularExpressionMatch match = form.match(serialised);
    if (!match.hasMatch())
        return QStringLiteral("bad serialisation");
    const QStringList numbers =
        match.captured(2).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    for (const SerialisedSpace& entry : kSerialisedSpaces) {
        // The legacy rgba() serialisation puts the alpha after a comma.
        const qsizetype count = numbers.size() == 4 && match.captured(1) == QLatin1String("rgba") ? 3 : numbers.size();
        if (match.captured(1) != QLatin1String(entry.name) || count != 3)
            continue;
        huemix::ColorTriple values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QString number = numbers[static_cast<qsizetype>(i)];
            values[i] = number == QLatin1String("none") ? 0 : number.toDouble() / entry.scale;
        }
        return shown(huemix::toPackedSrgb(entry.space, values));
    }
    return QStringLiteral("bad serialisation");
}

struct Row {
    const char* text;
    const char* serialised;
};

void addValid(const char* file, const Row* begin, const Row* end)
{
    for (const Row* row = begin; row != end; ++row)
        QTest::addRow("%s: %s", file, row->text)
            << QString::fromUtf8(row->text) << expectedColor(QString::fromUtf8(row->serialised));
}

template <std::size_t N> void addValid(const char* file, const Row (&rows)[N]) { addValid(file, rows, rows + N); }

// Rows of a file's loop over colour spaces: "%1" stands for the space.
void addValidForSpaces(const char* file, const QStringList& spaces, const Row* begin, const Row* end,
                       const QString& serialisedSpace = QString())
{
    for (const QString& space : spaces) {
        const QString shownSpace = serialisedSpace.isEmpty() ? space : serialisedSpace;
        for (const Row* row = begin; row != end; ++row) {
            const QString text = QString::fromUtf8(row->text).arg(space);
            QTest::addRow("%s: %s", file, qPrintable(text))
                << text << expectedColor(QString::fromUtf8(row->serialised).arg(shownSpace));
        }
    }
}

void addInvalid(const char* file, const QStringList& texts)
{
    for (const QString& text : texts)
        QTest::addRow("%s: %s", file, qPrintable(text)) << text;
}

void addInvalidForSpaces(const char* file, const QStringList& spaces, const QStringList& texts)
{
    for (const QString& space : spaces) {
        for (const QString& text : texts)
            QTest::addRow("%s: %s", file, qPrintable(text.arg(space))) << text.arg(space);
    }
}

const QStringList kRgbSpaces = {QStringLiteral("srgb"), QStringLiteral("srgb-linear"), QStringLiteral("a98-rgb"),
                                QStringLiteral("rec2020"), QStringLiteral("prophoto-rgb")};
const QStringList kXyzSpaces = {QStringLiteral("xyz"), QStringLiteral("xyz-d50"), QStringLiteral("xyz-d65")};

} // namespace

class TestCssColorWpt final : public QObject {
    Q_OBJECT
private slots:
    void valid_data();
    void valid();
    void invalid_data();
    void invalid();
    void notRead_data();
    void notRead();
};

void TestCssColorWpt::valid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const Row validRgb[] = {
        {"rgb(none none none)", "rgb(0, 0, 0)"},
        {"rgb(none none none / none)", "rgba(0, 0, 0, 0)"},
        {"rgb(128 none none)", "rgb(128, 0, 0)"},
        {"rgb(128 none none / none)", "rgba(128, 0, 0, 0)"},
        {"rgb(none none none / .5)", "rgba(0, 0, 0, 0.5)"},
        {"rgb(20% none none)", "rgb(51, 0, 0)"},
        {"rgb(20% none none / none)", "rgba(51, 0, 0, 0)"},
        {"rgb(none none none / 50%)", "rgba(0, 0, 0, 0.5)"},
        {"rgba(none none none)", "rgb(0, 0, 0)"},
        {"rgba(none none none / none)", "rgba(0, 0, 0, 0)"},
        {"rgba(128 none none)", "rgb(128, 0, 0)"},
        {"rgba(128 none none / none)", "rgba(128, 0, 0, 0)"},
        {"rgba(none none none / .5)", "rgba(0, 0, 0, 0.5)"},
        {"rgba(20% none none)", "rgb(51, 0, 0)"},
        {"rgba(20% none none / none)", "rgba(51, 0, 0, 0)"},
        {"rgba(none none none / 50%)", "rgba(0, 0, 0, 0.5)"},
        {"rgb(-2 3 4)", "rgb(0, 3, 4)"},
        {"rgb(-20% 20% 40%)", "rgb(0, 51, 102)"},
        {"rgb(257 30 40)", "rgb(255, 30, 40)"},
        {"rgb(250% 20% 40%)", "rgb(255, 51, 102)"},
        {"rgba(-2 3 4)", "rgb(0, 3, 4)"},
        {"rgba(-20% 20% 40%)", "rgb(0, 51, 102)"},
        {"rgba(257 30 40)", "rgb(255, 30, 40)"},
        {"rgba(250% 20% 40%)", "rgb(255, 51, 102)"},
        {"rgba(-2 3 4 / .5)", "rgba(0, 3, 4, 0.5)"},
        {"rgba(-20% 20% 40% / 50%)", "rgba(0, 51, 102, 0.5)"},
        {"rgba(257 30 40 / 50%)", "rgba(255, 30, 40, 0.5)"},
        {"rgba(250% 20% 40% / .5)", "rgba(255, 51, 102, 0.5)"},
    };
    addValid("color-valid-rgb", validRgb);

    const Row validHsl[] = {
        {"hsl(120 30% 50%)", "rgb(89, 166, 89)"},
        {"hsl(120 30% 50% / 0.5)", "rgba(89, 166, 89, 0.5)"},
        {"hsl(none none none)", "hsl(none none none)"},
        {"hsl(0 0% 0%)", "rgb(0, 0, 0)"},
        {"hsl(none none none / none)", "hsl(none none none / none)"},
        {"hsl(0 0% 0% / 0)", "rgba(0, 0, 0, 0)"},
        {"hsla(none none none)", "hsl(none none none)"},
        {"hsla(0 0% 0%)", "rgb(0, 0, 0)"},
        {"hsla(none none none / none)", "hsl(none none none / none)"},
        {"hsla(0 0% 0% / 0)", "rgba(0, 0, 0, 0)"},
        {"hsl(120 none none)", "hsl(120 none none)"},
        {"hsl(120 0% 0%)", "rgb(0, 0, 0)"},
        {"hsl(120 80% none)", "hsl(120 80 none)"},
        {"hsl(120 80% 0%)", "rgb(0, 0, 0)"},
        {"hsl(120 none 50%)", "hsl(120 none 50)"},
        {"hsl(120 0% 50%)", "rgb(128, 128, 128)"},
        {"hsl(120 100% 50% / none)", "hsl(120 100 50 / none)"},
        {"hsl(120 100% 50% / 0)", "rgba(0, 255, 0, 0)"},
        {"hsl(none 100% 50%)", "hsl(none 100 50)"},
        {"hsl(0 100% 50%)", "rgb(255, 0, 0)"},
        {"hsl(10 100% 50%)", "rgb(255, 43, 0)"},
        {"hsl(0 0% 49.99999%)", "rgb(127, 127, 127)"},
        {"hsl(120 30 50)", "rgb(89, 166, 89)"},
        {"hsl(120 30 50 / 0.5)", "rgba(89, 166, 89, 0.5)"},
        {"hsl(120 30% 50)", "rgb(89, 166, 89)"},
        {"hsl(120 30% 50 / 0.5)", "rgba(89, 166, 89, 0.5)"},
        {"hsl(120 30 50%)", "rgb(89, 166, 89)"},
        {"hsl(120 30 50% / 0.5)", "rgba(89, 166, 89, 0.5)"},
        {"hsl(120 none 50)", "hsl(120 none 50)"},
        {"hsl(120 none 50 / 0.5)", "hsl(120 none 50 / 0.5)"},
        {"hsl(120 30 none)", "hsl(120 30 none)"},
        {"hsl(120 30 none / 0.5)", "hsl(120 30 none / 0.5)"},
        {"hsl(120 30 50 / none)", "hsl(120 30 50 / none)"},
        {"hsl(0 -50% 40%)", "rgb(102, 102, 102)"},
        {"hsl(30 -50% 60)", "rgb(153, 153, 153)"},
        {"hsl(0 -50 40%)", "rgb(102, 102, 102)"},
        {"hsl(30 -50 60)", "rgb(153, 153, 153)"},
    };
    addValid("color-valid-hsl", validHsl);

    const Row validHwb[] = {
        {"hwb(120 30% 50%)", "rgb(77, 128, 77)"},
        {"hwb(120 30% 50% / 0.5)", "rgba(77, 128, 77, 0.5)"},
        {"hwb(none none none)", "hwb(none none none)"},
        {"hwb(0 0% 0%)", "rgb(255, 0, 0)"},
        {"hwb(none none none / none)", "hwb(none none none / none)"},
        {"hwb(0 0% 0% / 0)", "rgba(255, 0, 0, 0)"},
        {"hwb(120 none none)", "hwb(120 none none)"},
        {"hwb(120 0% 0%)", "rgb(0, 255, 0)"},
        {"hwb(120 80% none)", "hwb(120 80 none)"},
        {"hwb(120 80% 0%)", "rgb(204, 255, 204)"},
        {"hwb(120 none 50%)", "hwb(120 none 50)"},
        {"hwb(120 0% 50%)", "rgb(0, 128, 0)"},
        {"hwb(120 30% 50% / none)", "hwb(120 30 50 / none)"},
        {"hwb(120 30% 50% / 0)", "rgba(77, 128, 77, 0)"},
        {"hwb(none 100% 50% / none)", "hwb(none 100 50 / none)"},
        {"hwb(0 100% 50% / 0)", "rgba(170, 170, 170, 0)"},
        {"hwb(120 30 50)", "rgb(77, 128, 77)"},
        {"hwb(120 30 50 / 0.5)", "rgba(77, 128, 77, 0.5)"},
        {"hwb(120 30% 50)", "rgb(77, 128, 77)"},
        {"hwb(120 30% 50 / 0.5)", "rgba(77, 128, 77, 0.5)"},
        {"hwb(120 30 50%)", "rgb(77, 128, 77)"},
        {"hwb(120 30 50% / 0.5)", "rgba(77, 128, 77, 0.5)"},
        {"hwb(120 none 50)", "hwb(120 none 50)"},
        {"hwb(120 none 50 / 0.5)", "hwb(120 none 50 / 0.5)"},
        {"hwb(120 30 none)", "hwb(120 30 none)"},
        {"hwb(120 30 none / 0.5)", "hwb(120 30 none / 0.5)"},
        {"hwb(120 30 50 / none)", "hwb(120 30 50 / none)"},
        {"hwb(320deg 30% 40%)", "rgb(153, 77, 128)"},
        {"hwb(0deg 10% 50%)", "rgb(128, 26, 26)"},
        {"hwb(120deg 10% 50%)", "rgb(26, 128, 26)"},
        {"hwb(0 20% 100%)", "rgb(43, 43, 43)"},
    };
    addValid("color-valid-hwb", validHwb);

    const Row validLab[] = {
        {"lab(0 0 0)", "lab(0 0 0)"},
        {"lab(0 0 0 / 1)", "lab(0 0 0)"},
        {"lab(0 0 0 / 0.5)", "lab(0 0 0 / 0.5)"},
        {"lab(20 0 10/0.5)", "lab(20 0 10 / 0.5)"},
        {"lab(20 0 10/50%)", "lab(20 0 10 / 0.5)"},
        {"lab(400 0 10/50%)", "lab(100 0 10 / 0.5)"},
        {"lab(50 -160 160)", "lab(50 -160 160)"},
        {"lab(50 -200 200)", "lab(50 -200 200)"},
        {"lab(0 0 0 / -10%)", "lab(0 0 0 / 0)"},
        {"lab(0 0 0 / 110%)", "lab(0 0 0)"},
        {"lab(0 0 0 / 300%)", "lab(0 0 0)"},
        {"lab(-40 0 0)", "lab(0 0 0)"},
        {"lab(50 -20 0)", "lab(50 -20 0)"},
        {"lab(50 0 -20)", "lab(50 0 -20)"},
        {"lab(none none none / none)", "lab(none none none / none)"},
        {"lab(none none none)", "lab(none none none)"},
        {"lab(20 none none / none)", "lab(20 none none / none)"},
        {"lab(none none none / 0.5)", "lab(none none none / 0.5)"},
        {"lab(0 0 0 / none)", "lab(0 0 0 / none)"},
        {"oklab(0 0 0)", "oklab(0 0 0)"},
        {"oklab(0 0 0 / 1)", "oklab(0 0 0)"},
        {"oklab(0 0 0 / 0.5)", "oklab(0 0 0 / 0.5)"},
        {"oklab(0.2 0 0.1/0.5)", "oklab(0.2 0 0.1 / 0.5)"},
        {"oklab(0.2 0 0.1/50%)", "oklab(0.2 0 0.1 / 0.5)"},
        {"oklab(4 0 0.1/50%)", "oklab(1 0 0.1 / 0.5)"},
        {"oklab(0.5 -1.6 1.6)", "oklab(0.5 -1.6 1.6)"},
        {"oklab(0.5 -2 2)", "oklab(0.5 -2 2)"},
        {"oklab(0 0 0 / -10%)", "oklab(0 0 0 / 0)"},
        {"oklab(0 0 0 / 110%)", "oklab(0 0 0)"},
        {"oklab(0 0 0 / 300%)", "oklab(0 0 0)"},
        {"oklab(-0.4 0 0)", "oklab(0 0 0)"},
        {"oklab(0.5 -2 0)", "oklab(0.5 -2 0)"},
        {"oklab(0.5 0 -2)", "oklab(0.5 0 -2)"},
        {"oklab(none none none / none)", "oklab(none none none / none)"},
        {"oklab(none none none)", "oklab(none none none)"},
        {"oklab(0.2 none none / none)", "oklab(0.2 none none / none)"},
        {"oklab(none none none / 0.5)", "oklab(none none none / 0.5)"},
        {"oklab(0 0 0 / none)", "oklab(0 0 0 / none)"},
        {"lch(0 0 0deg)", "lch(0 0 0)"},
        {"lch(0 0 0deg / 1)", "lch(0 0 0)"},
        {"lch(0 0 0deg / 0.5)", "lch(0 0 0 / 0.5)"},
        {"lch(100 230 0deg / 0.5)", "lch(100 230 0 / 0.5)"},
        {"lch(20 50 20deg/0.5)", "lch(20 50 20 / 0.5)"},
        {"lch(20 50 20deg/50%)", "lch(20 50 20 / 0.5)"},
        {"lch(10 20 20deg / -10%)", "lch(10 20 20 / 0)"},
        {"lch(10 20 20deg / 110%)", "lch(10 20 20)"},
        {"lch(10 20 1.28rad)", "lch(10 20 73.3386)"},
        {"lch(10 20 380deg)", "lch(10 20 20)"},
        {"lch(10 20 -340deg)", "lch(10 20 20)"},
        {"lch(10 20 740deg)", "lch(10 20 20)"},
        {"lch(10 20 -700deg)", "lch(10 20 20)"},
        {"lch(-40 0 0)", "lch(0 0 0)"},
        {"lch(20 -20 0)", "lch(20 0 0)"},
        {"lch(0 0 0 / 0.5)", "lch(0 0 0 / 0.5)"},
        {"lch(10 20 20 / 110%)", "lch(10 20 20)"},
        {"lch(10 20 -700)", "lch(10 20 20)"},
        {"lch(none none none / none)", "lch(none none none / none)"},
        {"lch(none none none)", "lch(none none none)"},
        {"lch(20 none none / none)", "lch(20 none none / none)"},
        {"lch(none none none / 0.5)", "lch(none none none / 0.5)"},
        {"lch(0 0 0 / none)", "lch(0 0 0 / none)"},
        {"oklch(0 0 0deg)", "oklch(0 0 0)"},
        {"oklch(0 0 0deg / 1)", "oklch(0 0 0)"},
        {"oklch(0 0 0deg / 0.5)", "oklch(0 0 0 / 0.5)"},
        {"oklch(1 2.3 0deg / 0.5)", "oklch(1 2.3 0 / 0.5)"},
        {"oklch(0.2 0.5 20deg/0.5)", "oklch(0.2 0.5 20 / 0.5)"},
        {"oklch(0.2 0.5 20deg/50%)", "oklch(0.2 0.5 20 / 0.5)"},
        {"oklch(0.1 0.2 20deg / -10%)", "oklch(0.1 0.2 20 / 0)"},
        {"oklch(0.1 0.2 20deg / 110%)", "oklch(0.1 0.2 20)"},
        {"oklch(0.1 0.2 1.28rad)", "oklch(0.1 0.2 73.3386)"},
        {"oklch(0.1 0.2 380deg)", "oklch(0.1 0.2 20)"},
        {"oklch(0.1 0.2 -340deg)", "oklch(0.1 0.2 20)"},
        {"oklch(0.1 0.2 740deg)", "oklch(0.1 0.2 20)"},
        {"oklch(0.1 0.2 -700deg)", "oklch(0.1 0.2 20)"},
        {"oklch(-4 0 0)", "oklch(0 0 0)"},
        {"oklch(0.2 -0.2 0)", "oklch(0.2 0 0)"},
        {"oklch(0 0 0 / 0.5)", "oklch(0 0 0 / 0.5)"},
        {"oklch(0.1 0.2 20 / 110%)", "oklch(0.1 0.2 20)"},
        {"oklch(0.1 0.2 -700)", "oklch(0.1 0.2 20)"},
        {"oklch(none none none / none)", "oklch(none none none / none)"},
        {"oklch(none none none)", "oklch(none none none)"},
        {"oklch(0.2 none none / none)", "oklch(0.2 none none / none)"},
        {"oklch(none none none / 0.5)", "oklch(none none none / 0.5)"},
        {"oklch(0 0 0 / none)", "oklch(0 0 0 / none)"},
    };
    addValid("color-valid-lab", validLab);

    const Row validRgbSpaceFunction[] = {
        {"color(%1 0% 0% 0%)", "color(%1 0 0 0)"},
        {"color(%1 10% 10% 10%)", "color(%1 0.1 0.1 0.1)"},
        {"color(%1 .2 .2 25%)", "color(%1 0.2 0.2 0.25)"},
        {"color(%1 0 0 0 / 1)", "color(%1 0 0 0)"},
        {"color(%1 0% 0 0 / 0.5)", "color(%1 0 0 0 / 0.5)"},
        {"color(%1 20% 0 10/0.5)", "color(%1 0.2 0 10 / 0.5)"},
        {"color(%1 20% 0 10/50%)", "color(%1 0.2 0 10 / 0.5)"},
        {"color(%1 400% 0 10/50%)", "color(%1 4 0 10 / 0.5)"},
        {"color(%1 50% -160 160)", "color(%1 0.5 -160 160)"},
        {"color(%1 50% -200 200)", "color(%1 0.5 -200 200)"},
        {"color(%1 0 0 0 / -10%)", "color(%1 0 0 0 / 0)"},
        {"color(%1 0 0 0 / 110%)", "color(%1 0 0 0)"},
        {"color(%1 0 0 0 / 300%)", "color(%1 0 0 0)"},
        {"color(%1 200 200 200)", "color(%1 200 200 200)"},
        {"color(%1 200 200 200 / 200)", "color(%1 200 200 200)"},
        {"color(%1 -200 -200 -200)", "color(%1 -200 -200 -200)"},
        {"color(%1 -200 -200 -200 / -200)", "color(%1 -200 -200 -200 / 0)"},
        {"color(%1 200% 200% 200%)", "color(%1 2 2 2)"},
        {"color(%1 200% 200% 200% / 200%)", "color(%1 2 2 2)"},
        {"color(%1 -200% -200% -200% / -200%)", "color(%1 -2 -2 -2 / 0)"},
        {"color(%1 none none none / none)", "color(%1 none none none / none)"},
        {"color(%1 none none none)", "color(%1 none none none)"},
        {"color(%1 10% none none / none)", "color(%1 0.1 none none / none)"},
        {"color(%1 none none none / 0.5)", "color(%1 none none none / 0.5)"},
        {"color(%1 0 0 0 / none)", "color(%1 0 0 0 / none)"},
    };
    addValidForSpaces("color-valid-color-function", kRgbSpaces + QStringList{QStringLiteral("display-p3")},
                      std::begin(validRgbSpaceFunction), std::end(validRgbSpaceFunction));

    const Row validXyzFunction[] = {
        {"color(%1 0 0 0)", "color(%1 0 0 0)"},
        {"color(%1 0 0 0 / 1)", "color(%1 0 0 0)"},
        {"color(%1 1 1 1)", "color(%1 1 1 1)"},
        {"color(%1 1 1 1 / 1)", "color(%1 1 1 1)"},
        {"color(%1 -1 -1 -1)", "color(%1 -1 -1 -1)"},
        {"color(%1 0.1 0.1 0.1)", "color(%1 0.1 0.1 0.1)"},
        {"color(%1 10 10 10)", "color(%1 10 10 10)"},
        {"color(%1 .2 .2 .25)", "color(%1 0.2 0.2 0.25)"},
        {"color(%1 0 0 0 / 0.5)", "color(%1 0 0 0 / 0.5)"},
        {"color(%1 .20 0 10/0.5)", "color(%1 0.2 0 10 / 0.5)"},
        {"color(%1 .20 0 10/50%)", "color(%1 0.2 0 10 / 0.5)"},
        {"color(%1 0 0 0 / -10%)", "color(%1 0 0 0 / 0)"},
        {"color(%1 0 0 0 / 110%)", "color(%1 0 0 0)"},
        {"color(%1 0 0 0 / 300%)", "color(%1 0 0 0)"},
        {"color(%1 none none none / none)", "color(%1 none none none / none)"},
        {"color(%1 none none none)", "color(%1 none none none)"},
        {"color(%1 0.2 none none / none)", "color(%1 0.2 none none / none)"},
        {"color(%1 none none none / 0.5)", "color(%1 none none none / 0.5)"},
        {"color(%1 0 0 0 / none)", "color(%1 0 0 0 / none)"},
    };
    // The serialisation names xyz as xyz-d65.
    addValidForSpaces("color-valid-color-function", {QStringLiteral("xyz")}, std::begin(validXyzFunction),
                      std::end(validXyzFunction), QStringLiteral("xyz-d65"));
    addValidForSpaces("color-valid-color-function", {QStringLiteral("xyz-d50"), QStringLiteral("xyz-d65")},
                      std::begin(validXyzFunction), std::end(validXyzFunction));

    const Row mixedNumberPercent[] = {
        {"color(%1 1.00 0.50 0.200)", "color(%1 1 0.5 0.2)"},
        {"color(%1 100% 50% 20%)", "color(%1 1 0.5 0.2)"},
        {"color(%1 100% 0.5 20%)", "color(%1 1 0.5 0.2)"},
        {"color(%1 1.00 50% 0.2)", "color(%1 1 0.5 0.2)"},
        {"color(%1 none none none)", "color(%1 0 0 0)"},
        {"color(%1 1.00 none 0.2)", "color(%1 1 0 0.2)"},
        {"color(%1 100% none 20%)", "color(%1 1 0 0.2)"},
        {"color(%1 100% none 0.2)", "color(%1 1 0 0.2)"},
        {"color(%1 1.00 0.50 0.200 / 0.6)", "color(%1 1 0.5 0.2 / 0.6)"},
        {"color(%1 100% 50% 20%)", "color(%1 1 0.5 0.2 / 0.6)"},
        {"color(%1 100% 0.5 20% / 0.6)", "color(%1 1 0.5 0.2 / 0.6)"},
        {"color(%1 1.00 50% 0.2 / 60%)", "color(%1 1 0.5 0.2 / 0.6)"},
        {"color(%1 none none none / none)", "color(%1 0 0 0 / 0)"},
        {"color(%1 1.00 none 0.2 / none)", "color(%1 1 0 0.2 / 0)"},
        {"color(%1 100% none 20% / 30%)", "color(%1 1 0 0.2 / 0.3)"},
        {"color(%1 100% none 0.2 / 23.7%)", "color(%1 1 0 0.2 / 0.237)"},
    };
    addValidForSpaces("color-mixed-num-pct",
                      {QStringLiteral("srgb"), QStringLiteral("display-p3"), QStringLiteral("rec2020")},
                      std::begin(mixedNumberPercent), std::end(mixedNumberPercent));

    const Row computedHsl[] = {
        {"hsl(120 30% 50%)", "rgb(89, 166, 89)"},
        {"hsl(120 30% 50% / 0.5)", "rgba(89, 166, 89, 0.5)"},
        {"hsl(120 30% 50% / 50%)", "rgba(89, 166, 89, 0.5)"},
        {"hsl(none none none)", "rgb(0, 0, 0)"},
        {"hsl(0 0% 0%)", "rgb(0, 0, 0)"},
        {"hsl(none none none / none)", "rgba(0, 0, 0, 0)"},
        {"hsl(0 0% 0% / 0)", "rgba(0, 0, 0, 0)"},
        {"hsla(none none none)", "rgb(0, 0, 0)"},
        {"hsla(0 0% 0%)", "rgb(0, 0, 0)"},
        {"hsla(none none none / none)", "rgba(0, 0, 0, 0)"},
        {"hsla(0 0% 0% / 0)", "rgba(0, 0, 0, 0)"},
        {"hsl(120 none none)", "rgb(0, 0, 0)"},
        {"hsl(120 0% 0%)", "rgb(0, 0, 0)"},
        {"hsl(120 80% none)", "rgb(0, 0, 0)"},
        {"hsl(120 80% 0%)", "rgb(0, 0, 0)"},
        {"hsl(120 none 50%)", "rgb(128, 128, 128)"},
        {"hsl(120 0% 50%)", "rgb(128, 128, 128)"},
        {"hsl(120 100% 50% / none)", "rgba(0, 255, 0, 0)"},
        {"hsl(120 100% 50% / 0)", "rgba(0, 255, 0, 0)"},
        {"hsl(120 100% 50% / 0%)", "rgba(0, 255, 0, 0)"},
        {"hsl(none 100% 50%)", "rgb(255, 0, 0)"},
        {"hsl(0 100% 50%)", "rgb(255, 0, 0)"},
        {"HSL(0, 0%, 0%)", "rgb(0, 0, 0)"},
        {"hsL(0, 100%, 50%)", "rgb(255, 0, 0)"},
        {"hsl(60, 100%, 37.5%)", "rgb(191, 191, 0)"},
        {"hsl(780, 100%, 37.5%)", "rgb(191, 191, 0)"},
        {"hsl(-300, 100%, 37.5%)", "rgb(191, 191, 0)"},
        {"hsl(300, 50%, 50%)", "rgb(191, 64, 191)"},
        {"hsl(30deg, 100%, 100%)", "rgb(255, 255, 255)"},
        {"hsl(0, 0%, 0%, 0%)", "rgba(0, 0, 0, 0)"},
        {"HSLA(-300, 100%, 37.5%, 1)", "rgb(191, 191, 0)"},
        {"hsLA(-300, 100%, 37.5%, 12)", "rgb(191, 191, 0)"},
        {"hsla(-300, 100%, 37.5%, 0.2)", "rgba(191, 191, 0, 0.2)"},
        {"hsla(-300, 100%, 37.5%, 0)", "rgba(191, 191, 0, 0)"},
        {"hsla(-300, 100%, 37.5%, -3)", "rgba(191, 191, 0, 0)"},
        {"hsla(0, 0%, 0%, 50%)", "rgba(0, 0, 0, 0.5)"},
        {"hsla(30deg, 100%, 100%, 1)", "rgb(255, 255, 255)"},
    };
    addValid("color-computed-hsl", computedHsl);

    // The first sixteen rows of color-valid-rgb again, as computed values.
    addValid("color-computed-rgb", validRgb, validRgb + 16);

    const Row computed[] = {
        {"red", "rgb(255, 0, 0)"},
        {"magenta", "rgb(255, 0, 255)"},
        {"#234", "rgb(34, 51, 68)"},
        {"#FEDCBA", "rgb(254, 220, 186)"},
        {"rgb(2, 3, 4)", "rgb(2, 3, 4)"},
        {"rgb(100%, 0%, 0%)", "rgb(255, 0, 0)"},
        {"rgba(2, 3, 4, 0.5)", "rgba(2, 3, 4, 0.5)"},
        {"rgba(2, 3, 4, 50%)", "rgba(2, 3, 4, 0.5)"},
        {"hsl(120, 100%, 50%)", "rgb(0, 255, 0)"},
        {"hsla(120, 100%, 50%, 0.25)", "rgba(0, 255, 0, 0.25)"},
        {"rgb(-2, 3, 4)", "rgb(0, 3, 4)"},
        {"rgb(100, 200, 300)", "rgb(100, 200, 255)"},
        {"rgb(20, 10, 0, -10)", "rgba(20, 10, 0, 0)"},
        {"rgb(100%, 200%, 300%)", "rgb(255, 255, 255)"},
    };
    addValid("color-computed", computed);

    const Row computedNamed[] = {
        {"black", "rgb(0, 0, 0)"},    {"white", "rgb(255, 255, 255)"}, {"fuchsia", "rgb(255, 0, 255)"},
        {"cyan", "rgb(0, 255, 255)"}, {"CyAn", "rgb(0, 255, 255)"},
    };
    addValid("color-computed-named-color", computedNamed);
}

void TestCssColorWpt::valid()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QVERIFY(expected != kRefused);
    QCOMPARE(shown(huemix::parseColorText(text)), expected);
}

void TestCssColorWpt::invalid_data()
{
    QTest::addColumn<QString>("text");

    addInvalid("color-invalid", {QStringLiteral("auto"), QStringLiteral("123"), QStringLiteral("#12"),
                                 QStringLiteral("#123456789"), QStringLiteral("rgb"), QStringLiteral("rgb(1)"),
                                 QStringLiteral("rgb(1,2,3,4,5)"), QStringLiteral("hsla(1,2,3,4,5)"),
                                 QStringLiteral("rgb(10%, 20, 30%)"), QStringLiteral("rgba(-2, 300, 400%, -0.5)"),
                                 QStringLiteral("hwba(120 30% 50%)"), QStringLiteral("hwba(120 30% 50% / 0.5)")});
    const QStringList colorFunctionRows = {
        QStringLiteral("color(%1 0 0 0 0)"),    QStringLiteral("color(%1 0deg 0% 0)"),
        QStringLiteral("color(%1 0% 0 0 1)"),   QStringLiteral("color(%1 0% 0 0 10%)"),
        QStringLiteral("color(%1 0% 0 0deg)"),  QStringLiteral("color(%1 0% 0% 0deg)"),
        QStringLiteral("color(%1 40% 0 0deg)"),
    };
    addInvalidForSpaces("color-invalid", kRgbSpaces, colorFunctionRows);
    addInvalidForSpaces("color-invalid", kXyzSpaces, colorFunctionRows);
    addInvalidForSpaces("color-invalid", {QStringLiteral("lab"), QStringLiteral("oklab")},
                        {QStringLiteral("%1(0% 0 0 1)"), QStringLiteral("%1(0% 0 0 10%)"),
                         QStringLiteral("%1(0% 0 0deg)"), QStringLiteral("%1(0% 0% 0deg)"),
                         QStringLiteral("%1(40% 0 0deg)"), QStringLiteral("color(%1 20% 0 10 / 50%)")});
    addInvalidForSpaces("color-invalid", {QStringLiteral("lch"), QStringLiteral("oklch")},
                        {QStringLiteral("%1(20% 10 10deg 10)"), QStringLiteral("%1(20% 10 10deg 10 / 0.5)"),
                         QStringLiteral("color(%1 20% 0 10 / 50%)")});

    addInvalidForSpaces("color-invalid-color-function", kRgbSpaces, colorFunctionRows);
    addInvalidForSpaces("color-invalid-color-function", kXyzSpaces, colorFunctionRows);

    addInvalid("color-invalid-named-color", {QString(), QStringLiteral(" /* hey */\n"), QStringLiteral("4"),
                                             QStringLiteral("top"), QStringLiteral("current-Color")});
}

void TestCssColorWpt::invalid()
{
    QFETCH(QString, text);
    QCOMPARE(shown(huemix::parseColorText(text)), kRefused);
}

// Valid CSS that the mixer does not read: calc(), transparent, currentcolor.
// None of them may come out as some colour.
void TestCssColorWpt::notRead_data()
{
    QTest::addColumn<QString>("text");

    addInvalid("color-valid-rgb",
               {QStringLiteral("rgb(calc(infinity), 0, 0)"), QStringLiteral("rgb(0, calc(infinity), 0)"),
                QStringLiteral("rgb(0, 0, calc(infinity))"), QStringLiteral("rgba(0, 0, 0, calc(infinity))"),
                QStringLiteral("rgb(calc(-infinity), 0, 0)"), QStringLiteral("rgb(0, calc(-infinity), 0)"),
                QStringLiteral("rgb(0, 0, calc(-infinity))"), QStringLiteral("rgba(0, 0, 0, calc(-infinity))"),
                QStringLiteral("rgb(calc(NaN), 0, 0)"), QStringLiteral("rgb(0, calc(NaN), 0)"),
                QStringLiteral("rgb(0, 0, calc(NaN))"), QStringLiteral("rgba(0, 0, 0, calc(NaN))"),
                QStringLiteral("rgb(calc(0 / 0), 0, 0)"), QStringLiteral("rgb(0, calc(0 / 0), 0)"),
                QStringLiteral("rgb(0, 0, calc(0 / 0))"), QStringLiteral("rgba(0, 0, 0, calc(0 / 0))")});
    addInvalid("color-valid-hsl", {QStringLiteral("hsl(calc(infinity) 100% 50%)"),
                                   QStringLiteral("hsl(calc(-infinity) 100% 50%)"),
                                   QStringLiteral("hsl(calc(0 / 0) 100% 50%)"),
                                   QStringLiteral("hsl(90 50% 50% / calc(infinity))"),
                                   QStringLiteral("hsl(90 50% 50% / calc(-infinity))"),
                                   QStringLiteral("hsl(90 50% 50% / calc(0 / 0))"),
                                   QStringLiteral("hsl(90 50% 50% / calc(NaN))"),
                                   QStringLiteral("hsl(calc(50deg + (sign(1em - 10px) * 10deg)), 0%, 0%, 50%)"),
                                   QStringLiteral("hsla(calc(50deg + (sign(1em - 10px) * 10deg)), 0%, 0%, 50%)"),
                                   QStringLiteral("hsl(calc(50 + (sign(1em - 10px) * 10)), 0%, 0%, 50%)"),
                                   QStringLiteral("hsla(calc(50 + (sign(1em - 10px) * 10)), 0%, 0%, 50%)"),
                                   QStringLiteral("hsl(0deg, 0%, 0%, calc(50% + (sign(1em - 10px) * 10%)))"),
                                   QStringLiteral("hsla(0deg, 0%, 0%, calc(50% + (sign(1em - 10px) * 10%)))"),
                                   QStringLiteral("hsl(0, 0%, 0%, calc(50% + (sign(1em - 10px) * 10%)))"),
                                   QStringLiteral("hsla(0, 0%, 0%, calc(50% + (sign(1em - 10px) * 10%)))"),
                                   QStringLiteral("hsl(calc(50deg + (sign(1em - 10px) * 10deg)) 0% 0% / 50%)"),
                                   QStringLiteral("hsla(calc(50deg + (sign(1em - 10px) * 10deg)) 0% 0% / 50%)"),
                                   QStringLiteral("hsl(calc(50 + (sign(1em - 10px) * 10)) 0 0 / 0.5)"),
                                   QStringLiteral("hsla(calc(50 + (sign(1em - 10px) * 10)) 0 0 / 0.5)"),
                                   QStringLiteral("hsl(0deg 0% 0% / calc(50% + (sign(1em - 10px) * 10%)))"),
                                   QStringLiteral("hsla(0deg 0% 0% / calc(50% + (sign(1em - 10px) * 10%)))"),
                                   QStringLiteral("hsl(0 0 0 / calc(0.75 + (sign(1em - 10px) * 0.1)))"),
                                   QStringLiteral("hsla(0 0 0 / calc(0.75 + (sign(1em - 10px) * 0.1)))"),
                                   QStringLiteral("hsla(calc(50deg + (sign(1em - 10px) * 10deg)) -100 300 / 0.5)"),
                                   QStringLiteral("hsla(calc(50deg + (sign(1em - 10px) * 10deg)) -100% 300% / 0.5)")});
    addInvalid("color-valid-hwb",
               {QStringLiteral("hwb(calc(infinity) 20% 10%)"), QStringLiteral("hwb(calc(-infinity) 20% 10%)"),
                QStringLiteral("hwb(calc(0 / 0) 20% 10%)"), QStringLiteral("hwb(90 20% 10% / calc(infinity))"),
                QStringLiteral("hwb(90 20% 10% / calc(-infinity))"), QStringLiteral("hwb(90 20% 10% / calc(0 / 0))"),
                QStringLiteral("hwb(90 20% 10% / calc(NaN))"),
                QStringLiteral("hwb(calc(110deg + (sign(1em - 10px) * 10deg)) 30% 50% / 50%)"),
                QStringLiteral("hwb(calc(110 + (sign(1em - 10px) * 10)) 30 50 / 0.5)"),
                QStringLiteral("hwb(120deg 30% 50% / calc(50% + (sign(1em - 10px) * 10%)))"),
                QStringLiteral("hwb(120 30 50 / calc(0.75 + (sign(1em - 10px) * 0.1)))")});
    addInvalid("color-valid-lab",
               {QStringLiteral("lab(calc(50 * 3) calc(0.5 - 1) calc(1.5) / calc(-0.5 + 1))"),
                QStringLiteral("lab(calc(-50 * 3) calc(0.5 + 1) calc(-1.5) / calc(-0.5 * 2))"),
                QStringLiteral("lab(calc(Infinity) 0 0)"),
                QStringLiteral("lab(50 calc(Infinity) 0)"),
                QStringLiteral("lab(50 calc(-Infinity) 0)"),
                QStringLiteral("oklab(calc(0.5 * 3) calc(0.5 - 1) calc(1.5) / calc(-0.5 + 1))"),
                QStringLiteral("oklab(calc(-0.5 * 3) calc(0.5 + 1) calc(-1.5) / calc(-0.5 * 2))"),
                QStringLiteral("oklab(calc(Infinity) 0 0)"),
                QStringLiteral("oklab(0.5 calc(Infinity) 0)"),
                QStringLiteral("oklab(0.5 calc(-Infinity) 0)"),
                QStringLiteral("lch(calc(50 * 3) calc(0.5 - 1) calc(20deg * 2) / calc(-0.5 + 1))"),
                QStringLiteral("lch(calc(-50 * 3) calc(0.5 + 1) calc(-20deg * 2) / calc(-0.5 * 2))"),
                QStringLiteral("lch(calc(Infinity) 0 0)"),
                QStringLiteral("lch(50 calc(Infinity) 0)"),
                QStringLiteral("lch(50 calc(-Infinity) 0)"),
                QStringLiteral("oklch(calc(0.5 * 3) calc(0.5 - 1) calc(20deg * 2) / calc(-0.5 + 1))"),
                QStringLiteral("oklch(calc(-0.5 * 3) calc(0.5 + 1) calc(-20deg * 2) / calc(-0.5 * 2))"),
                QStringLiteral("oklch(calc(Infinity) 0 0)"),
                QStringLiteral("oklch(0.5 calc(Infinity) 0)"),
                QStringLiteral("oklch(0.5 calc(-Infinity) 0)")});
    const QStringList calcFunctionRows = {
        QStringLiteral("color(%1 calc(0.5 + 1) calc(0.5 - 1) calc(0.5) / calc(-0.5 + 1))"),
        QStringLiteral("color(%1 0 calc(Infinity) 0)"),
        QStringLiteral("color(%1 0 calc(-Infinity) 0)"),
    };
    addInvalidForSpaces(
        "color-valid-color-function", kRgbSpaces + QStringList{QStringLiteral("display-p3")},
        calcFunctionRows
            + QStringList{QStringLiteral("color(%1 calc(50% * 3) calc(-150% / 3) calc(50%) / calc(-50% * 3))")});
    addInvalidForSpaces("color-valid-color-function", kXyzSpaces, calcFunctionRows);
    addInvalid("color-computed", {QStringLiteral("currentcolor"), QStringLiteral("transparent")});
    addInvalid("color-computed-named-color",
               {QStringLiteral("/**/transparent"), QStringLiteral("transparent"), QStringLiteral(" transparent\n"),
                QStringLiteral("TransParent"), QStringLiteral("currentColor"), QStringLiteral("CURRENTcolor")});
}

void TestCssColorWpt::notRead()
{
    QFETCH(QString, text);
    QCOMPARE(shown(huemix::parseColorText(text)), kRefused);
}

QTEST_APPLESS_MAIN(TestCssColorWpt)
#include "tst_csscolorwpt.moc"
