#pragma once

#include "picker/LoupeName.h"
#include "picker/PickerLoupe.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class QScreen;

// One screen's picture, taken at the start of a pick, shown full-screen on
// that screen at its physical pixels, with the loupe drawn over it beside the
// hot spot: where the program may not read the screen nor place a window of
// its own (Wayland), the pick aims at this picture instead. A window of the
// owner's (a modal dialog's window gives keys to its own windows only).
class FrozenScreenWindow final : public QWidget {
    Q_OBJECT
public:
    FrozenScreenWindow(QWidget* owner, QScreen* screen, QImage picture);

    const QImage& picture() const;
    // Physical pixels a logical one: the picture's width over the window's.
    double scale() const;
    QPoint physicalAt(QPointF local) const;

    struct Loupe {
        QPoint hotSpot; // physical, on the picture
        QImage area;
        QRgb color = 0;
        LoupeTexts texts;
        int side = 1;
    };
    void showLoupe(const Loupe& loupe);
    void hideLoupe();

signals:
    // Physical pixels of the picture.
    void pointerMoved(QPoint point);
    void buttonPressed(Qt::MouseButton button, QPoint point);
    void buttonReleased(Qt::MouseButton button, QPoint point);
    void wheelTurned(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect loupeRect() const;

    QImage m_picture;
    Loupe m_loupe;
    bool m_loupeShown = false;
    int m_wheel = 0;
    // What a screen reader hears once the hot spot rests, as on X11.
    LoupeName m_name{this};
};
