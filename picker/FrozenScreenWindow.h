#pragma once

#include "picker/LoupeName.h"
#include "picker/PickerLoupe.h"

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class QScreen;

// One screen's picture, taken at the start of a pick, shown full-screen on
// that screen at its physical pixels, with the loupe drawn over it beside the
// hot spot: where the program may not read the screen nor place a window of
// its own (Wayland), the pick aims at this picture instead. A window of the
// owner's (a modal dialog's window gives keys to its own windows only), kept
// from pick to pick: hidden, never closed.
class FrozenScreenWindow final : public QWidget {
    Q_OBJECT
public:
    FrozenScreenWindow(QWidget* owner, QScreen* screen, QImage picture);

    // The next pick's picture, on that screen; the window is hidden.
    void setPicture(QScreen* screen, QImage picture);
    // Hides the window once no frame of it is on the way to the compositor,
    // then says down(); the picture shows unchanged until then.
    void takeDown();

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
    // The compositor asked the window to close: the pick ends, as Escape ends it.
    void closeRequested();
    void down();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect loupeRect() const;
    void hideNow();

    QImage m_picture;
    Loupe m_loupe;
    bool m_loupeShown = false;
    int m_wheel = 0;
    // Update requests seen since takeDown(); the second one hides.
    int m_updatesSeen = -1;
    QTimer m_downAnyway;
    // What a screen reader hears once the hot spot rests, as on X11.
    LoupeName m_name{this};
};
