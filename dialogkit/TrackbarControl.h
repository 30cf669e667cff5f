#pragma once

#include <QSlider>

// A horizontal trackbar that shows the keyboard focus as a trackbar does: a
// ring around the whole control in the text colour, which stands out from
// the dialog's face (the style's own mark is a faint tint of the groove).
class TrackbarControl final : public QSlider {
    Q_OBJECT
public:
    explicit TrackbarControl(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
