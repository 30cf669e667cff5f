#include "picker/FrozenScreenWindow.h"

#include "picker/AimKeys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

const char kTitle[] = QT_TRANSLATE_NOOP("ScreenPicker", "Pick a colour");

// A compositor that has stopped drawing the output sends no frame callback:
// then the window goes without.
constexpr int kDownAnywayMs = 500;

} // namespace

FrozenScreenWindow::FrozenScreenWindow(QWidget* owner, QScreen* screen, QImage picture)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrozenScreen"));
    setWindowTitle(QCoreApplication::translate("ScreenPicker", kTitle));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    m_downAnyway.setInterval(kDownAnywayMs);
    m_downAnyway.setSingleShot(true);
    connect(&m_downAnyway, &QTimer::timeout, this, &FrozenScreenWindow::hideNow);
    setPicture(screen, std::move(picture));
}

void FrozenScreenWindow::setPicture(QScreen* screen, QImage picture)
{
    m_picture = std::move(picture);
    m_loupeShown = false;
    m_wheel = 0;
    setUpdatesEnabled(true);
    setScreen(screen);
    setGeometry(screen->geometry());
}

// Qt 6.4's Wayland plugin handles a window's frame callback on a thread of
// its own, and a hide then destroys that callback without a lock against it:
// at the wrong moment it is destroyed twice, and libwayland aborts
// (wl_proxy_unref). So no more frames, and the window hides once Qt delivers
// an update request, which it does only when no frame callback is pending.
// The first may be one queued before the last frame went out: the second is
// the one to trust, and asking for a third waits until the plugin's thread
// has let go of the window.
void FrozenScreenWindow::takeDown()
{
    QWindow* window = windowHandle();
    if (!isVisible() || !window) {
        QTimer::singleShot(0, this, &FrozenScreenWindow::hideNow);
        return;
    }
    setUpdatesEnabled(false);
    m_updatesSeen = 0;
    window->installEventFilter(this);
    window->requestUpdate();
    m_downAnyway.start();
}

bool FrozenScreenWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_updatesSeen < 0 || watched != windowHandle() || event->type() != QEvent::UpdateRequest)
        return QWidget::eventFilter(watched, event);
    windowHandle()->requestUpdate();
    if (++m_updatesSeen >= 2)
        hideNow();
    return true;
}

void FrozenScreenWindow::hideNow()
{
    m_downAnyway.stop();
    m_updatesSeen = -1;
    if (QWindow* window = windowHandle())
        window->removeEventFilter(this);
    hideLoupe();
    hide();
    // Nothing of this pick stays: neither the picture nor the colour's name.
    m_picture = QImage();
    setAccessibleName(QString());
    emit down();
}

void FrozenScreenWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

const QImage& FrozenScreenWindow::picture() const { return m_picture; }

double FrozenScreenWindow::scale() const { return width() > 0 ? double(m_picture.width()) / width() : 1.0; }

QPoint FrozenScreenWindow::physicalAt(QPointF local) const
{
    const double k = scale();
    const QPoint point(int(std::floor(local.x() * k)), int(std::floor(local.y() * k)));
    return QPoint(std::clamp(point.x(), 0, m_picture.width() - 1), std::clamp(point.y(), 0, m_picture.height() - 1));
}

QRect FrozenScreenWindow::loupeRect() const
{
    const double k = scale();
    const QPoint hotSpot(int(m_loupe.hotSpot.x() / k), int(m_loupe.hotSpot.y() / k));
    const QSize size = loupeSize(m_loupe.texts.reference.has_value());
    return QRect(loupePosition(hotSpot, rect(), size), size);
}

void FrozenScreenWindow::showLoupe(const Loupe& loupe)
{
    const QRect before = m_loupeShown ? loupeRect() : QRect();
    m_loupe = loupe;
    m_loupeShown = true;
    const QRect after = loupeRect();
    update(before);
    update(after);
    if (!loupe.texts.code.isEmpty())
        m_name.follow(huemix::Color(qRed(loupe.color), qGreen(loupe.color), qBlue(loupe.color)), loupe.texts.code,
                      loupe.texts.reference.value_or(QString()));
}

void FrozenScreenWindow::hideLoupe()
{
    if (!m_loupeShown)
        return;
    m_loupeShown = false;
    m_name.stop();
    update(loupeRect());
}

// Only what changed: the picture's pixels under the exposed rectangle, one to
// one on the screen's own pixels, then the loupe where it meets it.
void FrozenScreenWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const double k = scale();
    const QRect exposed = event->rect();
    const QRectF source(exposed.x() * k, exposed.y() * k, exposed.width() * k, exposed.height() * k);
    painter.drawImage(QRectF(exposed), m_picture, source);
    if (!m_loupeShown)
        return;
    const QRect place = loupeRect();
    if (!place.intersects(exposed))
        return;
    painter.translate(place.topLeft());
    drawLoupe(painter, m_loupe.area, m_loupe.color, m_loupe.texts, m_loupe.side);
}

// The window's own position of the pointer: a widget's is rounded to whole
// logical pixels, which would leave every other physical one out at scale 2
// and put the aim half a pixel off at scale 1.
void FrozenScreenWindow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit pointerMoved(physicalAt(event->scenePosition()));
}

void FrozenScreenWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit buttonPressed(event->button(), physicalAt(event->scenePosition()));
}

void FrozenScreenWindow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit buttonReleased(event->button(), physicalAt(event->scenePosition()));
}

void FrozenScreenWindow::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const int steps = wheelNotches(m_wheel, event->angleDelta().y());
    if (steps != 0)
        emit wheelTurned(steps);
}
