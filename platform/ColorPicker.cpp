#include "platform/ColorPicker.h"

#include "platform/PlatformName.h"
#include "platform/PortalPicker.h"
#include "platform/ScreenPicker.h"

#include <QDBusConnection>
#include <QGuiApplication>

ColorPicker::ColorPicker(QWidget* owner) : QObject(owner), m_owner(owner) {}

void ColorPicker::start(int codeStyle)
{
    if (isPicking())
        return;
    if (isWaylandPlatform(QGuiApplication::platformName())) {
        if (!m_portalPicker) {
            m_portalPicker = new PortalPicker(QDBusConnection::sessionBus(), this);
            connect(m_portalPicker, &PortalPicker::picked, this, &ColorPicker::picked);
            connect(m_portalPicker, &PortalPicker::cancelled, this, &ColorPicker::cancelled);
            connect(m_portalPicker, &PortalPicker::unavailable, this, &ColorPicker::unavailable);
        }
        m_portalPicker->start();
        return;
    }
    if (!m_screenPicker) {
        m_screenPicker = new ScreenPicker(m_owner);
        connect(m_screenPicker, &ScreenPicker::picked, this, &ColorPicker::picked);
        connect(m_screenPicker, &ScreenPicker::cancelled, this, &ColorPicker::cancelled);
    }
    m_screenPicker->start(codeStyle);
}

bool ColorPicker::isPicking() const
{
    return (m_screenPicker && m_screenPicker->isPicking()) || (m_portalPicker && m_portalPicker->isPicking());
}
