#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A dialog's check box and radio button answer a click anywhere in their
// rectangle; Qt's own answer only on the box and the text.
class DialogCheckBox final : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override;
};

class DialogRadioButton final : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
};
