#include "platform/ColorPicker.h"

#include "platform/ScreenPicker.h"

ColorPicker::ColorPicker(QWidget* owner) : QObject(owner), m_owner(owner) {}

void ColorPicker::start(int codeStyle)
{
    if (isPicking())
        return;
    if (!m_screenPicker) {
        m_screenPicker = new ScreenPicker(m_owner);
        connect(m_screenPicker, &ScreenPicker::picked, this, &ColorPicker::picked);
        connect(m_screenPicker, &ScreenPicker::cancelled, this, &ColorPicker::cancelled);
    }
    m_screenPicker->start(codeStyle);
}

bool ColorPicker::isPicking() const { return m_screenPicker && m_screenPicker->isPicking(); }
