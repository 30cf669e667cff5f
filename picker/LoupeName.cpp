#include "picker/LoupeName.h"

#include "dialogkit/Announcer.h"
#include "judge/NearestName.h"
#include "picker/LoupeAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace {

// %1: the colour's code as the code field writes it; %2: its nearest CSS name.
const char kName[] = QT_TRANSLATE_NOOP("LoupeName", "%1, %2");
// The same with %3: the nearest reference colour, as "≈ --brand-500, ΔE 1.8".
const char kNameWithReference[] = QT_TRANSLATE_NOOP("LoupeName", "%1, %2, %3");

} // namespace

LoupeName::LoupeName(QWidget* loupe) : QObject(loupe), m_loupe(loupe), m_news(new Announcer(loupe))
{
    m_news->setObjectName(QStringLiteral("LoupeNews"));
    LoupeAccessible::install();
    m_rest.setInterval(kRestMs);
    m_rest.setSingleShot(true);
    connect(&m_rest, &QTimer::timeout, this, &LoupeName::rest);
    loupe->installEventFilter(this);
}

// The name is made at the rest: a motion only keeps what it is of.
void LoupeName::follow(huemix::Color color, const QString& code, const QString& reference)
{
    m_color = color;
    m_code = code;
    m_reference = reference;
    m_rest.start();
}

// The reader's focus goes back to the window below by itself, as the window
// system gives it the keyboard again.
void LoupeName::stop()
{
    m_rest.stop();
    m_focusTold = false;
}

QString LoupeName::textOf(huemix::Color color, const QString& code, const QString& reference)
{
    const QString name = huemix::nearestCssName(color).name;
    return reference.isEmpty() ? tr(kName).arg(code, name) : tr(kNameWithReference).arg(code, name, reference);
}

// A reader hears of an activated window where the accessibility bridge is
// up by then; just after the program's start it may not be yet.
bool LoupeName::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        m_activationTold = QAccessible::isActive();
    else if (event->type() == QEvent::WindowDeactivate)
        m_activationTold = false;
    return QObject::eventFilter(watched, event);
}

// The loupe takes the reader's focus at its first rest (at its showing, a
// program that has just started may not have reached the accessibility bus
// yet), and a reader speaks its name then. Where the reader heard of the
// loupe's window as the active one, though, it took the loupe for its focus
// already, under its title, and Orca 43 says nothing more of it: Qt 6.4
// sends the object where a changed name belongs, and Orca takes each for the
// name it had. So the colour is then also told as news, as is each later
// rest on another colour; Orca speaks news wherever its focus is.
void LoupeName::rest()
{
    const QString text = textOf(m_color, m_code, m_reference);
    const bool first = !m_focusTold;
    const bool changed = m_loupe->accessibleName() != text;
    if (changed)
        m_loupe->setAccessibleName(text);
    if (first) {
        m_focusTold = true;
        QAccessibleEvent focus(m_loupe, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    if (first ? m_activationTold : changed)
        m_news->announce(text);
}
