#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

// Records the paint events a dialog and its children get from now on.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* dialog);

    struct Painted {
        QPointer<QWidget> widget;
        QString name;
        int paints = 0;
    };
    // Each widget that was painted, in the order of its first paint event.
    QList<Painted> painted() const;
    // Paint events per widget, by object name.
    QHash<QString, int> counts() const;
    // All that the widget by that name (the dialog itself, or one of its
    // children) repainted, in the dialog's coordinates.
    QRegion regionOf(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_dialog;
    QList<Painted> m_painted;
    QHash<QString, QRegion> m_regions;
};
