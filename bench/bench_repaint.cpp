// What one trackbar event costs against one full repaint of the main dialog,
// on the offscreen platform, and which widgets a trackbar event repaints;
// then what the event costs with the colour details window open, against the
// same event with it closed, and what opening it costs.

#include "BenchEnvironment.h"
#include "BenchTiming.h"
#include "PaintWatch.h"
#include "app/MixerDlg.h"
#include "details/DetailsDlg.h"
#include "palette/CellGeometry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QTabWidget>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Rounds alternate the two measurements, so a busy machine slows both alike.
constexpr int kRounds = 200;
constexpr int kEventsPerRound = 50;
constexpr int kRepaintsPerRound = 10;
constexpr int kWidgetRuns = 2000;
constexpr double kGoalRatio = 20.0;
// With the details window open, one event costs at most this many times as
// much as with it closed; the first opening takes less than this.
constexpr double kDetailsGoalRatio = 2.0;
constexpr double kOpeningGoalMs = 50.0;
// A step of an Adjust page trackbar costs at most this many times a step of red.
constexpr double kAdjustGoalRatio = 2.0;
// Longer than a frame of the window's.
constexpr int kSpacedMs = 20;
constexpr int kSpacedEvents = 200;

// The median thread time of runs of the action alone.
double medianOf(int runs, const Action& action)
{
    std::vector<Sample> samples;
    sample(runs, action, samples);
    return medianMicroseconds(samples, &Sample::thread);
}

// Every call is a real change: the thumb alternates between two positions.
Action trackbarEvent(QSlider* slider)
{
    return [slider] { slider->setValue(slider->value() == 100 ? 101 : 100); };
}

QWidget* detailsWindow(const CMixerDlg& dlg) { return dlg.findChild<QWidget*>(QStringLiteral("IDD_DETAILS")); }

// The first opening: the window built, shown and painted.
Sample openDetails(CMixerDlg& dlg)
{
    QElapsedTimer wall;
    wall.start();
    const qint64 thread = threadNanoseconds();
    dlg.OnColorDetails();
    QCoreApplication::processEvents();
    return {wall.nsecsElapsed(), threadNanoseconds() - thread};
}

// Events one after the other, as a drag sends them, alternately with the
// window closed and open.
struct DragTimes {
    std::vector<Sample> closed;
    std::vector<Sample> open;
};

DragTimes dragEvents(QWidget* details, const Action& event)
{
    DragTimes times;
    for (int round = 0; round < kRounds; ++round) {
        details->hide();
        QCoreApplication::processEvents();
        sample(kEventsPerRound, event, times.closed);
        details->show();
        QCoreApplication::processEvents();
        sample(kEventsPerRound, event, times.open);
    }
    return times;
}

// Events a frame apart or more, as keys send them: the window shows each at once.
std::vector<Sample> spacedEvents(const Action& event)
{
    std::vector<Sample> samples;
    for (int i = 0; i < kSpacedEvents; ++i) {
        QThread::msleep(kSpacedMs);
        sample(1, event, samples);
    }
    return samples;
}

// A change shown at once, a frame after the last: what the window computes
// and sets (texts, names, the nearest passing colour), and what painting it
// costs after.
void printWorkAndPainting(QWidget* details)
{
    auto* shown = qobject_cast<CDetailsDlg*>(details);
    std::vector<Sample> work;
    std::vector<Sample> paint;
    for (int i = 0; i < kSpacedEvents; ++i) {
        QThread::msleep(kSpacedMs);
        QCoreApplication::processEvents();
        const qint64 start = threadNanoseconds();
        shown->ShowColor(huemix::Color(i % 2 ? 0x123456 : 0x654321), huemix::CodeStyle::Lower);
        const qint64 worked = threadNanoseconds();
        QCoreApplication::processEvents();
        work.push_back({0, worked - start});
        paint.push_back({0, threadNanoseconds() - worked});
    }
    std::printf("  of which the window's own work %8.1f us, its painting %8.1f us\n",
                medianMicroseconds(work, &Sample::thread), medianMicroseconds(paint, &Sample::thread));
}

void printRatio(const char* what, double openUs, double closedUs)
{
    std::printf("  %s: details closed %8.1f us, open %8.1f us, ratio %.2f (goal at most %.0f: %s)\n", what, closedUs,
                openUs, openUs / closedUs, kDetailsGoalRatio,
                openUs / closedUs <= kDetailsGoalRatio ? "met" : "missed");
}

void measureDetails(CMixerDlg& dlg, const Action& event)
{
    const Sample opening = openDetails(dlg);
    QWidget* details = detailsWindow(dlg);
    const DragTimes drag = dragEvents(details, event);
    details->hide();
    const std::vector<Sample> spacedClosed = spacedEvents(event);
    details->show();
    QCoreApplication::processEvents();
    const std::vector<Sample> spaced = spacedEvents(event);
    std::printf("colour details: one trackbar event, %zu one after the other as a drag sends them, and %zu a frame\n"
                "after the last, as keys send them, which the window shows at once:\n",
                drag.open.size(), spaced.size());
    printRatio("drag, median", medianMicroseconds(drag.open, &Sample::thread),
               medianMicroseconds(drag.closed, &Sample::thread));
    printRatio("drag, mean  ", meanMicroseconds(drag.open, &Sample::thread),
               meanMicroseconds(drag.closed, &Sample::thread));
    printRatio("keys, median", medianMicroseconds(spaced, &Sample::thread),
               medianMicroseconds(spacedClosed, &Sample::thread));
    printWorkAndPainting(details);
    const double openingMs = static_cast<double>(opening.wall) / 1e6;
    std::printf("first opening (built, shown, painted): %.1f ms wall, %.1f ms thread (goal under %.0f ms: %s)\n",
                openingMs, static_cast<double>(opening.thread) / 1e6, kOpeningGoalMs,
                openingMs < kOpeningGoalMs ? "met" : "missed");
    std::printf("one full repaint of the details window: %8.1f us\n",
                medianOf(kRepaintsPerRound * 20, [details] { details->repaint(); }));
    QThread::msleep(kSpacedMs);
    PaintWatch watch(details);
    event();
    QCoreApplication::processEvents();
    std::printf("repainted in the details window by one trackbar event, with the cost of repainting each alone:\n");
    for (const PaintWatch::Painted& painted : watch.painted()) {
        QWidget* widget = painted.widget;
        if (!widget)
            continue;
        std::printf("  %-28s x%d  %3dx%-3d %8.1f us\n", qPrintable(painted.name), painted.paints, widget->width(),
                    widget->height(), medianOf(kWidgetRuns, [widget] { widget->repaint(); }));
    }
}

// The Adjust page's lightness against the main dialog's red, both with the
// details window open on that page, in alternating rounds: one after the
// other as a drag sends them, and a frame apart as keys do.
void measureAdjust(CMixerDlg& dlg, const Action& red)
{
    QWidget* details = detailsWindow(dlg);
    details->show();
    details->findChild<QTabWidget*>(QStringLiteral("DetailsPages"))->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto* lightness = details->findChild<QSlider*>(QStringLiteral("AdjustOklchL"));
    const Action adjust = [lightness] { lightness->setValue(lightness->value() == 600 ? 601 : 600); };
    std::vector<Sample> redDrag;
    std::vector<Sample> adjustDrag;
    for (int round = 0; round < kRounds; ++round) {
        sample(kEventsPerRound, red, redDrag);
        sample(kEventsPerRound, adjust, adjustDrag);
    }
    std::vector<Sample> redKeys;
    std::vector<Sample> adjustKeys;
    for (int i = 0; i < kSpacedEvents; ++i) {
        QThread::msleep(kSpacedMs);
        sample(1, red, redKeys);
        QThread::msleep(kSpacedMs);
        sample(1, adjust, adjustKeys);
    }
    std::printf("the Adjust page's lightness trackbar against the main dialog's red, the details window open on\n"
                "the Adjust page:\n");
    const auto print = [](const char* what, double adjustUs, double redUs) {
        std::printf("  %s: red %8.1f us, Adjust %8.1f us, ratio %.2f (goal at most %.0f: %s)\n", what, redUs, adjustUs,
                    adjustUs / redUs, kAdjustGoalRatio, adjustUs / redUs <= kAdjustGoalRatio ? "met" : "missed");
    };
    print("drag, median", medianMicroseconds(adjustDrag, &Sample::thread),
          medianMicroseconds(redDrag, &Sample::thread));
    print("drag, mean  ", meanMicroseconds(adjustDrag, &Sample::thread), meanMicroseconds(redDrag, &Sample::thread));
    print("keys, median", medianMicroseconds(adjustKeys, &Sample::thread),
          medianMicroseconds(redKeys, &Sample::thread));
    QThread::msleep(kSpacedMs);
    PaintWatch watch(details);
    adjust();
    QCoreApplication::processEvents();
    std::printf("repainted in the details window by one Adjust step, with the cost of repainting each alone:\n");
    for (const PaintWatch::Painted& painted : watch.painted()) {
        QWidget* widget = painted.widget;
        if (!widget)
            continue;
        std::printf("  %-28s x%d  %3dx%-3d %8.1f us\n", qPrintable(painted.name), painted.paints, widget->width(),
                    widget->height(), medianOf(kWidgetRuns, [widget] { widget->repaint(); }));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchEnvironment environment(argc, argv);

    CMixerDlg dlg;
    environment.show(dlg);
    const Action event = trackbarEvent(dlg.findChild<QSlider*>(QStringLiteral("IDC_SLIDER_RED")));
    const Action fullRepaint = [&dlg] { dlg.repaint(); };

    std::vector<Sample> eventSamples;
    std::vector<Sample> fullSamples;
    for (int round = 0; round < kRounds; ++round) {
        sample(kEventsPerRound, event, eventSamples);
        sample(kRepaintsPerRound, fullRepaint, fullSamples);
    }
    const double eventUs = medianMicroseconds(eventSamples, &Sample::thread);
    const double fullUs = medianMicroseconds(fullSamples, &Sample::thread);

    QList<PaintWatch::Painted> repainted;
    {
        PaintWatch watch(&dlg);
        event();
        QCoreApplication::processEvents();
        repainted = watch.painted();
    }

    std::printf("offscreen, client %dx%d, thread time, medians of %zu events and %zu full repaints\n", dlg.width(),
                dlg.height(), eventSamples.size(), fullSamples.size());
    std::printf("one trackbar event (setValue, OnHScroll, UpdateColor, repaint): %8.1f us\n", eventUs);
    std::printf("one full repaint of the dialog (repaint()):                     %8.1f us\n", fullUs);
    std::printf("ratio full / event: %.1f (goal at least %.0f: %s)\n", fullUs / eventUs, kGoalRatio,
                fullUs / eventUs >= kGoalRatio ? "met" : "missed");
    std::printf("repainted by one trackbar event, with the cost of repainting each alone:\n");
    const QRect preview = huemix::previewBox();
    for (const PaintWatch::Painted& painted : repainted) {
        QWidget* widget = painted.widget;
        if (!widget)
            continue;
        const Action alone = widget == &dlg ? Action([&dlg, preview] { dlg.repaint(preview); })
                                            : Action([widget] { widget->repaint(); });
        const QRect area = widget == &dlg ? preview : widget->geometry();
        std::printf("  %-16s x%d  %3dx%-3d %8.1f us\n", qPrintable(painted.name), painted.paints, area.width(),
                    area.height(), medianOf(kWidgetRuns, alone));
    }

    measureDetails(dlg, event);
    measureAdjust(dlg, event);
    return 0;
}
