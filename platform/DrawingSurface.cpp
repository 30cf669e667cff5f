#include "platform/DrawingSurface.h"

#include "mixer/ColorRef.h"

#include <QPainter>
#include <QWidget>

DrawingSurface::DrawingSurface(QWidget* owner, QSize size) : m_owner(owner)
{
    // Device resolution, so the boxes stay sharp on a scaled screen.
    const qreal ratio = owner->devicePixelRatioF();
    m_image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::transparent);
}

void DrawingSurface::drawBox(const QRect& box, huemix::Color color)
{
    {
        QPainter painter(&m_image);
        painter.fillRect(box, Qt::black);
        painter.fillRect(box.adjusted(1, 1, -1, -1), QColor(color.red(), color.green(), color.blue()));
    }
    show(box);
}

void DrawingSurface::drawFocusMark(const QRect& box)
{
    {
        QPainter painter(&m_image);
        for (int x = box.left(); x <= box.right(); ++x) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const bool onOutline = x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
                if (onOutline && (x + y) % 2 == 0)
                    painter.fillRect(QRect(x, y, 1, 1), Qt::white);
            }
        }
    }
    show(box);
}

void DrawingSurface::paint(QPainter& painter, const QRect& exposed) const
{
    const QRect logical(QPoint(0, 0), m_image.deviceIndependentSize().toSize());
    const QRect area = exposed.intersected(logical);
    if (area.isEmpty())
        return;
    const qreal ratio = m_image.devicePixelRatio();
    const QRect source(area.topLeft() * ratio, area.size() * ratio);
    painter.drawImage(area, m_image, source);
}

void DrawingSurface::show(const QRegion& region)
{
    if (m_batchDepth > 0) {
        m_pending += region;
        return;
    }
    if (m_owner->isVisible())
        m_owner->repaint(region);
}

DrawingSurface::Batch::Batch(DrawingSurface& surface) : m_surface(surface) { ++m_surface.m_batchDepth; }

DrawingSurface::Batch::~Batch()
{
    if (--m_surface.m_batchDepth > 0)
        return;
    const QRegion pending = m_surface.m_pending;
    m_surface.m_pending = QRegion();
    if (!pending.isEmpty())
        m_surface.show(pending);
}
