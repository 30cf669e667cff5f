#pragma once

#include "mixer/Color.h"
#include "palette/CellGeometry.h"

#include <QStringList>
#include <QWidget>

#include <array>

// The palette's forty cells, in two rows, where the cell geometry puts them
// in the window. It paints the cells, keeps the cell the keyboard is on (the
// first at start, kept while the focus is elsewhere), takes the keys and the
// presses on cells, and tells screen readers what changed. A press in a gap
// between the cells is left to the window beneath.
class PaletteWidget final : public QWidget {
    Q_OBJECT
public:
    using Colors = std::array<huemix::Color, huemix::kPaletteCells>;
    enum class Command { Store, Recall };

    explicit PaletteWidget(QWidget* parent);

    // Every cell with its colour and the name screen readers give it; on
    // screen when this returns.
    void setCells(const Colors& colors, const QStringList& names);
    // The names alone, when only the way they are written changed.
    void setCellNames(const QStringList& names);
    QString cellName(int index) const;
    // What a cell's tooltip says, none where empty.
    void setCellToolTips(const QStringList& tips);
    // A cell's box, in the widget's coordinates.
    QRect cellBox(int index) const;
    // The cell a point of the widget falls on, or -1.
    int cellAt(QPoint point) const;
    int currentCell() const;
    // What screen readers read after a cell's name (the current colour),
    // asked for when they read it, never told as a change: it changes at
    // every step of a trackbar.
    void setColorDescription(const QString& description);
    QString colorDescription() const;

    // What Enter and Space do, and screen readers' commands.
    void runCommand(int index, Command command);

signals:
    void storeRequested(int index);
    void recallRequested(int index);
    // A left or right press on a cell; the second of a double click is one
    // too. What it does is the owner's choice.
    void cellPressed(int index, Qt::MouseButton button, bool doubleClick);
    void currentCellChanged(int index);
    // F2: the user asks to name the cell the keyboard is on.
    void nameRequested(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool takeKey(int key, Qt::KeyboardModifiers modifiers);
    void setCurrentCell(int index);
    void takePress(QMouseEvent* event, bool doubleClick);
    void announceCurrentCell();

    Colors m_colors{};
    QStringList m_names;
    QStringList m_toolTips;
    QString m_colorDescription;
    int m_current = 0;
    // Nothing shows until the cells are first set, as nothing was drawn.
    bool m_shown = false;
};
