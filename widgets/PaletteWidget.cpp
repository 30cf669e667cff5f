#include "widgets/PaletteWidget.h"

#include "palette/CellSteps.h"
#include "widgets/ColorBox.h"
#include "widgets/PaletteAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using huemix::CellStep;

struct StepKey {
    int key;
    CellStep step;
};

const StepKey kStepKeys[] = {
    {Qt::Key_Left, CellStep::Left}, {Qt::Key_Right, CellStep::Right},   {Qt::Key_Up, CellStep::Up},
    {Qt::Key_Down, CellStep::Down}, {Qt::Key_Home, CellStep::RowStart}, {Qt::Key_End, CellStep::RowEnd},
};

} // namespace

PaletteWidget::PaletteWidget(QWidget* parent) : QWidget(parent)
{
    installPaletteAccessibility();
    setGeometry(huemix::paletteArea());
    // A tab stop only: a click on a cell leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void PaletteWidget::setCells(const Colors& colors, const QStringList& names)
{
    m_colors = colors;
    m_shown = true;
    repaint();
    setCellNames(names);
}

void PaletteWidget::setCellNames(const QStringList& names)
{
    m_names = names;
    announcePaletteNames(*this);
}

QString PaletteWidget::cellName(int index) const { return m_names.value(index); }

void PaletteWidget::setCellToolTips(const QStringList& tips) { m_toolTips = tips; }

// The tip of the cell under the pointer, shown while the pointer stays in it.
bool PaletteWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = cellAt(help->pos());
    const QString tip = m_toolTips.value(index);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this, cellBox(index));
    }
    return true;
}

QRect PaletteWidget::cellBox(int index) const
{
    return huemix::paletteCellBox(index).translated(-huemix::paletteArea().topLeft());
}

int PaletteWidget::cellAt(QPoint point) const { return huemix::paletteCellAt(point + huemix::paletteArea().topLeft()); }

int PaletteWidget::currentCell() const { return m_current; }

void PaletteWidget::setColorDescription(const QString& description) { m_colorDescription = description; }

QString PaletteWidget::colorDescription() const { return m_colorDescription; }

void PaletteWidget::runCommand(int index, Command command)
{
    if (command == Command::Store)
        emit storeRequested(index);
    else
        emit recallRequested(index);
}

void PaletteWidget::paintEvent(QPaintEvent* event)
{
    if (!m_shown)
        return;
    QPainter painter(this);
    for (int index = 0; index < huemix::kPaletteCells; ++index) {
        const QRect box = cellBox(index);
        if (event->region().intersects(box))
            drawColorBox(painter, box, m_colors[index]);
    }
    if (hasFocus())
        drawFocusRing(painter, cellBox(m_current), mapTo(window(), QPoint(0, 0)));
}

void PaletteWidget::keyPressEvent(QKeyEvent* event)
{
    if (takeKey(event->key(), event->modifiers()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// Enter recalls the cell and Space stores into it; the arrows, Home and End
// move to another cell; F2 asks to name it. Any other key is the window's.
bool PaletteWidget::takeKey(int key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        runCommand(m_current, Command::Recall);
        return true;
    case Qt::Key_Space:
        runCommand(m_current, Command::Store);
        return true;
    case Qt::Key_F2:
        emit nameRequested(m_current);
        return true;
    default:
        break;
    }
    for (const StepKey& step : kStepKeys) {
        if (key == step.key) {
            setCurrentCell(huemix::paletteCellAfter(m_current, step.step));
            return true;
        }
    }
    return false;
}

// Only the two cells' outlines change, at once.
void PaletteWidget::setCurrentCell(int index)
{
    if (index == m_current)
        return;
    const QRegion changed = QRegion(cellBox(m_current)) + cellBox(index);
    m_current = index;
    repaint(changed);
    announceCurrentCell();
    emit currentCellChanged(index);
}

void PaletteWidget::mousePressEvent(QMouseEvent* event) { takePress(event, false); }

// Qt's default would treat the double click as one more press; here it is
// the second press of the pair, so that a single-press owner acts only once.
void PaletteWidget::mouseDoubleClickEvent(QMouseEvent* event) { takePress(event, true); }

// A press on a cell never reaches the window (no window drag starts there);
// any other press does, for the window drag and the menu of an empty spot.
void PaletteWidget::takePress(QMouseEvent* event, bool doubleClick)
{
    const int index = cellAt(event->position().toPoint());
    const bool button = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    if (index < 0 || !button) {
        event->ignore();
        return;
    }
    event->accept();
    emit cellPressed(index, event->button(), doubleClick);
}

// The focus mark comes and goes with the focus.
void PaletteWidget::focusInEvent(QFocusEvent*)
{
    repaint(cellBox(m_current));
    // Qt tells screen readers of the palette's focus after this event; the
    // cell comes after that, so that it is what they read.
    QMetaObject::invokeMethod(this, &PaletteWidget::announceCurrentCell, Qt::QueuedConnection);
}

void PaletteWidget::focusOutEvent(QFocusEvent*) { repaint(cellBox(m_current)); }

void PaletteWidget::announceCurrentCell()
{
    if (hasFocus())
        announcePaletteFocus(*this);
}
