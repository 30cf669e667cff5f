#include "picker/LoupeName.h"

#include "judge/NearestName.h"
#include "picker/LoupeAccessible.h"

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

void LoupeName::stop() { m_rest.stop(); }

QString LoupeName::textOf(huemix::Color color, const QString& code)
{
    return tr(kName).arg(code, huemix::nearestCssName(color).name);
}

// Qt tells the screen reader of every name set, the same one again too.
void LoupeName::rest()
{
    if (m_loupe->accessibleName() != m_text)
        m_loupe->setAccessibleName(m_text);
}
