#pragma once

#include <QPushButton>
#include <QTimer>

// A model line's Copy: after a copy it says "Copied" for a moment, on the
// button and to a screen reader (a change of its name, which readers speak
// for the focused control), then "Copy" again. Its size fits both texts, so
// nothing beside it moves.
class CopyButton final : public QPushButton {
    Q_OBJECT
public:
    CopyButton(const QString& objectName, QWidget* parent);

    // The name a screen reader says while the button does not say "Copied".
    void setCopyName(const QString& name);
    void showCopied();

private:
    void showCopy();

    QString m_copyName;
    QTimer m_copied;
};
