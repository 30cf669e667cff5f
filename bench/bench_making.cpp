// Making a palette, each against its goal: distinct colours (200 ms), the
// whole palette's contrast grid and colour-blind pairs (1 ms), the pairs'
// fixes as the details window lists them, the nearest
// of 10,000 reference colours (1 ms), and the palette of a 12-megapixel
// photo against ImageMagick's `convert PHOTO -colors 40` on the same file.
// Medians; processor time of this thread where it is all ours.

#include "BenchTiming.h"
#include "making/ConfusablePairs.h"
#include "making/DistinctColors.h"
#include "making/ImagePalette.h"
#include "making/PaletteContrast.h"
#include "making/ReferenceColors.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using huemix::DistinctFor;

constexpr char kPhoto[] = "/usr/share/backgrounds/Kleiber_by_Lukas_Baubkus.jpg";

std::vector<huemix::Color> colorsOf(const std::vector<huemix::NamedColor>& cells)
{
    std::vector<huemix::Color> colors;
    for (const huemix::NamedColor& cell : cells)
        colors.push_back(cell.color);
    return colors;
}

double median(int runs, const Action& action, qint64 Sample::*time)
{
    std::vector<Sample> samples;
    sample(runs, action, samples);
    return medianMicroseconds(samples, time);
}

void distinct()
{
    for (DistinctFor viewers : {DistinctFor::NormalVision, DistinctFor::ColorBlindToo})
        for (int count : {8, 10, 12, 20, 40}) {
            std::vector<huemix::NamedColor> cells;
            const double us = median(
                5, [&] { cells = huemix::fillDistinct(count, {}, viewers); }, &Sample::thread);
            std::printf("distinct %2d, %-17s %8.1f ms  smallest deltaEOK %.4f\n", count,
                        viewers == DistinctFor::NormalVision ? "normal vision" : "colour-blind too", us / 1000,
                        huemix::smallestDistance(colorsOf(cells), viewers));
        }
    // A row filled beside a row kept.
    const std::vector<huemix::Color> kept = colorsOf(huemix::fillDistinct(20, {}, DistinctFor::NormalVision));
    const double us = median(
        5, [&] { huemix::fillDistinct(20, kept, DistinctFor::ColorBlindToo); }, &Sample::thread);
    std::printf("distinct 20 beside 20 kept, colour-blind too %8.1f ms\n", us / 1000);
}

void wholePalette()
{
    const std::vector<huemix::Color> cells = colorsOf(huemix::fillDistinct(40, {}, DistinctFor::NormalVision));
    std::size_t pairs = 0;
    const double us = median(
        1001,
        [&] {
            const huemix::PaletteContrast grid(cells);
            pairs = huemix::confusablePairs(cells).size() + std::size_t(grid.size());
        },
        &Sample::thread);
    std::printf("40 x 40 grid (ratio, Lc) and colour-blind pairs %8.1f us\n", us);
}

// The starting palette's blues give dozens of pairs, each fix searched
// among the lightness steps for one that makes no other pair.
void pairFixes()
{
    std::vector<huemix::Color> cells;
    for (int i = 0; i < 40; ++i)
        cells.push_back(huemix::defaultPaletteEntry(i));
    std::size_t pairs = 0;
    std::size_t fixes = 0;
    const double us = median(
        101,
        [&] {
            const std::vector<huemix::ConfusablePair> found = huemix::confusablePairs(cells);
            pairs = found.size();
            fixes = 0;
            for (const std::optional<huemix::LightnessFix>& fix : huemix::lightnessFixes(cells, found))
                fixes += fix ? 1 : 0;
        },
        &Sample::thread);
    std::printf("starting palette's colour-blind pairs and their fixes %8.1f us (%zu pairs, %zu fixes)\n", us, pairs,
                fixes);
}

void nearestReference()
{
    std::vector<huemix::NamedColor> colors;
    quint32 state = 29;
    for (int i = 0; i < huemix::kMaxReferenceColors; ++i) {
        state = state * 1664525u + 1013904223u;
        colors.push_back({huemix::Color(std::uint32_t(state >> 8) & 0xFFFFFF), QStringLiteral("c-%1").arg(i)});
    }
    const huemix::ReferenceColors references(colors, huemix::ReferenceSyntax::CssCustomProperty);
    quint32 query = 7;
    const double us = median(
        10001,
        [&] {
            query = query * 1664525u + 1013904223u;
            references.nearest(huemix::Color(query & 0xFFFFFF));
        },
        &Sample::thread);
    std::printf("nearest of %d reference colours %8.1f us\n", references.size(), us);
}

void photo()
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"), {QStringLiteral("/usr/bin")});
    if (convert.isEmpty() || !QFile::exists(QString::fromLatin1(kPhoto))) {
        std::printf("photo: needs ImageMagick and the lomiri wallpapers\n");
        return;
    }
    QTemporaryDir dir;
    const QString twelve = dir.filePath(QStringLiteral("photo-12mp.jpg"));
    QProcess::execute(convert, {QString::fromLatin1(kPhoto), QStringLiteral("-resize"), QStringLiteral("4000x3000!"),
                                QStringLiteral("-quality"), QStringLiteral("92"), twelve});
    std::size_t count = 0;
    const double ours = median(
        5, [&] { count = huemix::paletteOfImageFile(twelve, 40, huemix::PaletteOrder::Share).colors.size(); },
        &Sample::wall);
    const QString out = dir.filePath(QStringLiteral("quantized.png"));
    const double theirs = median(
        3,
        [&] {
            QProcess::execute(convert, {twelve, QStringLiteral("-colors"), QStringLiteral("40"), out});
        },
        &Sample::wall);
    std::printf("12-megapixel photo, 40 colours: Huemix %8.1f ms (%zu colours), ImageMagick %8.1f ms\n", ours / 1000,
                count, theirs / 1000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    distinct();
    wholePalette();
    pairFixes();
    nearestReference();
    photo();
    return 0;
}
