#include "picker/ColorPicker.h"

#include "desktop/Platform.h"
#include "picker/PortalPicker.h"
#include "picker/ScreenPicker.h"

#include <QDBusConnection>

ColorPicker::ColorPicker(QWidget* owner) : QObject(owner), m_owner(owner) {}

void ColorPicker::start(huemix::CodeStyle codeStyle, TemplateText templateText)
{
    if (isPicking())
        return;
    if (isWayland()) {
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
        connect(m_screenPicker, &ScreenPicker::pickedForCopy, this, &ColorPicker::pickedForCopy);
        connect(m_screenPicker, &ScreenPicker::cancelled, this, &ColorPicker::cancelled);
    }
    m_screenPicker->start(codeStyle, std::move(templateText));
}

bool ColorPicker::isPicking() const
{
    return (m_screenPicker && m_screenPicker->isPicking()) || (m_portalPicker && m_portalPicker->isPicking());
}
