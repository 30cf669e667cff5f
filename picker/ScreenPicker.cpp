#include "picker/ScreenPicker.h"

#include "desktop/Platform.h"
#include "dialogkit/DialogTemplate.h"
#include "mixer/ColorRef.h"
#include "picker/AimKeys.h"
#include "picker/Log.h"
#include "picker/PickerLoupe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int kSettleMs = 40;
constexpr int kGrabRetryMs = 20;
constexpr int kGrabTries = 50;
const char kTitle[] = QT_TRANSLATE_NOOP("ScreenPicker", "Pick a colour");

// An X server refuses a grab while the window is not viewable yet, or while
// another client holds one; other platforms answer once and for all.
bool grabMayComeLater() { return isX11(); }

QScreen* screenAt(QPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The screen's pixels in the rectangle, given in screen coordinates, with
// black where there is no screen; a null image when nothing could be read.
QImage readScreen(const QRect& rect)
{
    QScreen* screen = screenAt(rect.center());
    if (!screen)
        return QImage();
    const QRect geometry = screen->geometry();
    const QRect inside = rect & geometry;
    if (inside.isEmpty())
        return QImage();
    const QPixmap pixels =
        screen->grabWindow(0, inside.x() - geometry.x(), inside.y() - geometry.y(), inside.width(), inside.height());
    if (pixels.isNull())
        return QImage();
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // On a scaled screen the grab has more pixels than the rectangle:
        // each pixel of the rectangle takes one of those it covers.
        painter.drawImage(QRect(inside.topLeft() - rect.topLeft(), inside.size()), pixels.toImage());
    }
    return image;
}

huemix::Color toColorRef(QRgb rgb) { return huemix::Color(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

} // namespace

ScreenPicker::ScreenPicker(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("ScreenPicker"));
    setWindowTitle(tr(kTitle));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(loupeSize());
    setFont(dialogFont());
    setMouseTracking(true);
    m_settle.setInterval(kSettleMs);
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, &ScreenPicker::settled);
    m_grabRetry.setInterval(kGrabRetryMs);
    m_grabRetry.setSingleShot(true);
    connect(&m_grabRetry, &QTimer::timeout, this, &ScreenPicker::holdSystemGrab);
}

void ScreenPicker::start(huemix::CodeStyle codeStyle, TemplateText templateText)
{
    if (m_picking)
        return;
    m_picking = true;
    m_codeStyle = codeStyle;
    m_templateText = std::move(templateText);
    m_pressed = Qt::NoButton;
    m_copyTemplate = -1;
    m_releasedWhileSettling = false;
    followPointer(QCursor::pos());
    show();
    // Qt's own grab routes every event of the program here at once; the
    // window system's grab brings those of other windows and the desktop.
    grabMouse(Qt::CrossCursor);
    grabKeyboard();
    m_mouseHeld = m_keyboardHeld = false;
    m_grabTries = 0;
    if (grabMayComeLater())
        holdSystemGrab();
}

bool ScreenPicker::isPicking() const { return m_picking; }

// Asked again until granted, for a bounded time; refused for good, the pick
// still works within the program's own windows.
void ScreenPicker::holdSystemGrab()
{
    QWindow* window = windowHandle();
    if (!m_picking || !window)
        return;
    m_mouseHeld = m_mouseHeld || window->setMouseGrabEnabled(true);
    m_keyboardHeld = m_keyboardHeld || window->setKeyboardGrabEnabled(true);
    if (m_mouseHeld && m_keyboardHeld)
        return;
    if (++m_grabTries < kGrabTries)
        m_grabRetry.start();
    else
        qCWarning(lcPicker) << "the window system refused the grab; picking within Huemix only (mouse held:"
                            << m_mouseHeld << "keyboard held:" << m_keyboardHeld << ")";
}

void ScreenPicker::followPointer(QPoint hotSpot)
{
    m_hotSpot = hotSpot;
    const QRect stood = isVisible() ? frameGeometry() : QRect();
    move(loupePosition(hotSpot, screenAt(hotSpot)->geometry()));
    if (stood.intersects(loupeArea(hotSpot))) {
        m_settle.start();
        return;
    }
    m_settle.stop();
    readArea();
}

void ScreenPicker::readArea()
{
    const QRect area = loupeArea(m_hotSpot);
    QImage pixels = readScreen(area);
    QRgb color = qRgb(0, 0, 0);
    LoupeTexts texts;
    if (pixels.isNull()) {
        // Nothing readable here: an empty loupe without texts.
        pixels = QImage(area.size(), QImage::Format_RGB32);
        pixels.fill(color);
    } else {
        color = pixels.pixel(loupe::kRadius, loupe::kRadius);
        texts.code = huemix::formatColorCode(toColorRef(color), m_codeStyle);
        if (m_templateText)
            texts.templateText = m_templateText(toColorRef(color));
    }
    // Over pixels like those before, the moved loupe shows them already.
    if (isVisible() && pixels == m_area && texts.code == m_texts.code && texts.templateText == m_texts.templateText)
        return;
    m_area = pixels;
    m_color = color;
    m_texts = texts;
    repaint();
    if (!texts.code.isEmpty())
        m_name.follow(toColorRef(color), texts.code);
}

void ScreenPicker::settled()
{
    if (m_releasedWhileSettling)
        pickAtPress();
    else
        readArea();
}

// The pixel where the button went down, read now that nothing of the loupe
// can be there.
void ScreenPicker::pickAtPress()
{
    const QImage pixel = readScreen(QRect(m_pressPoint, QSize(1, 1)));
    finish();
    if (pixel.isNull())
        emit cancelled();
    else if (m_copyTemplate >= 0)
        emit pickedForCopy(toColorRef(pixel.pixel(0, 0)), m_copyTemplate);
    else
        emit picked(toColorRef(pixel.pixel(0, 0)));
}

// As a left click at the hot spot does, and with a template to copy with.
void ScreenPicker::pickByKey(int templateIndex)
{
    m_copyTemplate = templateIndex;
    m_pressPoint = m_hotSpot;
    pickOnceSettled();
}

void ScreenPicker::finish()
{
    m_picking = false;
    m_settle.stop();
    m_name.stop();
    m_grabRetry.stop();
    releaseMouse();
    releaseKeyboard();
    hide();
}

bool ScreenPicker::event(QEvent* event)
{
    // The keyboard is held: no key reaches a shortcut of the dialog below.
    if (event->type() == QEvent::ShortcutOverride && m_picking) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ScreenPicker::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (!m_picking || m_releasedWhileSettling)
        return;
    if (aimByKey(*event))
        return;
    if (event->key() == Qt::Key_Escape) {
        finish();
        emit cancelled();
    } else if (m_pressed == Qt::NoButton && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_5) {
        pickByKey(event->key() - Qt::Key_1);
    }
}

// A button held down ends the pick at its own release, whatever the keys say.
bool ScreenPicker::aimByKey(const QKeyEvent& event)
{
    const AimKey aim = aimKeyOf(event.key(), event.modifiers());
    switch (aim.kind) {
    case AimKey::Kind::None:
        return false;
    case AimKey::Kind::Pick:
        if (m_pressed == Qt::NoButton) {
            m_pressPoint = m_hotSpot;
            pickOnceSettled();
        }
        return true;
    case AimKey::Kind::Step:
        movePointer(aim.step);
        return true;
    }
    return false;
}

// The loupe follows at once; the window system's motion that the move makes
// comes later and finds it there already.
void ScreenPicker::movePointer(QPoint delta)
{
    const QPoint target = onSomeScreen(m_hotSpot + delta, m_hotSpot);
    QCursor::setPos(target);
    followPointer(target);
}

void ScreenPicker::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_picking && !m_releasedWhileSettling)
        followPointer(event->globalPosition().toPoint());
}

void ScreenPicker::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_picking || m_pressed != Qt::NoButton)
        return;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        m_pressed = event->button();
        m_pressPoint = event->globalPosition().toPoint();
    }
}

// The release ends the pick, so that neither press nor release reaches the
// window below.
void ScreenPicker::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_picking || m_releasedWhileSettling || event->button() != m_pressed)
        return;
    if (m_pressed == Qt::RightButton) {
        finish();
        emit cancelled();
    } else {
        pickOnceSettled();
    }
}

// Where the loupe stood a moment ago, the pixel is read once the windows
// below have drawn themselves again.
void ScreenPicker::pickOnceSettled()
{
    if (m_settle.isActive())
        m_releasedWhileSettling = true;
    else
        pickAtPress();
}

void ScreenPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawLoupe(painter, m_area, m_color, m_texts);
}
