#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"
#include "picker/LiveDesktop.h"
#include "picker/LoupeName.h"
#include "picker/LoupeReference.h"
#include "picker/PickerLoupe.h"
#include "picker/TemplateText.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

// Picks a colour from anywhere on a screen the program can read (X11): holds
// the pointer and the keyboard, shows a crosshair and the loupe beside the
// pointer, and ends with the pixel under the hot spot at a left click, Enter
// or Space, or one of the keys 1 to 5 (which also ask for a copy with that
// template), or with nothing at Escape or a right click. The arrow keys move
// the pointer too, + and - and the wheel the sampled square's side. Aims at
// physical pixels, whatever the scale. The widget is the loupe, a window of
// its own that follows the pointer.
class ScreenPicker final : public QWidget {
    Q_OBJECT
public:
    explicit ScreenPicker(QWidget* owner);

    // Starts a pick, unless one is under way. codeStyle: how the loupe writes
    // the code, as formatColorCode takes it; templateText: what it writes below.
    // side: the sampled square's; reference: the nearest reference colour's
    // text, where there are reference colours.
    void start(huemix::CodeStyle codeStyle, TemplateText templateText, int side = 1, ReferenceText reference = {});
    bool isPicking() const;

    // Moves the loupe beside the hot spot and shows the screen around it: at
    // once, unless the loupe stood there (see m_settle). What each pointer
    // motion costs. hotSpot: in physical pixels.
    void followPointer(QPoint hotSpot);

signals:
    void picked(huemix::Color color);
    // Taken by a key 1 to 5: template 0 to 4.
    void pickedForCopy(huemix::Color color, int templateIndex);
    void cancelled();
    void sideChanged(int side);
    // The aim rested a moment on this colour.
    void aimRested(QWidget* loupe, huemix::Color color);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void readArea();
    void settled();
    void pickAtPress();
    void pickOnceSettled();
    // The keys that aim and pick (AimKeys.h); false for another key.
    bool aimByKey(const QKeyEvent& event);
    void movePointer(QPoint delta);
    void pickByKey(int templateIndex);
    void resize(int steps);
    void rested();
    void holdSystemGrab();
    void finish();

    LiveDesktop m_desktop;
    bool m_picking = false;
    int m_side = 1;
    int m_wheel = 0;
    huemix::CodeStyle m_codeStyle = huemix::CodeStyle::Lower;
    TemplateText m_templateText;
    LoupeReference m_reference;
    QPoint m_hotSpot;
    QImage m_area;
    QRgb m_color = 0;
    LoupeTexts m_texts;
    // The button pressed first and where; its release ends the pick. A key
    // 1 to 5 counts as a press at the hot spot, with its template (-1: none).
    Qt::MouseButton m_pressed = Qt::NoButton;
    QPoint m_pressPoint;
    int m_copyTemplate = -1;
    bool m_releasedWhileSettling = false;
    // Where the loupe stood shows its own pixels until the windows below have
    // drawn themselves again: the screen there is read a moment later.
    QTimer m_settle;
    QTimer m_rest;
    // The window system may refuse the grab until the loupe is mapped.
    QTimer m_grabRetry;
    int m_grabTries = 0;
    bool m_mouseHeld = false;
    bool m_keyboardHeld = false;
    // What a screen reader hears once the hot spot rests.
    LoupeName m_name{this};
};
