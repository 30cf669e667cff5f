// Over all 16,777,216 colours, for a table of templates: what Copy gives,
// read back, is a colour whose copy gives the same text again, and the
// templates that keep 8 bits (rgb.* in any type, fractions of three decimals
// or more) give the very colour back; coarse templates give it back when it
// is current, and else the colour nearest the aim. The texts of Copy as are
// read by the colour reader as the very colour too. Each group is a test of
// its own, so that they run side by side, and each spreads its colours over a
// few threads.
// Under the sanitizers, several times slower, every 61st colour is taken
// instead (and always black and white): a sample, not the proof.
#include "copystr/CopyAsFormats.h"
#include "copystr/CopyString.h"
#include "copystr/CopyStringReader.h"
#include "mixer/ColorText.h"

#include <QHash>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kStride = 61;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kStride = 61;
#else
constexpr int kStride = 1;
#endif
#else
constexpr int kStride = 1;
#endif

constexpr int kColors = 1 << 24;
constexpr unsigned kMostThreads = 4;

int redOfIndex(int index) { return index & 0xFF; }
int greenOfIndex(int index) { return (index >> 8) & 0xFF; }
int blueOfIndex(int index) { return index >> 16; }

// Why a colour failed, or an empty text.
using ColorCheck = std::function<QString(int red, int green, int blue)>;

// How the colours are shared out: every thread's next one in turn, or a slab
// of blues for each, where colours that write one text mostly meet.
enum class Share { InTurn, InSlabs };

// Runs the check made for each thread over every colour (every kStride-th
// under the sanitizers); the first failure found, or an empty text.
QString firstFailure(const std::function<ColorCheck()>& makeCheck, Share share = Share::InTurn)
{
    const unsigned threads = std::max(1u, std::min(kMostThreads, std::thread::hardware_concurrency()));
    std::atomic<bool> failed{false};
    std::mutex lock;
    QString failure;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const ColorCheck check = makeCheck();
            const bool inSlabs = share == Share::InSlabs;
            const int slab = kColors / static_cast<int>(threads);
            const int end = inSlabs && t + 1 < threads ? slab * static_cast<int>(t + 1) : kColors;
            const int step = inSlabs ? kStride : static_cast<int>(threads) * kStride;
            for (int index = static_cast<int>(t) * (inSlabs ? slab : kStride); index < end && !failed; index += step) {
                QString why = check(redOfIndex(index), greenOfIndex(index), blueOfIndex(index));
                if (why.isEmpty() && t == 0 && kStride > 1 && index == 0)
                    why = check(255, 255, 255);
                if (!why.isEmpty()) {
                    const std::lock_guard<std::mutex> guard(lock);
                    if (failure.isEmpty())
                        failure = why;
                    failed = true;
                }
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return failure;
}

QString colorName(int red, int green, int blue) { return QStringLiteral("(%1, %2, %3)").arg(red).arg(green).arg(blue); }

// Copy, paste, copy: the same text; and for templates that keep 8 bits, the
// same colour.
ColorCheck templateRoundTrip(const QByteArray& tmplBytes, bool keepsEightBits)
{
    const QString tmpl = QString::fromUtf8(tmplBytes);
    auto expander = std::make_shared<huemix::CopyStringExpander>(tmpl);
    auto reader = std::make_shared<huemix::CopyStringReader>(tmpl);
    return [=](int red, int green, int blue) {
        const QString text = expander->expand(huemix::Color(red, green, blue));
        const huemix::TemplateReading reading = reader->read(text);
        if (reading.outcome != huemix::TemplateReading::Outcome::Color)
            return QStringLiteral("%1 copies as \"%2\", which is not read back").arg(colorName(red, green, blue), text);
        const huemix::Color color = huemix::Color(red, green, blue);
        if (reading.color == color)
            return QString();
        const int r = reading.color.red(), g = reading.color.green(), b = reading.color.blue();
        if (keepsEightBits)
            return QStringLiteral("%1 copies as \"%2\", read back as %3")
                .arg(colorName(red, green, blue), text, colorName(r, g, b));
        const QString again = expander->expand(reading.color);
        if (again != text)
            return QStringLiteral("%1 copies as \"%2\", read back as %3, which copies as \"%4\"")
                .arg(colorName(red, green, blue), text, colorName(r, g, b), again);
        return QString();
    };
}

// Templates whose coarse tokens leave several colours to one text: read with
// the colour current, the text gives it back; read alone, a colour that
// writes it and is no farther from the aim than this one (a tie going to the
// lesser code), which over all colours makes it the nearest of them all. A
// text read alone is read once in each thread: the colours that share it
// give the same.
ColorCheck coarseCheck(const QByteArray& tmplBytes)
{
    const QString tmpl = QString::fromUtf8(tmplBytes);
    auto expander = std::make_shared<huemix::CopyStringExpander>(tmpl);
    auto reader = std::make_shared<huemix::CopyStringReader>(tmpl);
    auto readings = std::make_shared<QHash<QString, huemix::TemplateReading>>();
    return [=](int red, int green, int blue) {
        const huemix::Color color(red, green, blue);
        const QString text = expander->expand(color);
        const huemix::TemplateReading asCurrent = reader->read(text, color);
        if (asCurrent.outcome != huemix::TemplateReading::Outcome::Color || asCurrent.color != color)
            return QStringLiteral("%1 copies as \"%2\", which does not read back as the current colour")
                .arg(colorName(red, green, blue), text);
        auto known = readings->constFind(text);
        const bool first = known == readings->constEnd();
        if (first)
            known = readings->insert(text, reader->read(text));
        const huemix::TemplateReading alone = *known;
        if (alone.outcome != huemix::TemplateReading::Outcome::Color)
            return QStringLiteral("%1 copies as \"%2\", which is not read back").arg(colorName(red, green, blue), text);
        const int r = alone.color.red(), g = alone.color.green(), b = alone.color.blue();
        const QString again = first ? expander->expand(alone.color) : text;
        if (again != text)
            return QStringLiteral("%1 copies as \"%2\", read back as %3, which copies as \"%4\"")
                .arg(colorName(red, green, blue), text, colorName(r, g, b), again);
        const auto distance = [&](int x, int y, int z) {
            return (x - alone.aim[0]) * (x - alone.aim[0]) + (y - alone.aim[1]) * (y - alone.aim[1])
                   + (z - alone.aim[2]) * (z - alone.aim[2]);
        };
        const double chosen = distance(r, g, b), own = distance(red, green, blue);
        const auto code = [](int x, int y, int z) { return x << 16 | y << 8 | z; };
        if (chosen > own || (chosen == own && code(r, g, b) > code(red, green, blue)))
            return QStringLiteral("%1 copies as \"%2\", read back as %3, farther from the aim")
                .arg(colorName(red, green, blue), text, colorName(r, g, b));
        return QString();
    };
}

void addTemplates(const std::vector<const char*>& templates, bool keepsEightBits)
{
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<bool>("keepsEightBits");
    for (const char* tmpl : templates)
        QTest::newRow(tmpl) << QByteArray(tmpl) << keepsEightBits;
}

} // namespace

class TestTemplateRoundTrip final : public QObject {
    Q_OBJECT
private slots:
    void rgbForms_data();
    void rgbForms() { roundTrip(); }
    void cylindricalForms_data();
    void cylindricalForms() { roundTrip(); }
    void labForms_data();
    void labForms() { roundTrip(); }
    void oklabForms_data();
    void oklabForms() { roundTrip(); }
    void mixedForms_data();
    void mixedForms() { roundTrip(); }
    void cmykForm_data();
    void cmykForm() { roundTrip(); }
    void coarseLabForms_data();
    void coarseLabForms() { coarseRoundTrip(); }
    void coarseOklabForms_data();
    void coarseOklabForms() { coarseRoundTrip(); }
    void coarseFractionForms_data();
    void coarseFractionForms() { coarseRoundTrip(); }
    void copyAsSrgbForms_data();
    void copyAsSrgbForms() { readAsCss(); }
    void copyAsLabForms_data();
    void copyAsLabForms() { readAsCss(); }

private:
    void roundTrip();
    void coarseRoundTrip();
    void readAsCss();
};

void TestTemplateRoundTrip::roundTrip()
{
    QFETCH(QByteArray, tmpl);
    QFETCH(bool, keepsEightBits);
    const QString failure = firstFailure([&] { return templateRoundTrip(tmpl, keepsEightBits); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The letter tokens (%r, $r), and rgb.* in every type: 8 bits kept.
void TestTemplateRoundTrip::rgbForms_data()
{
    addTemplates({"#%r%g%b", "RGB($r, $g, $b)", "%{rgb.r:u} %{rgb.g:u} %{rgb.b:u}",
                  "0x%{rgb.r:X}%{rgb.g:04x} %{rgb.b:.6u}|%{rgb.g:5.3u}", "%{rgb.r:03}%{rgb.g:3}%{rgb.b:.2}"},
                 true);
}

void TestTemplateRoundTrip::cylindricalForms_data()
{
    addTemplates({"hsl(%{hsl.h}, %{hsl.s}%, %{hsl.l}%)", "hsv(%{hsv.h} %{hsv.s} %{hsv.v})",
                  "hwb(%{hwb.h} %{hwb.w}% %{hwb.b}%)", "cmyk(%{cmyk.c}%, %{cmyk.m}%, %{cmyk.y}%, %{cmyk.k}%)"},
                 false);
}

void TestTemplateRoundTrip::labForms_data()
{
    addTemplates({"lab(%{lab.l} %{lab.a} %{lab.b})", "lch(%{lch.l:.1} %{lch.c:.1} %{lch.h:.1})"}, false);
}

void TestTemplateRoundTrip::oklabForms_data()
{
    addTemplates({"oklab(%{oklab.l} %{oklab.a} %{oklab.b})", "oklch(%{oklch.l} %{oklch.c} %{oklch.h:.1})"}, false);
}

// Models side by side: the first complete one decides, the others must agree.
void TestTemplateRoundTrip::mixedForms_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    QTest::addColumn<bool>("keepsEightBits");
    QTest::newRow("rgb decides") << QByteArray("#%r%g%b hsl(%{hsl.h} %{hsl.s}% %{hsl.l}%)") << true;
    QTest::newRow("oklab decides, the others agree")
        << QByteArray("%{oklch.h} %{oklab.l} %{oklab.a} %{oklab.b} %{cmyk.k} %{hsl.s}") << false;
}

// The colour details window's CMYK, percentages of one decimal: 8 bits kept.
void TestTemplateRoundTrip::cmykForm_data() { addTemplates({huemix::kCmykTemplate}, true); }

void TestTemplateRoundTrip::coarseRoundTrip()
{
    QFETCH(QByteArray, tmpl);
    const QString failure = firstFailure([&] { return coarseCheck(tmpl); }, Share::InSlabs);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void addCoarseTemplates(const std::vector<const char*>& templates)
{
    QTest::addColumn<QByteArray>("tmpl");
    for (const char* tmpl : templates)
        QTest::newRow(tmpl) << QByteArray(tmpl);
}

// Tokens of no decimals, on lightness, chroma and hue.
void TestTemplateRoundTrip::coarseLabForms_data()
{
    addCoarseTemplates(
        {"%{lab.l:.0u} %{lab.a} %{lab.b}", "%{lch.l} %{lch.c} %{lch.h:.0u}", "lab(%{lab.l} %{lab.a:.0u} %{lab.b})"});
}

void TestTemplateRoundTrip::coarseOklabForms_data()
{
    addCoarseTemplates({"%{oklab.l:.0} %{oklab.a:.2} %{oklab.b:.2}", "%{oklch.l:.2} %{oklch.c:.0} %{oklch.h}",
                        "%{oklch.l:.1} %{oklch.c:.1u} %{oklch.h:.1u}"});
}

// Fractions of one decimal, of every kind of model.
void TestTemplateRoundTrip::coarseFractionForms_data()
{
    addCoarseTemplates({"%{rgb.r:.1u} %{rgb.g} %{rgb.b:.1u}", "hsl(%{hsl.h:.1u} %{hsl.s:.1u} %{hsl.l})",
                        "%{hwb.h} %{hwb.w:.1u} %{hwb.b:.1u}", "%{cmyk.c:.1u} %{cmyk.m:.1u} %{cmyk.y:.1u} %{cmyk.k}",
                        "%{oklab.l:.1u} %{oklab.a:.1u} %{oklab.b:.1u}"});
}

// Copy as in two halves, so that they run side by side: hex, rgb(), hsl(),
// hwb() and the fractions; then lab(), lch(), oklab() and oklch().
void TestTemplateRoundTrip::copyAsSrgbForms_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    for (const char* tmpl : huemix::kCopyAsTemplates) {
        if (!QByteArray(tmpl).contains("lab") && !QByteArray(tmpl).contains("lch"))
            QTest::newRow(tmpl) << QByteArray(tmpl);
    }
}

void TestTemplateRoundTrip::copyAsLabForms_data()
{
    QTest::addColumn<QByteArray>("tmpl");
    for (const char* tmpl : huemix::kCopyAsTemplates) {
        if (QByteArray(tmpl).contains("lab") || QByteArray(tmpl).contains("lch"))
            QTest::newRow(tmpl) << QByteArray(tmpl);
    }
}

// Each text Copy as shows is read by parseColorText, as CSS, as the colour it
// was copied from.
void TestTemplateRoundTrip::readAsCss()
{
    QFETCH(QByteArray, tmpl);
    const QString failure = firstFailure([&] {
        auto expander = std::make_shared<huemix::CopyStringExpander>(QString::fromUtf8(tmpl));
        return ColorCheck([expander](int red, int green, int blue) {
            const QString text = expander->expand(huemix::Color(red, green, blue));
            const std::optional<huemix::Color> read = huemix::parseColorText(text);
            if (read == huemix::Color(red, green, blue))
                return QString();
            return QStringLiteral("%1 copies as \"%2\", read as %3")
                .arg(colorName(red, green, blue), text,
                     read ? colorName(read->red(), read->green(), read->blue()) : QStringLiteral("nothing"));
        });
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_APPLESS_MAIN(TestTemplateRoundTrip)
#include "tst_templateroundtrip.moc"
