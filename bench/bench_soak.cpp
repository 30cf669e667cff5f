// A long session through the real main dialog on the offscreen platform:
// 100 000 trackbar events and 10 000 palette stores by mouse, with the peak
// memory before and after, then as many with the colour details window open.
// The goal is no growth beyond a few hundred KiB.

#include "BenchEnvironment.h"
#include "app/MixerDlg.h"
#include "mixer/ColorRef.h"
#include "palette/CellGeometry.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSlider>

#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kTrackbarEvents = 100000;
constexpr int kPaletteStores = 10000;
constexpr long kGoalGrowthKiB = 512;

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the process holds now, which shows growth that stays under the peak.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void click(QWidget* target, QPoint point)
{
    QMouseEvent press(QEvent::MouseButtonPress, point, target->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, target->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Moves the three trackbars through every value, as a drag would, and stores
// the colour into the cells in turn.
void session(CMixerDlg& dlg, int trackbarEvents, int stores, int stride = 1)
{
    QSlider* sliders[] = {dlg.findChild<QSlider*>(QStringLiteral("IDC_SLIDER_RED")),
                          dlg.findChild<QSlider*>(QStringLiteral("IDC_SLIDER_GREEN")),
                          dlg.findChild<QSlider*>(QStringLiteral("IDC_SLIDER_BLUE"))};
    const int storeEvery = trackbarEvents / stores;
    for (int i = 0; i < trackbarEvents; ++i) {
        sliders[i % 3]->setValue((i / 3 * stride) % 256);
        if (i % storeEvery == 0)
            click(&dlg, huemix::paletteCellBox((i / storeEvery) % huemix::kPaletteCells).center());
        if (i % 64 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchEnvironment environment(argc, argv);

    CMixerDlg dlg;
    environment.show(dlg);
    // A short warm-up first, so caches that fill once are not counted as growth.
    session(dlg, 3000, 300);
    const long before = peakKiB();
    const long residentBefore = residentKiB();
    session(dlg, kTrackbarEvents, kPaletteStores);
    const long after = peakKiB();
    const long residentAfter = residentKiB();

    std::printf("offscreen, %d trackbar events and %d palette stores through the main dialog\n", kTrackbarEvents,
                kPaletteStores);
    // The stores really happened: no cell keeps the default ramp.
    int untouched = 0;
    for (int i = 0; i < huemix::kPaletteCells; ++i)
        untouched += dlg.Palette()[i] == huemix::defaultPaletteEntry(i) ? 1 : 0;
    std::printf("cells still at their default colour: %d of %d\n", untouched, huemix::kPaletteCells);
    std::printf("peak memory at the start: %ld KiB, at the end: %ld KiB, growth %ld KiB (goal at most %ld: %s)\n",
                before, after, after - before, kGoalGrowthKiB, after - before <= kGoalGrowthKiB ? "met" : "missed");
    std::printf("resident now, at the start: %ld KiB, at the end: %ld KiB\n", residentBefore, residentAfter);

    // Again with the colour details window open, which follows every change,
    // in big steps, so that the nearest passing colour changes nearly every time.
    constexpr int kStride = 97;
    dlg.OnColorDetails();
    session(dlg, 3000, 300, kStride);
    const long detailsBefore = residentKiB();
    session(dlg, kTrackbarEvents, kPaletteStores, kStride);
    const long detailsAfter = residentKiB();
    const long growth = detailsAfter - detailsBefore;
    std::printf("with the colour details window open, resident at the start: %ld KiB, at the end: %ld KiB, "
                "growth %ld KiB (goal at most %ld: %s)\n",
                detailsBefore, detailsAfter, growth, kGoalGrowthKiB, growth <= kGoalGrowthKiB ? "met" : "missed");
    return 0;
}
