#include "PaintWatch.h"

#include <QPaintEvent>

#include <algorithm>

PaintWatch::PaintWatch(QWidget* dialog) : m_dialog(dialog)
{
    dialog->installEventFilter(this);
    for (QWidget* child : dialog->findChildren<QWidget*>())
        child->installEventFilter(this);
}

QList<PaintWatch::Painted> PaintWatch::painted() const { return m_painted; }

QHash<QString, int> PaintWatch::counts() const
{
    QHash<QString, int> counts;
    for (const Painted& painted : m_painted)
        counts[painted.name] += painted.paints;
    return counts;
}

QRegion PaintWatch::regionOf(const QString& name) const { return m_regions.value(name); }

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto seen = std::find_if(m_painted.begin(), m_painted.end(),
                             [widget](const Painted& painted) { return painted.widget == widget; });
    if (seen == m_painted.end())
        seen = m_painted.insert(m_painted.end(), Painted{widget, widget->objectName(), 0});
    ++seen->paints;
    const QPoint offset = widget == m_dialog ? QPoint() : widget->mapTo(m_dialog, QPoint());
    m_regions[widget->objectName()] += static_cast<QPaintEvent*>(event)->region().translated(offset);
    return false;
}
