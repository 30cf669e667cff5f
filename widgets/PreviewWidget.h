#pragma once

#include "mixer/Color.h"

#include <QWidget>

// The preview: one colour box filling the widget. Presses pass through to the
// window beneath (a window drag starts on it); it never takes the focus.
class PreviewWidget final : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget* parent);

    // On screen when this returns, not merely scheduled.
    void setColor(huemix::Color color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    huemix::Color m_color;
    // Nothing shows until the first colour is set, as nothing was drawn.
    bool m_shown = false;
};
