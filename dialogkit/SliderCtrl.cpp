/*
 * Forwards to a slider it does not own; until Attach gives it one, GetPos returns 0 and the
 * setters do nothing.
 */
#include "dialogkit/SliderCtrl.h"

#include <QSignalBlocker>
#include <QSlider>

void CSliderCtrl::Attach(QSlider* slider) { m_slider = slider; }

QSlider* CSliderCtrl::slider() const { return m_slider; }

int CSliderCtrl::GetPos() const { return m_slider ? m_slider->value() : 0; }

void CSliderCtrl::SetPos(int pos)
{
    if (!m_slider)
        return;
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(pos);
}

void CSliderCtrl::SetPageSize(int size)
{
    if (m_slider)
        m_slider->setPageStep(size);
}

void CSliderCtrl::SetRangeMax(int max, bool redraw)
{
    if (!m_slider)
        return;
    // A maximum below the position moves the position too: at 200, a maximum of 100 would
    // otherwise announce 100.
    const QSignalBlocker quiet(m_slider);
    m_slider->setMaximum(max);
    if (redraw)
        m_slider->update();
}
