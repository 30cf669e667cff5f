#include "picker/FrozenScreenWindow.h"

#include "picker/AimKeys.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const char kTitle[] = QT_TRANSLATE_NOOP("ScreenPicker", "Pick a colour");

} // namespace

FrozenScreenWindow::FrozenScreenWindow(QWidget* owner, QScreen* screen, QImage picture)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint), m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("FrozenScreen"));
    setWindowTitle(QCoreApplication::translate("ScreenPicker", kTitle));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setScreen(screen);
    setGeometry(screen->geometry());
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
