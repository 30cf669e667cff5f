#include "picker/LiveDesktop.h"

#include "desktop/Platform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

QRect nativeGeometry(const QScreen* screen)
{
    const QRect logical = screen->geometry();
    const double ratio = screen->devicePixelRatio();
    return QRect(logical.topLeft(),
                 QSize(int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio))));
}

const QScreen* screenAtPhysical(QPoint physical)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (nativeGeometry(screen).contains(physical))
            return screen;
    }
    return nullptr;
}

const QScreen* screenAtLogical(QPointF logical)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (QRectF(screen->geometry()).contains(logical))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

LiveDesktop::LiveDesktop()
{
    if (!isX11())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    m_xcb = x11 ? x11->connection() : nullptr;
    if (!m_xcb)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_xcb)).data;
    m_root = screen->root;
    m_rootRect = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

QImage LiveDesktop::read(const QRect& rect) const { return m_xcb ? readX11(rect) : readQt(rect); }

QImage LiveDesktop::readX11(const QRect& rect) const
{
    QImage image(rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRect inside = rect & m_rootRect;
    if (inside.isEmpty())
        return image;
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(m_xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(inside.x()), int16_t(inside.y()),
                      uint16_t(inside.width()), uint16_t(inside.height()), ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(m_xcb, cookie, nullptr);
    if (!reply)
        return image;
    const int length = xcb_get_image_data_length(reply);
    // 24 and 32 bits deep, four bytes a pixel, blue first: Qt's RGB32.
    if ((reply->depth == 24 || reply->depth == 32) && length == inside.width() * inside.height() * 4) {
        const QImage pixels(xcb_get_image_data(reply), inside.width(), inside.height(), inside.width() * 4,
                            QImage::Format_RGB32);
        for (int y = 0; y < inside.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(inside.y() - rect.y() + y)) + (inside.x() - rect.x());
            for (int x = 0; x < inside.width(); ++x)
                to[x] = from[x] | 0xFF000000u;
        }
    }
    std::free(reply);
    return image;
}

// Qt's screens at one logical pixel a pixel (as the offscreen platform has them).
QImage LiveDesktop::readQt(const QRect& rect) const
{
    QImage image(rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return image;
    const QRect geometry = screen->geometry();
    const QRect inside = rect & geometry;
    if (inside.isEmpty())
        return image;
    const QPixmap pixels =
        screen->grabWindow(0, inside.x() - geometry.x(), inside.y() - geometry.y(), inside.width(), inside.height());
    if (pixels.isNull())
        return image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(inside.topLeft() - rect.topLeft(), inside.size()), pixels.toImage());
    return image;
}

QPoint LiveDesktop::pointer() const
{
    if (!m_xcb)
        return QCursor::pos();
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(m_xcb, xcb_query_pointer(m_xcb, m_root), nullptr);
    if (!reply)
        return toPhysical(QPointF(QCursor::pos()));
    const QPoint point(reply->root_x, reply->root_y);
    std::free(reply);
    return point;
}

QPoint LiveDesktop::pointerOf(QPointF logical) const { return m_xcb ? pointer() : toPhysical(logical); }

void LiveDesktop::movePointer(QPoint point) const
{
    if (!m_xcb) {
        QCursor::setPos(point);
        return;
    }
    xcb_warp_pointer(m_xcb, XCB_NONE, m_root, 0, 0, 0, 0, int16_t(point.x()), int16_t(point.y()));
    xcb_flush(m_xcb);
}

QPoint LiveDesktop::onSomeScreen(QPoint point, QPoint from) const
{
    if (screenAtPhysical(point))
        return point;
    const QScreen* screen = screenAtPhysical(from);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return from;
    const QRect bounds = nativeGeometry(screen);
    return QPoint(std::clamp(point.x(), bounds.left(), bounds.right()),
                  std::clamp(point.y(), bounds.top(), bounds.bottom()));
}

QPointF LiveDesktop::toLogical(QPoint physical) const
{
    const QScreen* screen = screenAtPhysical(physical);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return physical;
    const QPointF corner = screen->geometry().topLeft();
    return corner + (QPointF(physical) - corner) / screen->devicePixelRatio();
}

QPoint LiveDesktop::toPhysical(QPointF logical) const
{
    const QScreen* screen = screenAtLogical(logical);
    if (!screen)
        return logical.toPoint();
    const QPointF corner = screen->geometry().topLeft();
    const QPointF physical = corner + (logical - corner) * screen->devicePixelRatio();
    return QPoint(int(std::floor(physical.x() + 1e-6)), int(std::floor(physical.y() + 1e-6)));
}

QRect LiveDesktop::toPhysical(const QRect& logical) const
{
    const QScreen* screen = screenAtLogical(logical.topLeft());
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QRect(toPhysical(QPointF(logical.topLeft())),
                 QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio))));
}

QRect LiveDesktop::screenGeometryAt(QPoint physical) const
{
    const QScreen* screen = screenAtPhysical(physical);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
