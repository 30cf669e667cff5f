/*
 * Runs a pick on still pictures of the screens, shown in full-screen windows, and reads the colour
 * from the picture under the aim. Control goes from start() through takePictures(), directly or by
 * way of the portal's answer, to showPictures(); then input moves the aim through aimAt() until
 * pick() or cancel() ends in finish(). m_windows runs parallel to QGuiApplication::screens(), with
 * null for a screen without a picture, and m_screen indexes both. The outcome waits in m_tell
 * until the last window is down, and isPicking() stays true up to then.
 */
#include "picker/FrozenPicker.h"

#include "mixer/ColorRef.h"
#include "picker/AimKeys.h"
#include "picker/AreaAverage.h"
#include "picker/FrozenScreenWindow.h"
#include "picker/Log.h"
#include "picker/LoupeSample.h"
#include "picker/PortalPicker.h"
#include "picker/ScreenPictures.h"
#include "picker/WaylandScreenCopy.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// The loupe's settle, as on X11: the aim rests once it has not moved for this long.
constexpr int kRestMs = 40;

} // namespace

FrozenPicker::FrozenPicker(QWidget* owner) : QObject(owner), m_owner(owner)
{
    m_rest.setInterval(kRestMs);
    // Each aimAt() starts the timer anew, so it fires once, after the last move of a run.
    m_rest.setSingleShot(true);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (!m_picking || m_screen >= int(m_windows.size()) || !m_windows[std::size_t(m_screen)])
            return;
        FrozenScreenWindow* window = m_windows[std::size_t(m_screen)];
        // Samples again with the hot spot and side of this moment, since the side may have changed
        // after the timer was started.
        const auto color = sampledColor(pixelsOf(window->picture(), loupeArea(m_hotSpot, m_side)), m_side);
        if (color)
            emit aimRested(window, colorOf(*color));
    });
}

void FrozenPicker::start(huemix::CodeStyle codeStyle, TemplateText templateText, int side, ReferenceText reference)
{
    if (m_picking)
        return;
    // Set before the pictures are asked for: from here a second start() returns at once, and
    // eventFilter() begins to hold back keys.
    m_picking = true;
    m_codeStyle = codeStyle;
    m_templateText = std::move(templateText);
    m_reference = LoupeReference(std::move(reference));
    m_side = area::validSide(side);
    m_pressed = Qt::NoButton;
    m_pendingKeys.clear();
    // Every key of the program's windows is the pick's from now on, those
    // typed before the pictures show too.
    qApp->installEventFilter(this);
    // Comes last because it can end the pick within the call, when no way to take a picture is
    // left.
    takePictures();
}

// The second half covers the time after the outcome is settled, while windows are still going:
// ColorPicker starts no new pick then, and the event filter keeps swallowing keys.
bool FrozenPicker::isPicking() const { return m_picking || m_goingDown > 0; }

// The screen copy first, then the portal's Screenshot; HUEMIX_PICK_CAPTURE
// (screencopy, portal, or pickcolor for neither) keeps to one way.
void FrozenPicker::takePictures()
{
    const QByteArray only = qgetenv("HUEMIX_PICK_CAPTURE");
    if (only.isEmpty() || only == "screencopy") {
        const CapturedScreens pictures = captureWithScreenCopy();
        // Without the variable, an empty result goes on to the portal. With "screencopy" the next
        // branch does not match, and the pick ends as unavailable.
        if (!pictures.isEmpty()) {
            m_way = QStringLiteral("screen copy");
            showPictures(pictures);
            return;
        }
    }
    if (only.isEmpty() || only == "portal") {
        if (!m_portal) {
            m_portal = new PortalPicker(QDBusConnection::sessionBus(), this);
            connect(m_portal, &PortalPicker::screenshot, this, &FrozenPicker::onScreenshot);
            connect(m_portal, &PortalPicker::cancelled, this, [this] {
                qCInfo(lcPicker) << "the desktop portal cancelled the screenshot";
                // An answer that finds no pick under way is ignored, as finish() would replace the
                // stored outcome.
                if (m_picking)
                    cancel();
            });
            connect(m_portal, &PortalPicker::unavailable, this, [this] {
                if (m_picking)
                    finish([this] { emit unavailable(); });
            });
        }
        // The answer arrives through the signals connected above. Until then m_windows is empty,
        // which tells eventFilter() to queue keys.
        m_portal->start(PortalPicker::Ask::Screenshot);
        return;
    }
    // ColorPicker answers this with the portal's own picker, which is how "pickcolor" gets there.
    finish([this] { emit unavailable(); });
}

// Read at once: some portals write every picture to the same path. The file
// was made for this pick alone, and a picture of the screen is not left behind.
void FrozenPicker::onScreenshot(const QString& uri)
{
    const QString path = QUrl(uri).toLocalFile();
    const QImage picture(path);
    // Done before m_picking is looked at, so an answer that comes too late leaves no file either.
    // The path is empty when the URI names no local file; the picture is then null and the pick
    // ends below.
    if (!path.isEmpty())
        QFile::remove(path);
    if (!m_picking)
        return;
    if (picture.isNull()) {
        qCWarning(lcPicker) << "the desktop portal's screenshot" << uri << "could not be read";
        finish([this] { emit unavailable(); });
        return;
    }
    m_way = QStringLiteral("portal screenshot");
    showPictures(picturesOfDesktop(picture.convertToFormat(QImage::Format_RGB32)));
}

void FrozenPicker::showPictures(const CapturedScreens& pictures)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // For screen i this holds the index of its picture, or a negative number where none matches.
    const std::vector<int> pictureOf = matchPictures(screens, pictures);
    m_windows.clear();
    m_screen = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const int index = pictureOf[std::size_t(i)];
        // The null entry for a screen without a picture keeps the positions equal to those in
        // screens.
        m_windows.emplace_back(index < 0 ? nullptr : windowFor(i, screens[i], pictures[index].image));
        if (index < 0)
            continue;
        if (m_screen < 0 || screens[i] == QGuiApplication::primaryScreen())
            m_screen = i;
        if (screens[i]->name() == m_lastScreen)
            m_screen = i;
    }
    if (m_screen < 0) {
        qCWarning(lcPicker) << "no picture matches a screen";
        finish([this] { emit unavailable(); });
        return;
    }
    // A second pass, once m_windows is complete and m_screen is known: signals from a window carry
    // an index that aimAt() looks up there.
    for (const auto& window : m_windows) {
        if (window)
            window->showFullScreen();
    }
    const QImage& picture = m_windows[std::size_t(m_screen)]->picture();
    // The remembered spot is in picture pixels and may lie outside if the screen has a smaller
    // mode now. The centre serves then: (960, 540) for 1920 by 1080.
    const bool again = screens[m_screen]->name() == m_lastScreen && picture.rect().contains(m_lastHotSpot);
    aimAt(m_screen, again ? m_lastHotSpot : QPoint(picture.width() / 2, picture.height() / 2));
    // Taken out of the member before the loop: a queued key can end the pick, and finish() clears
    // m_pendingKeys while the loop would still be walking it.
    const auto pending = std::move(m_pendingKeys);
    m_pendingKeys.clear();
    for (const auto& [key, modifiers] : pending) {
        const QKeyEvent event(QEvent::KeyPress, key, modifiers);
        // After a queued Enter or Escape has ended the pick, the keys typed behind it are dropped.
        if (m_picking)
            handleKey(event);
    }
}

// Screen i's window, made at its first pick and given each pick's picture.
FrozenScreenWindow* FrozenPicker::windowFor(int screen, QScreen* on, const QImage& picture)
{
    if (m_kept.size() <= std::size_t(screen))
        m_kept.resize(std::size_t(screen) + 1);
    // A QPointer, so a window deleted in the meantime, for instance along with its parent, reads
    // as null and is made again.
    QPointer<FrozenScreenWindow>& kept = m_kept[std::size_t(screen)];
    if (kept) {
        // The same index may stand for another QScreen by now, so the screen is handed over again
        // with the picture.
        kept->setPicture(on, picture);
        return kept;
    }
    auto* window = new FrozenScreenWindow(m_owner, on, picture);
    kept = window;
    const int i = screen;
    // The index is captured by value. It stays right in later picks because a kept window returns
    // to the same place in m_windows, so connecting once is enough.
    connect(window, &FrozenScreenWindow::pointerMoved, this, [this, i](QPoint point) { aimAt(i, point); });
    connect(window, &FrozenScreenWindow::buttonPressed, this, [this, i](Qt::MouseButton button, QPoint point) {
        // The first of the two buttons to go down decides; another one pressed meanwhile is
        // ignored. Nothing is picked until the release, so the aim can still be corrected while
        // the button is held.
        if (m_picking && m_pressed == Qt::NoButton && (button == Qt::LeftButton || button == Qt::RightButton)) {
            m_pressed = button;
            aimAt(i, point);
        }
    });
    connect(window, &FrozenScreenWindow::buttonReleased, this, [this](Qt::MouseButton button, QPoint) {
        if (!m_picking || button != m_pressed)
            return;
        // Only left and right can be in m_pressed, so the other case is the left button. -1 means
        // a pick without a template to copy.
        if (button == Qt::RightButton)
            cancel();
        else
            pick(-1);
    });
    connect(window, &FrozenScreenWindow::wheelTurned, this, [this](int steps) {
        if (m_picking)
            resize(steps);
    });
    connect(window, &FrozenScreenWindow::closeRequested, this, [this] {
        if (m_picking)
            cancel();
    });
    connect(window, &FrozenScreenWindow::down, this, &FrozenPicker::onWindowDown);
    return window;
}

void FrozenPicker::aimAt(int screen, QPoint point)
{
    // Windows can still send pointer moves while they go down; m_picking is false by then and the
    // aim stays put.
    if (!m_picking || screen < 0 || screen >= int(m_windows.size()) || !m_windows[std::size_t(screen)])
        return;
    // m_screen is still the former screen here, so its loupe has to go before the index moves on.
    if (screen != m_screen && m_windows[std::size_t(m_screen)])
        m_windows[std::size_t(m_screen)]->hideLoupe();
    m_screen = screen;
    m_hotSpot = point;
    showLoupe();
    m_rest.start();
}

void FrozenPicker::showLoupe()
{
    FrozenScreenWindow* window = m_windows[std::size_t(m_screen)];
    FrozenScreenWindow::Loupe loupe;
    loupe.hotSpot = m_hotSpot;
    loupe.area = pixelsOf(window->picture(), loupeArea(m_hotSpot, m_side));
    loupe.side = m_side;
    // Empty when the sample gives no colour: the loupe then shows black, with no code and no
    // template text.
    const auto color = sampledColor(loupe.area, m_side);
    loupe.color = color.value_or(qRgb(0, 0, 0));
    if (color) {
        loupe.texts.code = huemix::formatColorCode(colorOf(*color), m_codeStyle);
        if (m_templateText)
            loupe.texts.templateText = m_templateText(colorOf(*color));
    }
    loupe.texts.reference = m_reference.textOf(color ? std::optional(colorOf(*color)) : std::nullopt);
    window->showLoupe(loupe);
}

// A step that leaves this screen's picture goes onto the screen beside it
// where there is one, else stops at the edge.
void FrozenPicker::step(QPoint delta)
{
    const FrozenScreenWindow* window = m_windows[std::size_t(m_screen)];
    const QPoint target = m_hotSpot + delta;
    if (window->picture().rect().contains(target)) {
        aimAt(m_screen, target);
        return;
    }
    // The neighbour is looked for in the desktop's logical coordinates. At scale 2, on a screen at
    // the origin and 3840 pixels wide, a step to x 3840 is logical 1920, the first column of a
    // screen that begins there.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QPointF logical = screens[m_screen]->geometry().topLeft() + QPointF(target) / window->scale();
    // The logical pixel the physical one lies in: rounded, the last physical
    // pixel before a scaled screen's edge would be taken for one beyond it.
    const QPoint within(int(std::floor(logical.x())), int(std::floor(logical.y())));
    for (int i = 0; i < int(m_windows.size()); ++i) {
        if (i == m_screen || !m_windows[std::size_t(i)] || !screens[i]->geometry().contains(within))
            continue;
        // Relative to the new screen and still logical: its window turns this into pixels of its
        // own picture, whose scale may differ.
        const QPointF local = logical - screens[i]->geometry().topLeft();
        aimAt(i, m_windows[std::size_t(i)]->physicalAt(local));
        return;
    }
    // A step too long is shortened, not dropped: from x 1915 in a picture 1920 wide, ten to the
    // right ends at 1919.
    const QRect bounds = window->picture().rect();
    aimAt(m_screen, QPoint(std::clamp(target.x(), bounds.left(), bounds.right()),
                           std::clamp(target.y(), bounds.top(), bounds.bottom())));
}

void FrozenPicker::resize(int steps)
{
    const int side = area::stepSide(m_side, steps);
    // At either end of kSides the side stays the same, and then no signal goes out.
    if (side == m_side)
        return;
    m_side = side;
    emit sideChanged(side);
    if (m_screen >= 0 && m_screen < int(m_windows.size()) && m_windows[std::size_t(m_screen)])
        showLoupe();
}

// While the pictures go, keys reach nothing: a held Escape's repeats must not
// close the dialog below, nor a Ctrl+P start a pick before the screen shows
// the desktop again.
bool FrozenPicker::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees the events of all its objects, so everything but
    // keys during a pick goes on as usual.
    if (!isPicking())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut of the dialog below: the key comes as a key press.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!m_picking)
            return true;
        // No windows yet, so there is nothing to aim at. Key and modifiers are copied because the
        // event does not outlive this call; showPictures() replays them in order.
        if (m_windows.empty())
            m_pendingKeys.emplace_back(key.key(), key.modifiers());
        else
            handleKey(key);
        return true;
    }
    case QEvent::KeyRelease:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool FrozenPicker::handleKey(const QKeyEvent& event)
{
    // Asked first; a key it does not know can still be Escape or a digit below.
    const AimKey aim = aimKeyOf(event.key(), event.modifiers());
    switch (aim.kind) {
    case AimKey::Kind::Step:
        step(aim.step);
        return true;
    case AimKey::Kind::Pick:
        // With a button held, its release decides the outcome, so Enter and Space do nothing but
        // count as handled.
        if (m_pressed == Qt::NoButton)
            pick(-1);
        return true;
    case AimKey::Kind::Resize:
        resize(aim.steps);
        return true;
    case AimKey::Kind::None:
        break;
    }
    if (event.key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    // The key codes of the digits are consecutive, so 3 gives template 2. Shift does not stand in
    // the way, unlike Ctrl, Alt and Meta.
    if (m_pressed == Qt::NoButton && event.key() >= Qt::Key_1 && event.key() <= Qt::Key_5
        && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        pick(event.key() - Qt::Key_1);
        return true;
    }
    return false;
}

void FrozenPicker::pick(int copyTemplate)
{
    const FrozenScreenWindow* window = m_windows[std::size_t(m_screen)];
    const auto color = sampledColor(pixelsOf(window->picture(), loupeArea(m_hotSpot, m_side)), m_side);
    const QString screen = QGuiApplication::screens().value(m_screen)->name();
    // Remembered even when no colour comes of it, so that the next pick can begin at the same
    // spot.
    m_lastScreen = screen;
    m_lastHotSpot = m_hotSpot;
    if (!color) {
        finish([this] { emit cancelled(); });
        return;
    }
    qCInfo(lcPicker).noquote() << "picked" << huemix::formatColorCode(colorOf(*color), huemix::CodeStyle::Lower) << "at"
                               << screen << m_hotSpot.x() << m_hotSpot.y() << "square" << m_side << "by" << m_way;
    const huemix::Color taken = colorOf(*color);
    // The colour is captured by value because this runs only after the windows are down.
    finish([this, taken, copyTemplate] {
        if (copyTemplate >= 0)
            emit pickedForCopy(taken, copyTemplate);
        else
            emit picked(taken);
    });
}

void FrozenPicker::cancel()
{
    // The portal can cancel before any window exists; there is no aim to remember then, and the
    // last one is kept.
    if (!m_windows.empty() && m_screen >= 0 && m_screen < int(m_windows.size())) {
        m_lastScreen = QGuiApplication::screens().value(m_screen)->name();
        m_lastHotSpot = m_hotSpot;
    }
    finish([this] { emit cancelled(); });
}

// The outcome waits for the windows: a caller that ends the program on it
// (huemix --pick) must not destroy a window still going.
void FrozenPicker::finish(std::function<void()> tell)
{
    // Goes first, so that whatever the windows still report while closing no longer moves the aim
    // or picks.
    m_picking = false;
    m_rest.stop();
    m_pendingKeys.clear();
    m_tell = std::move(tell);
    // A list of its own, because a window may report down from within takeDown(), and the last
    // report clears m_windows in the middle of the loop.
    std::vector<FrozenScreenWindow*> shown;
    for (const auto& window : m_windows) {
        if (window)
            shown.push_back(window);
    }
    // The full count must stand before the first takeDown(), or an early report would be taken for
    // the last one.
    m_goingDown = int(shown.size());
    for (FrozenScreenWindow* window : shown)
        window->takeDown();
    // Without windows nobody would report, so a count of 1 and one direct call bring about the
    // same ending.
    if (m_goingDown == 0) {
        m_goingDown = 1;
        onWindowDown();
    }
}

void FrozenPicker::onWindowDown()
{
    // With three windows the first two calls return here, at 2 and at 1, and the third goes on. A
    // report at a count of 0 belongs to no ending and is ignored.
    if (m_goingDown == 0 || --m_goingDown > 0)
        return;
    qApp->removeEventFilter(this);
    m_windows.clear();
    // Moved out and cleared before the call, which comes last: the receiver may start the next
    // pick from within it, and that pick sets state and outcome anew.
    const auto tell = std::move(m_tell);
    m_tell = nullptr;
    if (tell)
        tell();
}
