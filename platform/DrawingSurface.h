#pragma once

#include "mixer/Color.h"

#include <QImage>
#include <QRegion>

class QPainter;
class QWidget;

// What a dialog draws itself, kept in an image of its own, because Qt only
// lets a widget paint inside its paint event. A box drawn here is on screen
// when drawBox returns, unless showing is held back for a batch of boxes.
class DrawingSurface final {
public:
    DrawingSurface(QWidget* owner, QSize size);

    // Draws the box with a one-pixel black outline and the colour inside.
    void drawBox(const QRect& box, huemix::Color color);
    // Marks a drawn box as the one the keyboard is on: every other pixel of
    // its outline turns white, a dotted ring that shows on any colour beside
    // it; the pixels inside keep their colour.
    void drawFocusMark(const QRect& box);

    // Copies the drawn boxes onto the owner, inside its paint event.
    void paint(QPainter& painter, const QRect& exposed) const;

    // Holds back showing for its lifetime, then shows all boxes in one repaint.
    class Batch final {
    public:
        explicit Batch(DrawingSurface& surface);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        DrawingSurface& m_surface;
    };

private:
    void show(const QRegion& region);

    QWidget* m_owner;
    QImage m_image;
    int m_batchDepth = 0;
    QRegion m_pending;
};
