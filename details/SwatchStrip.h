#pragma once

#include <QColor>
#include <QListWidget>
#include <QSize>

// Colour swatches in rows, one tab stop: the arrows move along a row and
// between the rows, and a screen reader reads it as a list whose items carry
// the names given here. Its size is fixed by the swatches it can show.
class SwatchStrip final : public QListWidget {
    Q_OBJECT
public:
    SwatchStrip(const QString& objectName, const QString& accessibleName, int columns, int rows, QSize swatch,
                QWidget* parent);

    // Sets the swatch at index, adding swatches up to it; the name is what a
    // screen reader and the tool tip say of it.
    void setSwatch(int index, QColor color, const QString& name);
    // Drops the swatches from count on.
    void truncate(int count);
    QColor colorAt(int index) const;
    // Its fixed size, for layouts that go by hints alone (a stacked one).
    QSize sizeHint() const override;

    // The palette's forty cells, laid out as the main dialog lays them out.
    static constexpr QSize kCellSwatch{10, 10};
};
