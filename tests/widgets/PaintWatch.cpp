#include "PaintWatch.h"

#include <QPaintEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget* dialog) : m_dialog(dialog)
{
    dialog->installEventFilter(this);
    for (QWidget* child : dialog->findChildren<QWidget*>())
        child->installEventFilter(this);
}

QHash<QString, int> PaintWatch::counts() const { return m_counts; }

QRegion PaintWatch::dialogRegion() const
{
    QRegion region;
    for (const QRegion& painted : m_dialogPaints)
        region += painted;
    return region;
}

int PaintWatch::dialogPaintsTouching(const QRect& area) const
{
    int touching = 0;
    for (const QRegion& painted : m_dialogPaints)
        touching += painted.intersects(area) ? 1 : 0;
    return touching;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++m_counts[watched->objectName()];
        if (watched == m_dialog)
            m_dialogPaints.append(static_cast<QPaintEvent*>(event)->region());
    }
    return false;
}
