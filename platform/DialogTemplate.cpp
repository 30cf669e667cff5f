#include "platform/DialogTemplate.h"

#include "platform/FrameControl.h"
#include "platform/MnemonicFocus.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace {

constexpr const char* kIdProperty = "controlId";
constexpr const char* kGroupProperty = "radioGroupId";

// Rounds half away from zero, as dialog-unit mapping does.
int mulDiv(int value, int numerator, int denominator)
{
    return (2 * value * numerator + denominator) / (2 * denominator);
}

QWidget* makeWidget(QWidget* dialog, const ControlTemplate& control)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::WhiteFrame:
        return new FrameControl(FrameControl::White, QString(), dialog);
    case ControlKind::GroupBox:
        return new FrameControl(FrameControl::Group, text, dialog);
    case ControlKind::EtchedLine:
        return new FrameControl(FrameControl::EtchedLine, QString(), dialog);
    case ControlKind::Label:
    case ControlKind::Icon:
        return new QLabel(text, dialog);
    case ControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(dialog);
        edit->setReadOnly(true);
        return edit;
    }
    case ControlKind::Edit:
        return new QLineEdit(dialog);
    case ControlKind::Trackbar: {
        auto* slider = new QSlider(Qt::Horizontal, dialog);
        slider->setTickPosition(QSlider::NoTicks);
        return slider;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, dialog);
        button->setAutoDefault(false);
        button->setDefault((control.style & kDefaultButton) != 0);
        new MnemonicFocus(button);
        return button;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(text, dialog);
    case ControlKind::CheckBox:
        return new QCheckBox(text, dialog);
    }
    return nullptr;
}

Qt::FocusPolicy focusPolicyFor(const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::WhiteFrame:
    case ControlKind::GroupBox:
    case ControlKind::EtchedLine:
    case ControlKind::Label:
    case ControlKind::Icon:
        return Qt::NoFocus;
    default:
        // A control that is no tab stop still takes the focus when clicked.
        return (control.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

} // namespace

QRect dialogUnitsToPixels(int x, int y, int cx, int cy)
{
    return QRect(mulDiv(x, 7, 4), mulDiv(y, 12, 8), mulDiv(cx, 7, 4), mulDiv(cy, 12, 8));
}

QFont dialogFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(12);
    return font;
}

void createControls(QWidget* dialog, std::initializer_list<ControlTemplate> controls)
{
    int groupId = IDC_STATIC;
    for (const ControlTemplate& control : controls) {
        QWidget* widget = makeWidget(dialog, control);
        if (control.name)
            widget->setObjectName(QString::fromLatin1(control.name));
        widget->setProperty(kIdProperty, control.id);
        QRect place = dialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
        // Our fonts run a little wider than the template's; a label never clips its text.
        if (control.kind == ControlKind::Label)
            place.setWidth(std::max(place.width(), widget->sizeHint().width()));
        widget->setGeometry(place);
        widget->setFocusPolicy(focusPolicyFor(control));
        if (control.kind == ControlKind::RadioButton) {
            if ((control.style & kGroupStart) || groupId == IDC_STATIC)
                groupId = control.id;
            widget->setProperty(kGroupProperty, groupId);
        }
    }
}

QWidget* GetDlgItem(const QWidget* dialog, int id)
{
    if (!dialog || id == IDC_STATIC)
        return nullptr;
    const QList<QWidget*> children = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        const QVariant value = child->property(kIdProperty);
        if (value.isValid() && value.toInt() == id)
            return child;
    }
    return nullptr;
}

void SetDlgItemText(const QWidget* dialog, int id, const QString& text)
{
    QWidget* control = GetDlgItem(dialog, id);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

QList<QRadioButton*> radioGroup(const QWidget* dialog, int firstId)
{
    QList<QRadioButton*> group;
    const QList<QRadioButton*> radios = dialog->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* radio : radios) {
        if (radio->property(kGroupProperty).toInt() == firstId)
            group.append(radio);
    }
    return group;
}
