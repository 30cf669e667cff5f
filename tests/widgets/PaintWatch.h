#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>

class QWidget;

// Records the paint events a dialog and its children get from now on.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* dialog);

    // Paint events per widget, by object name.
    QHash<QString, int> counts() const;
    // All that the dialog itself repainted, and how many of its own paint
    // events touched the area.
    QRegion dialogRegion() const;
    int dialogPaintsTouching(const QRect& area) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_dialog;
    QHash<QString, int> m_counts;
    QList<QRegion> m_dialogPaints;
};
