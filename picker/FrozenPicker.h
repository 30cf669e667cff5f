#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"
#include "picker/CapturedScreen.h"
#include "picker/LoupeReference.h"
#include "picker/TemplateText.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class FrozenScreenWindow;
class PortalPicker;
class QKeyEvent;
class QScreen;
class QWidget;

// Picks a colour where the program can neither read the screen live nor
// place a loupe beside the pointer (Wayland): takes a picture of every output
// once, through the compositor's screen copy, else the desktop portal's
// Screenshot, shows each full-screen at its physical pixels, and aims at
// those with the pointer and the keys as the X11 picker does. The colour is
// the picture's pixel (or the square's mean): exactly what the screen showed.
class FrozenPicker final : public QObject {
    Q_OBJECT
public:
    explicit FrozenPicker(QWidget* owner);

    // Starts a pick, unless one is under way; side: the sampled square's;
    // reference: the nearest reference colour's text, where there are any.
    void start(huemix::CodeStyle codeStyle, TemplateText templateText, int side, ReferenceText reference = {});
    // From the start until the pictures' windows are down: the pick's
    // outcome is told then.
    bool isPicking() const;

    // Moves the hot spot to a physical point of a screen's picture and
    // shows the loupe there: what each pointer motion costs.
    void aimAt(int screen, QPoint point);

signals:
    void picked(huemix::Color color);
    void pickedForCopy(huemix::Color color, int templateIndex);
    void cancelled();
    // No picture could be taken: the caller tries the next way.
    void unavailable();
    void sideChanged(int side);
    // The hot spot rested a moment on this colour, shown by that window.
    void aimRested(QWidget* loupe, huemix::Color color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takePictures();
    void onScreenshot(const QString& uri);
    void showPictures(const CapturedScreens& pictures);
    bool handleKey(const QKeyEvent& event);
    void step(QPoint delta);
    void resize(int steps);
    void showLoupe();
    void pick(int copyTemplate);
    void cancel();
    // Ends the aim; tell() once every picture's window is down.
    void finish(std::function<void()> tell);
    void onWindowDown();
    FrozenScreenWindow* windowFor(int screen, QScreen* on, const QImage& picture);

    QWidget* m_owner;
    bool m_picking = false;
    huemix::CodeStyle m_codeStyle = huemix::CodeStyle::Lower;
    TemplateText m_templateText;
    LoupeReference m_reference;
    int m_side = 1;
    // This pick's window of each screen, none where no picture matches it.
    std::vector<QPointer<FrozenScreenWindow>> m_windows;
    // The windows of every pick, one a screen, kept for the program's life.
    std::vector<QPointer<FrozenScreenWindow>> m_kept;
    int m_goingDown = 0;
    std::function<void()> m_tell;
    // Keys typed before the pictures are up, handled once they are.
    std::vector<std::pair<int, Qt::KeyboardModifiers>> m_pendingKeys;
    int m_screen = 0;
    QPoint m_hotSpot;
    // Where the last pick aimed: the next starts there (the pointer there
    // moves only when the user moves it).
    QString m_lastScreen;
    QPoint m_lastHotSpot{-1, -1};
    Qt::MouseButton m_pressed = Qt::NoButton;
    PortalPicker* m_portal = nullptr;
    // How the pictures were taken, for the log.
    QString m_way;
    QTimer m_rest;
};
