#include "dialogkit/MnemonicFocus.h"

#include <QAbstractButton>
#include <QEvent>

MnemonicFocus::MnemonicFocus(QAbstractButton* button) : QObject(button), m_button(button)
{
    button->installEventFilter(this);
}

bool MnemonicFocus::eventFilter(QObject* watched, QEvent* event)
{
    // The button then handles the shortcut itself and clicks.
    if (watched == m_button && event->type() == QEvent::Shortcut && m_button->isEnabled())
        m_button->setFocus(Qt::ShortcutFocusReason);
    return false;
}
