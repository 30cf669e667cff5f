#include "picker/LoupeName.h"

#include "judge/NearestName.h"
#include "picker/LoupeAccessible.h"

#include <QAccessible>
#include <QWidget>

namespace {

// %1: the colour's code as the code field writes it; %2: its nearest CSS name.
const char kName[] = QT_TRANSLATE_NOOP("LoupeName", "%1, %2");

} // namespace

LoupeName::LoupeName(QWidget* loupe) : QObject(loupe), m_loupe(loupe)
{
    LoupeAccessible::install();
    m_rest.setInterval(kRestMs);
    m_rest.setSingleShot(true);
    connect(&m_rest, &QTimer::timeout, this, &LoupeName::rest);
}

void LoupeName::follow(huemix::Color color, const QString& code)
{
    m_text = textOf(color, code);
    m_rest.start();
}

// The reader's focus goes back to the window below by itself, as the window
// system gives it the keyboard again.
void LoupeName::stop()
{
    m_rest.stop();
    m_focusTold = false;
}

QString LoupeName::textOf(huemix::Color color, const QString& code)
{
    return tr(kName).arg(code, huemix::nearestCssName(color).name);
}

// A screen reader speaks the name changes of what has the focus: the loupe
// takes it at its first rest (at its showing, a program that has just started
// may not have reached the accessibility bus yet). Qt tells the reader of
// every name set, the same one again too.
void LoupeName::rest()
{
    if (!m_focusTold) {
        m_focusTold = true;
        m_loupe->setAccessibleName(m_text);
        QAccessibleEvent focus(m_loupe, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        return;
    }
    if (m_loupe->accessibleName() != m_text)
        m_loupe->setAccessibleName(m_text);
}
