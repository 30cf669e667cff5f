/*
 * Fills the widget with one colour box, and paints nothing until setColor() is first called.
 */
#include "widgets/PreviewWidget.h"

#include "widgets/ColorBox.h"
#include "widgets/PreviewAccessible.h"

#include <QPainter>

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent)
{
    installPreviewAccessibility();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PreviewWidget::setColor(huemix::Color color)
{
    m_color = color;
    if (!m_shown) {
        m_shown = true;
        // The box covers every pixel: nothing beneath needs painting first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // On a visible widget repaint() calls paintEvent() before it returns, so the colour and
    // m_shown must be set by now.
    repaint();
}

void PreviewWidget::paintEvent(QPaintEvent*)
{
    if (!m_shown)
        return;
    QPainter painter(this);
    drawColorBox(painter, rect(), m_color);
}
