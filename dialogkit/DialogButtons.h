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

// A radio button is a tab stop only when its template says so: Qt makes the
// checked button of an exclusive group one when it is clicked, so a clicked
// radio button joined the Tab cycle.
class DialogRadioButton final : public QRadioButton {
    Q_OBJECT
public:
    DialogRadioButton(const QString& text, QWidget* parent);

    // The template's focus policy, kept whatever a click does.
    void setTemplateFocusPolicy(Qt::FocusPolicy policy);

protected:
    bool hitButton(const QPoint& pos) const override;

private:
    Qt::FocusPolicy m_policy = Qt::ClickFocus;
};
