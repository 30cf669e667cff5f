// What one pointer motion costs while a colour is picked from the screen (the
// small area read around the hot spot, the loupe moved and repainted) against
// one full repaint of the main dialog. On X11 the read is a round trip to the
// X server: run it there, bench/pick.sh (a fresh Xvfb with openbox); on the
// offscreen platform it reads the program's own windows. On Wayland
// (bench/pick-wayland.sh, a headless sway) the pick aims at a picture of the
// screen: how long Ctrl+P takes to show it full-screen, and what a motion over
// it costs. Each is measured again with 10,000 reference colours, the
// nearest of which the loupe then shows.

#include "BenchEnvironment.h"
#include "BenchTiming.h"
#include "app/MixerDlg.h"
#include "desktop/Platform.h"
#include "dialogkit/FileDialog.h"
#include "palette/CellGeometry.h"
#include "picker/FrozenPicker.h"
#include "picker/FrozenScreenWindow.h"
#include "picker/PickerLoupe.h"
#include "picker/ScreenPicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <vector>

namespace {

// Rounds alternate the measurements, so a busy machine slows all alike.
constexpr int kRounds = 100;
constexpr int kMotionsPerRound = 20;
constexpr int kRepaintsPerRound = 5;
constexpr int kWaitMs = 10000;

void report(const char* what, const std::vector<Sample>& samples)
{
    std::printf("%-52s %9.1f us wall %9.1f us thread\n", what, medianMicroseconds(samples, &Sample::wall),
                medianMicroseconds(samples, &Sample::thread));
}

QRgb screenPixel(QScreen* screen, QPoint global)
{
    const QPoint point = global - screen->geometry().topLeft();
    return screen->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixel(0, 0);
}

// Until the window manager has placed the dialog and the screen shows its
// white preview where Qt says it is.
bool waitUntilOnScreen(CMixerDlg& dlg)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QPoint preview = dlg.mapToGlobal(huemix::previewBox().center());
        if (dlg.isVisible() && screenPixel(dlg.screen(), preview) == qRgb(255, 255, 255))
            return true;
    }
    return false;
}

// Counts the paints of the windows it watches.
class PaintCount final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

constexpr int kPictureRounds = 20;
constexpr int kReferences = 10000;

// As many custom properties, each another colour, chosen as the menu does.
bool takeReferences(CMixerDlg& dlg, const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("tokens.css"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(":root {\n");
    for (int i = 0; i < kReferences; ++i) {
        const unsigned rgb = (unsigned(i) * 2654435761u) & 0xFFFFFFu;
        file.write(QStringLiteral("  --c-%1: #%2;\n").arg(i).arg(rgb, 6, 16, QLatin1Char('0')).toLatin1());
    }
    file.write("}\n");
    file.close();
    CFileDialog::SetNextAnswer(path);
    QElapsedTimer read;
    read.start();
    dlg.OnReferenceColors();
    // What huemix --pick adds to its start with such a file chosen.
    std::printf("%d reference colours read and taken in %.1f ms\n", kReferences, read.nsecsElapsed() / 1e6);
    return !dlg.NearestReferenceText().isEmpty();
}

// Ctrl+P to the picture painted in its full-screen window; then motions over
// it, the loupe drawn at each, and Escape.
int benchFrozen(CMixerDlg& dlg, const char* references)
{
    if (!waitFor([&dlg] { return dlg.windowHandle() && dlg.windowHandle()->isExposed(); })) {
        std::fprintf(stderr, "bench_pick: the dialog does not show\n");
        return 1;
    }
    std::vector<Sample> pictures, motions, downs;
    QSize shown;
    for (int round = 0; round < kPictureRounds; ++round) {
        QElapsedTimer wall;
        wall.start();
        const qint64 thread = threadNanoseconds();
        dlg.OnPickColor();
        auto* frozen = dlg.findChild<FrozenPicker*>();
        FrozenScreenWindow* window = nullptr;
        PaintCount paints;
        const bool up = waitFor([&] {
            if (!window) {
                // The windows stay from pick to pick: this pick's is the one shown.
                for (auto* shownWindow : dlg.findChildren<FrozenScreenWindow*>()) {
                    if (shownWindow->isVisible())
                        window = shownWindow;
                }
                if (window)
                    window->installEventFilter(&paints);
            }
            return window && window->windowHandle() && window->windowHandle()->isExposed() && paints.count > 0;
        });
        if (!frozen || !up) {
            std::fprintf(stderr, "bench_pick: no picture of the screen came up\n");
            return 1;
        }
        QCoreApplication::processEvents();
        pictures.push_back({wall.nsecsElapsed(), threadNanoseconds() - thread});
        shown = window->picture().size();
        const QPoint places[2] = {QPoint(200, 200), QPoint(shown.width() - 300, shown.height() - 300)};
        int next = 0;
        const Action motion = [&] {
            const int at = next++;
            frozen->aimAt(0, places[at % 2] + QPoint(at % 7, 0));
        };
        sample(kMotionsPerRound * 5, motion, motions);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        wall.restart();
        const qint64 escaped = threadNanoseconds();
        QCoreApplication::sendEvent(window, &escape);
        waitFor([frozen] { return !frozen->isPicking(); });
        downs.push_back({wall.nsecsElapsed(), threadNanoseconds() - escaped});
    }
    std::printf("%s, picture %dx%d, %s; medians of %zu pictures, %zu motions\n",
                qPrintable(QGuiApplication::platformName()), shown.width(), shown.height(), references, pictures.size(),
                motions.size());
    report("Ctrl+P to the picture painted full-screen", pictures);
    report("one pointer motion over the picture (loupe drawn)", motions);
    report("Escape to the picture down and the pick ended", downs);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchEnvironment environment(argc, argv);

    CMixerDlg dlg;
    environment.show(dlg);
    const QTemporaryDir folder;
    if (isWayland()) {
        if (benchFrozen(dlg, "no reference colours") != 0)
            return 1;
        if (!takeReferences(dlg, folder)) {
            std::fprintf(stderr, "bench_pick: the reference colours were not taken\n");
            return 1;
        }
        return benchFrozen(dlg, "10,000 reference colours");
    }
    if (!waitUntilOnScreen(dlg)) {
        std::fprintf(stderr, "bench_pick: the dialog's preview does not show on the screen\n");
        return 1;
    }
    dlg.OnPickColor();
    auto* picker = dlg.findChild<ScreenPicker*>();
    if (!picker || !picker->isPicking()) {
        std::fprintf(stderr, "bench_pick: no pick started\n");
        return 1;
    }

    // Hot spots in pairs far apart: the loupe beside the one never covers the
    // other's area, so every motion reads at once. Over the dialog the pair
    // (the white preview, the last blue cell of the upper row) differs, so
    // the loupe is drawn anew; over the plain desktop it only moves.
    QScreen* screen = dlg.screen();
    const QRect desk = screen->geometry();
    const QPoint overDialog[2] = {dlg.mapToGlobal(huemix::previewBox().center()),
                                  dlg.mapToGlobal(huemix::paletteCellBox(19).center())};
    const QPoint overDesktop[2] = {desk.topLeft() + QPoint(40, 40), desk.topRight() + QPoint(-250, 40)};
    int next = 0;
    const Action motion = [&] { picker->followPointer(overDialog[next++ % 2]); };
    const Action desktopMotion = [&] { picker->followPointer(overDesktop[next++ % 2]); };
    const QRect area = loupeArea(overDialog[0]).translated(-screen->geometry().topLeft());
    const Action read = [&] { screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(); };
    const Action readPixel = [&] { screen->grabWindow(0, area.center().x(), area.center().y(), 1, 1).toImage(); };
    const Action loupeRepaint = [picker] { picker->repaint(); };
    const QPoint places[2] = {picker->pos(), picker->pos() + QPoint(dlg.width() - 60, 0)};
    const Action loupeMove = [&] { picker->move(places[next++ % 2]); };
    const Action fullRepaint = [&dlg] { dlg.repaint(); };

    std::vector<Sample> motions, desktopMotions, reads, pixels, loupes, moves, fulls;
    for (int round = 0; round < kRounds; ++round) {
        sample(kMotionsPerRound, motion, motions);
        sample(kMotionsPerRound, desktopMotion, desktopMotions);
        sample(kMotionsPerRound, read, reads);
        sample(kMotionsPerRound, readPixel, pixels);
        sample(kMotionsPerRound, loupeRepaint, loupes);
        sample(kMotionsPerRound, loupeMove, moves);
        sample(kRepaintsPerRound, fullRepaint, fulls);
    }

    std::printf("%s, dialog %dx%d, loupe %dx%d reading %dx%d pixels; medians of %zu runs (%zu repaints)\n",
                qPrintable(QGuiApplication::platformName()), dlg.width(), dlg.height(), picker->width(),
                picker->height(), area.width(), area.height(), motions.size(), fulls.size());
    report("one pointer motion over the dialog (read, move, repaint)", motions);
    report("one pointer motion over the plain desktop (read, move)", desktopMotions);
    report("  the read of the area alone (QScreen::grabWindow)", reads);
    report("  the read of one pixel, as a click does", pixels);
    report("  the loupe's repaint alone", loupes);
    report("  the loupe's move alone", moves);
    report("one full repaint of the dialog (repaint())", fulls);
    const double motionUs = medianMicroseconds(motions, &Sample::wall);
    const double fullUs = medianMicroseconds(fulls, &Sample::wall);
    std::printf("ratio full repaint / motion (wall): %.2f\n", fullUs / motionUs);
    // The loupe cannot be seen to move more often than the screen refreshes;
    // motions that queue up meanwhile are merged by Qt, and a click reads its
    // own pixel whatever the loupe shows.
    const double perSecond = 1e6 / motionUs;
    const double refresh = screen->refreshRate();
    std::printf("motion updates per second: %.0f; the screen refreshes %.0f times a second: %s\n", perSecond, refresh,
                perSecond >= refresh ? "keeps up" : "falls behind");

    // The same motions with the nearest of 10,000 reference colours in the
    // loupe: each of them over another colour, so none finds its text kept.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &escape);
    if (!takeReferences(dlg, folder)) {
        std::fprintf(stderr, "bench_pick: the reference colours were not taken\n");
        return 1;
    }
    dlg.OnPickColor();
    if (!picker->isPicking()) {
        std::fprintf(stderr, "bench_pick: no pick started with the reference colours\n");
        return 1;
    }
    std::vector<Sample> referenceMotions, referenceDesktopMotions;
    for (int round = 0; round < kRounds; ++round) {
        sample(kMotionsPerRound, motion, referenceMotions);
        sample(kMotionsPerRound, desktopMotion, referenceDesktopMotions);
    }
    std::printf("with %d reference colours (loupe %dx%d):\n", kReferences, picker->width(), picker->height());
    report("one pointer motion over the dialog (read, move, repaint)", referenceMotions);
    report("one pointer motion over the plain desktop (read, move)", referenceDesktopMotions);
    return 0;
}
