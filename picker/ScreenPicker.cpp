#include "picker/ScreenPicker.h"

#include "desktop/Platform.h"
#include "dialogkit/DialogTemplate.h"
#include "mixer/ColorRef.h"
#include "picker/AimKeys.h"
#include "picker/AreaAverage.h"
#include "picker/Log.h"
#include "picker/LoupeSample.h"
#include "picker/PickerLoupe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

namespace {

constexpr int kSettleMs = 40;
constexpr int kGrabRetryMs = 20;
constexpr int kGrabTries = 50;
const char kTitle[] = QT_TRANSLATE_NOOP("ScreenPicker", "Pick a colour");

// An X server refuses a grab while the window is not viewable yet, or while
// another client holds one; other platforms answer once and for all.
bool grabMayComeLater() { return isX11(); }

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
    m_rest.setInterval(kSettleMs);
    m_rest.setSingleShot(true);
    connect(&m_rest, &QTimer::timeout, this, &ScreenPicker::rested);
    m_grabRetry.setInterval(kGrabRetryMs);
    m_grabRetry.setSingleShot(true);
    connect(&m_grabRetry, &QTimer::timeout, this, &ScreenPicker::holdSystemGrab);
}

void ScreenPicker::start(huemix::CodeStyle codeStyle, TemplateText templateText, int side, ReferenceText reference)
{
    if (m_picking)
        return;
    m_picking = true;
    m_side = area::validSide(side);
    m_codeStyle = codeStyle;
    m_templateText = std::move(templateText);
    setFixedSize(loupeSize(bool(reference)));
    m_reference = LoupeReference(std::move(reference));
    m_pressed = Qt::NoButton;
    m_copyTemplate = -1;
    m_releasedWhileSettling = false;
    followPointer(m_desktop.pointer());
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
    m_rest.start();
    const QRect stood = isVisible() ? m_desktop.toPhysical(frameGeometry()) : QRect();
    move(loupePosition(m_desktop.toLogical(hotSpot).toPoint(), m_desktop.screenGeometryAt(hotSpot), size()));
    if (stood.intersects(loupeArea(hotSpot, m_side))) {
        m_settle.start();
        return;
    }
    m_settle.stop();
    readArea();
}

void ScreenPicker::readArea()
{
    const QImage pixels = m_desktop.read(loupeArea(m_hotSpot, m_side));
    const std::optional<QRgb> sampled = sampledColor(pixels, m_side);
    // Nothing readable here: an empty loupe without texts.
    const QRgb color = sampled.value_or(qRgb(0, 0, 0));
    LoupeTexts texts;
    if (sampled) {
        texts.code = huemix::formatColorCode(colorOf(color), m_codeStyle);
        if (m_templateText)
            texts.templateText = m_templateText(colorOf(color));
    }
    texts.reference = m_reference.textOf(sampled ? std::optional(colorOf(color)) : std::nullopt);
    // Over pixels like those before, the moved loupe shows them already.
    if (isVisible() && pixels == m_area && texts.code == m_texts.code && texts.templateText == m_texts.templateText
        && texts.reference == m_texts.reference)
        return;
    m_area = pixels;
    m_color = color;
    m_texts = texts;
    repaint();
    if (!texts.code.isEmpty())
        m_name.follow(colorOf(color), texts.code, texts.reference.value_or(QString()));
}

void ScreenPicker::settled()
{
    if (m_releasedWhileSettling)
        pickAtPress();
    else
        readArea();
}

// The pixels where the button went down, read now that nothing of the loupe
// can be there.
void ScreenPicker::pickAtPress()
{
    const std::optional<QRgb> color = linearMean(m_desktop.read(area::square(m_pressPoint, m_side)));
    finish();
    if (!color)
        emit cancelled();
    else if (m_copyTemplate >= 0)
        emit pickedForCopy(colorOf(*color), m_copyTemplate);
    else
        emit picked(colorOf(*color));
}

void ScreenPicker::resize(int steps)
{
    const int side = area::stepSide(m_side, steps);
    if (side == m_side)
        return;
    m_side = side;
    emit sideChanged(side);
    followPointer(m_hotSpot);
}

void ScreenPicker::rested()
{
    if (m_picking && !m_texts.code.isEmpty())
        emit aimRested(this, colorOf(m_color));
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
    m_rest.stop();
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
    case AimKey::Kind::Resize:
        resize(aim.steps);
        return true;
    }
    return false;
}

// The loupe follows at once; the window system's motion that the move makes
// comes later and finds it there already.
void ScreenPicker::movePointer(QPoint delta)
{
    const QPoint target = m_desktop.onSomeScreen(m_hotSpot + delta, m_hotSpot);
    m_desktop.movePointer(target);
    followPointer(target);
}

void ScreenPicker::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (m_picking && !m_releasedWhileSettling)
        followPointer(m_desktop.pointerOf(event->globalPosition()));
}

void ScreenPicker::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_picking || m_pressed != Qt::NoButton)
        return;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        m_pressed = event->button();
        m_pressPoint = m_desktop.pointerOf(event->globalPosition());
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

void ScreenPicker::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!m_picking || m_releasedWhileSettling)
        return;
    const int steps = wheelNotches(m_wheel, event->angleDelta().y());
    if (steps != 0)
        resize(steps);
}

void ScreenPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawLoupe(painter, m_area, m_color, m_texts, m_side);
}
