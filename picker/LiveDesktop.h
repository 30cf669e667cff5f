#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

struct xcb_connection_t;

// The desktop a live pick reads, in physical pixels whatever the scale Qt
// draws at: on X11 the X server's own, read from the root window, with the
// pointer queried and moved there; elsewhere Qt's screens and cursor, whose
// logical pixels are taken for physical ones.
class LiveDesktop final {
public:
    LiveDesktop();

    // The rectangle's pixels as ARGB32; alpha 0 off every screen, and all of
    // them where nothing could be read.
    QImage read(const QRect& rect) const;
    QPoint pointer() const;
    // Where a mouse event's pointer is: Qt rounds a scaled position to
    // logical pixels, so on X11 the server is asked instead.
    QPoint pointerOf(QPointF logical) const;
    void movePointer(QPoint point) const;
    // The point where it is on a screen, else the nearest of the screen it left.
    QPoint onSomeScreen(QPoint point, QPoint from) const;

    // Between Qt's logical pixels and the physical ones: each screen keeps
    // its top left corner and scales from there.
    QPointF toLogical(QPoint physical) const;
    QPoint toPhysical(QPointF logical) const;
    QRect toPhysical(const QRect& logical) const;
    // The logical geometry of the screen at a physical point (or the primary).
    QRect screenGeometryAt(QPoint physical) const;

private:
    QImage readX11(const QRect& rect) const;
    QImage readQt(const QRect& rect) const;

    xcb_connection_t* m_xcb = nullptr;
    unsigned int m_root = 0;
    QRect m_rootRect;
};
