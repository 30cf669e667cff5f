#pragma once

#include <QLineEdit>

// A read-only edit with a thin sunken edge instead of a styled frame: the
// look of a value display, and cheap to redraw on every colour change.
class StaticEdgeEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit StaticEdgeEdit(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
