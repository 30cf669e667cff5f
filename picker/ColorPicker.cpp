#include "picker/ColorPicker.h"

#include "desktop/Platform.h"
#include "picker/AreaAverage.h"
#include "picker/FrozenPicker.h"
#include "picker/PortalPicker.h"
#include "picker/ScreenPicker.h"

#include <QDBusConnection>

ColorPicker::ColorPicker(QWidget* owner) : QObject(owner), m_owner(owner), m_side(area::kDefaultSide) {}

void ColorPicker::start(huemix::CodeStyle codeStyle, TemplateText templateText, ReferenceText reference)
{
    if (isPicking())
        return;
    if (isWayland())
        startFrozenPicker(codeStyle, std::move(templateText), std::move(reference));
    else
        startScreenPicker(codeStyle, std::move(templateText), std::move(reference));
}

bool ColorPicker::isPicking() const
{
    return (m_screenPicker && m_screenPicker->isPicking()) || (m_frozenPicker && m_frozenPicker->isPicking())
           || (m_portalPicker && m_portalPicker->isPicking());
}

int ColorPicker::areaSide() const { return m_side; }

void ColorPicker::setAreaSide(int side) { m_side = area::validSide(side); }

void ColorPicker::onSideChanged(int side)
{
    m_side = side;
    emit areaSideChanged(side);
}

void ColorPicker::startScreenPicker(huemix::CodeStyle codeStyle, TemplateText templateText, ReferenceText reference)
{
    if (!m_screenPicker) {
        m_screenPicker = new ScreenPicker(m_owner);
        connect(m_screenPicker, &ScreenPicker::picked, this, &ColorPicker::picked);
        connect(m_screenPicker, &ScreenPicker::pickedForCopy, this, &ColorPicker::pickedForCopy);
        connect(m_screenPicker, &ScreenPicker::cancelled, this, &ColorPicker::cancelled);
        connect(m_screenPicker, &ScreenPicker::sideChanged, this, &ColorPicker::onSideChanged);
        connect(m_screenPicker, &ScreenPicker::aimRested, this, &ColorPicker::aimRested);
    }
    m_screenPicker->start(codeStyle, std::move(templateText), m_side, std::move(reference));
}

// Where no picture of the screen can be taken, the desktop's own picker.
void ColorPicker::startFrozenPicker(huemix::CodeStyle codeStyle, TemplateText templateText, ReferenceText reference)
{
    if (!m_frozenPicker) {
        m_frozenPicker = new FrozenPicker(m_owner);
        connect(m_frozenPicker, &FrozenPicker::picked, this, &ColorPicker::picked);
        connect(m_frozenPicker, &FrozenPicker::pickedForCopy, this, &ColorPicker::pickedForCopy);
        connect(m_frozenPicker, &FrozenPicker::cancelled, this, &ColorPicker::cancelled);
        connect(m_frozenPicker, &FrozenPicker::unavailable, this, &ColorPicker::startPortalPicker);
        connect(m_frozenPicker, &FrozenPicker::sideChanged, this, &ColorPicker::onSideChanged);
        connect(m_frozenPicker, &FrozenPicker::aimRested, this, &ColorPicker::aimRested);
    }
    m_frozenPicker->start(codeStyle, std::move(templateText), m_side, std::move(reference));
}

void ColorPicker::startPortalPicker()
{
    if (!m_portalPicker) {
        m_portalPicker = new PortalPicker(QDBusConnection::sessionBus(), this);
        connect(m_portalPicker, &PortalPicker::picked, this, &ColorPicker::picked);
        connect(m_portalPicker, &PortalPicker::cancelled, this, &ColorPicker::cancelled);
        connect(m_portalPicker, &PortalPicker::unavailable, this, &ColorPicker::unavailable);
    }
    m_portalPicker->start();
}
