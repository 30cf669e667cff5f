#pragma once

#include <QObject>

class QAbstractButton;

// Alt and a button's underlined letter work like a click on the button: the
// button takes the focus first, as a clicked one does, since handlers such as
// the close decision look at where the focus is. Qt's own mnemonic only
// clicks. Lives as long as its button.
class MnemonicFocus final : public QObject {
public:
    explicit MnemonicFocus(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_button;
};
