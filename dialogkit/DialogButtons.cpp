#include "dialogkit/DialogButtons.h"

bool DialogCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

DialogRadioButton::DialogRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    // Qt changes the policy while the click is handled, before it tells of it.
    connect(this, &QAbstractButton::toggled, this, [this] { setFocusPolicy(m_policy); });
}

void DialogRadioButton::setTemplateFocusPolicy(Qt::FocusPolicy policy)
{
    m_policy = policy;
    setFocusPolicy(policy);
}

bool DialogRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
