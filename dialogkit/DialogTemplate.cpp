/*
 * Turns a table of control descriptions into child widgets of a dialog, scaled from dialog units
 * to pixels, and finds them again by number. What it must remember is kept in dynamic properties
 * of the dialog and its controls, so the functions work on a plain QWidget. The order of calls
 * matters: useTemplateColumns stores the adjustments for the shown translation and the dialog gets
 * its font, then createControls places and measures with both. The lookups by number, and the
 * label and text setters built on them, find a control only once createControls has returned.
 */
#include "dialogkit/DialogTemplate.h"

#include "dialogkit/ControlAccessible.h"
#include "dialogkit/DialogButtons.h"
#include "dialogkit/FrameControl.h"
#include "dialogkit/MnemonicFocus.h"
#include "dialogkit/MultiLineEdit.h"
#include "dialogkit/StaticEdgeEdit.h"
#include "dialogkit/TrackbarControl.h"
#include "language/Translations.h"
#include "language/UiLanguage.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {

// The id is set on each created control and the group on radio buttons; the other three properties
// belong to the dialog.
constexpr const char* kIdProperty = "controlId";
constexpr const char* kGroupProperty = "radioGroupId";
constexpr const char* kIndexProperty = "controlIndex";
constexpr const char* kColumnsProperty = "templateColumns"; // QList<QPoint>: at, by
constexpr const char* kPlacesProperty = "templatePlaces";   // QVariantMap: name to QRect
// How far a label's text may be condensed to fit its box, in percent.
constexpr int kNarrowestStretch = 80;

// The dialog's controls by identifier, the first of each id: looked up on
// every colour change, so one hash instead of a scan of all children.
using ControlIndex = QHash<int, QPointer<QWidget>>;

// Rounds half away from zero, as dialog-unit mapping does.
int mulDiv(int value, int numerator, int denominator)
{
    // Adding half the divisor before the division does the rounding: 2 units at 7/4 are 3.5
    // pixels, and (28 + 4) / 8 gives 4.
    return (2 * value * numerator + denominator) / (2 * denominator);
}

// A control that fills its own background: a changed value repaints the
// control alone, not the dialog and the frames beneath it.
template <typename T> T* opaque(T* control)
{
    control->setBackgroundRole(QPalette::Window);
    control->setAutoFillBackground(true);
    return control;
}

// createControls uses the result at once, so each ControlKind needs a case here. The edits, the
// trackbar, the white frame and the etched line ignore the template's text.
QWidget* makeWidget(QWidget* dialog, const ControlTemplate& control)
{
    const QString text = templateText(dialog, control.text);
    switch (control.kind) {
    case ControlKind::WhiteFrame:
        return new FrameControl(FrameControl::White, QString(), dialog);
    case ControlKind::GroupBox:
        return new FrameControl(FrameControl::Group, text, dialog);
    case ControlKind::EtchedLine:
        return new FrameControl(FrameControl::EtchedLine, QString(), dialog);
    case ControlKind::Label:
    case ControlKind::Icon: {
        auto* label = new QLabel(text, dialog);
        // The top alignment is provisional: createControls centres the line vertically when the
        // box is high enough for it.
        if (control.style & kCentreText)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        return label;
    }
    case ControlKind::ReadOnlyEdit: {
        return opaque(new StaticEdgeEdit(dialog));
    }
    case ControlKind::Edit: {
        auto* edit = opaque(new QLineEdit(dialog));
        guardControlAccessibility(edit);
        edit->setMaxLength(kEditTextLimit);
        return edit;
    }
    case ControlKind::Trackbar: {
        auto* slider = opaque(new TrackbarControl(dialog));
        guardControlAccessibility(slider);
        slider->setTickPosition(QSlider::NoTicks);
        return slider;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, dialog);
        // In a QDialog a push button is auto-default from the start and would take over the
        // default mark on getting the focus; switched off, the mark stays with the template's
        // kDefaultButton.
        button->setAutoDefault(false);
        button->setDefault((control.style & kDefaultButton) != 0);
        new MnemonicFocus(button);
        return button;
    }
    case ControlKind::RadioButton:
        return new DialogRadioButton(text, dialog);
    case ControlKind::CheckBox:
        return new DialogCheckBox(text, dialog);
    case ControlKind::ReadOnlyMultiLineEdit: {
        auto* edit = new MultiLineEdit(dialog);
        edit->setReadOnly(true);
        // Read-only keeps the caret and the keyboard selection.
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return edit;
    }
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

// Our fonts run a little wider than the template's: a label keeps its box
// and its text is condensed until it fits, rather than clipped.
void fitTextToBox(QLabel* label)
{
    // Without this reset, a label condensed for a long text would be measured in that narrow font
    // and stay condensed for a shorter one.
    label->setFont(QFont()); // the dialog's font again
    const QString text = label->text();
    const int room = label->contentsRect().width();
    QFont font = label->font();
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (text.isEmpty() || wide <= room)
        return;
    // The first guess is proportional: 90 pixels of room for a text 100 wide starts at 90 percent.
    // Glyph widths need not scale exactly, so it goes down one percent at a time until the text
    // fits. At 80 percent it stops whether the text fits or not.
    for (int stretch = std::max(kNarrowestStretch, 100 * room / wide);; --stretch) {
        font.setStretch(stretch);
        if (stretch <= kNarrowestStretch || QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    label->setFont(font);
}

// The control's rectangle in dialog units with the columns inserted, each
// placed by the original template's coordinates.
QRect withColumns(const QWidget* dialog, const ControlTemplate& control)
{
    // A control without a name cannot be placed by a translation and keeps the template's
    // rectangle.
    const QVariant place =
        control.name ? dialog->property(kPlacesProperty).toMap().value(QString::fromLatin1(control.name)) : QVariant();
    const QRect original = place.isValid() ? place.toRect() : QRect(control.x, control.y, control.cx, control.cy);
    int x = original.x();
    int cx = original.width();
    const QList<QPoint> columns = dialog->property(kColumnsProperty).value<QList<QPoint>>();
    for (const QPoint& column : columns) {
        // Comparing with the original edges keeps the result independent of the columns' order.
        // For a control at 10, 50 wide, a column at 10 by 5 moves it to 15, one at 40 by 8 widens
        // it to 58, and one at 60, its right edge, changes nothing.
        if (column.x() <= original.x())
            x += column.y();
        else if (column.x() < original.x() + original.width())
            cx += column.y();
    }
    return QRect(x, original.y(), cx, original.height());
}

} // namespace

int useTemplateColumns(QWidget* dialog, const DialogTemplate& dialogTemplate)
{
    const QString shown = huemix::installedTranslation();
    QList<QPoint> columns;
    int wider = 0;
    for (int i = 0; i < dialogTemplate.columnCount; ++i) {
        const TemplateColumn& column = dialogTemplate.columns[i];
        if (shown == QLatin1String(column.translation)) {
            columns << QPoint(column.at, column.by);
            wider += column.by;
        }
    }
    // Stored even when empty, so that a repeated call leaves no columns of an earlier translation
    // behind.
    dialog->setProperty(kColumnsProperty, QVariant::fromValue(columns));
    QVariantMap places;
    for (int i = 0; i < dialogTemplate.placeCount; ++i) {
        const TemplatePlace& place = dialogTemplate.places[i];
        if (shown == QLatin1String(place.translation))
            places.insert(QString::fromLatin1(place.name), QRect(place.x, place.y, place.cx, place.cy));
    }
    dialog->setProperty(kPlacesProperty, places);
    return wider;
}

int templateColumnsWidth(const QWidget* dialog)
{
    int wider = 0;
    for (const QPoint& column : dialog->property(kColumnsProperty).value<QList<QPoint>>())
        wider += column.y();
    // The units are summed before the one rounding: two columns of 7 give 14 units and 25 pixels,
    // not 12 + 12.
    return dialogUnitsToPixels(0, 0, wider, 0).width();
}

QString templateText(const QWidget* dialog, const char* text)
{
    if (!*text)
        return QString();
    // The context is the class the meta-object reports: a subclass without Q_OBJECT would look its
    // texts up under its base's name, and during a constructor it is the class being constructed.
    return QCoreApplication::translate(dialog->metaObject()->className(), text);
}

QRect dialogUnitsToPixels(int x, int y, int cx, int cy)
{
    // Position and size are rounded separately: a control at 3, 3 wide, starts at pixel 5 and is 5
    // wide, while a neighbour at 6 starts at 11.
    return QRect(mulDiv(x, 7, 4), mulDiv(y, 12, 8), mulDiv(cx, 7, 4), mulDiv(cy, 12, 8));
}

QFont dialogFont()
{
    QStringList families = {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                            QStringLiteral("Noto Sans CJK JP")};
    // A Japanese face draws shared characters in Japanese forms and lacks
    // many simplified ones: Chinese gets a face of its own first.
    if (huemix::installedTranslation() == QLatin1String(huemix::translation::kSimplifiedChinese))
        families.prepend(QStringLiteral("Noto Sans CJK SC"));
    QFont font;
    font.setFamilies(families);
    // A size in pixels does not follow the screen's resolution, which keeps the text in step with
    // the fixed unit-to-pixel ratio.
    font.setPixelSize(12);
    return font;
}

void createControls(QWidget* dialog, std::initializer_list<ControlTemplate> controls)
{
    int groupId = IDC_STATIC;
    // Taking up the stored index lets a further call add to the controls of an earlier one; this
    // is a copy, so it has to be written back at the end.
    ControlIndex index = dialog->property(kIndexProperty).value<ControlIndex>();
    for (const ControlTemplate& control : controls) {
        QWidget* widget = makeWidget(dialog, control);
        if (control.name)
            widget->setObjectName(QString::fromLatin1(control.name));
        widget->setProperty(kIdProperty, control.id);
        // With a duplicate id the first control stays the one found; static controls share one id
        // and are not indexed.
        if (control.id != IDC_STATIC && !index.contains(control.id))
            index.insert(control.id, widget);
        const QRect units = withColumns(dialog, control);
        // The geometry has to be set before the label is fitted, since the fitting measures the
        // label's box.
        widget->setGeometry(dialogUnitsToPixels(units.x(), units.y(), units.width(), units.height()));
        if (control.kind == ControlKind::Label) {
            auto* label = static_cast<QLabel*>(widget);
            fitTextToBox(label);
            // A translation's higher box holds the whole line: its glyphs in the middle.
            if (label->height() >= label->fontMetrics().height())
                label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        }
        // A radio button reapplies its stored policy on every toggle, so a plain setFocusPolicy
        // would be lost at the first click.
        if (auto* radio = qobject_cast<DialogRadioButton*>(widget))
            radio->setTemplateFocusPolicy(focusPolicyFor(control));
        else
            widget->setFocusPolicy(focusPolicyFor(control));
        if (control.kind == ControlKind::RadioButton) {
            // The first radio button opens a group even without kGroupStart. Buttons 10 (start),
            // 11, 12 (start) and 13 get the groups 10, 10, 12 and 12; controls of other kinds in
            // between do not end a group.
            if ((control.style & kGroupStart) || groupId == IDC_STATIC)
                groupId = control.id;
            widget->setProperty(kGroupProperty, groupId);
        }
    }
    dialog->setProperty(kIndexProperty, QVariant::fromValue(index));
}

QWidget* GetDlgItem(const QWidget* dialog, int id)
{
    if (!dialog || id == IDC_STATIC)
        return nullptr;
    // An unknown id and a control deleted since both give null, the latter because the index holds
    // QPointers.
    return dialog->property(kIndexProperty).value<ControlIndex>().value(id).data();
}

QWidget* ControlAt(const QWidget* dialog, QPoint point)
{
    // Frames are transparent for the mouse already; labels ignore presses.
    QWidget* child = dialog->childAt(point);
    // childAt returns the innermost widget, such as the viewport of a scrolling control; the climb
    // ends at the dialog's direct child.
    while (child && child->parentWidget() != dialog)
        child = child->parentWidget();
    return qobject_cast<QLabel*>(child) ? nullptr : child;
}

void SetLabelFor(const QWidget* dialog, const char* labelName, int controlId)
{
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(labelName), Qt::FindDirectChildrenOnly);
    // If the id is not found, the label loses any buddy it had.
    if (label)
        label->setBuddy(GetDlgItem(dialog, controlId));
}

void SetDlgItemText(const QWidget* dialog, int id, const QString& text)
{
    QWidget* control = GetDlgItem(dialog, id);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        // The new text may need another stretch, or none.
        fitTextToBox(label);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

QList<QRadioButton*> radioGroup(const QWidget* dialog, int firstId)
{
    QList<QRadioButton*> group;
    const QList<QRadioButton*> radios = dialog->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* radio : radios) {
        // Only the id of the group's first button matches; that of a later member gives an empty
        // list.
        if (radio->property(kGroupProperty).toInt() == firstId)
            group.append(radio);
    }
    return group;
}

int checkedInRadioGroup(const QWidget* dialog, int firstId)
{
    const QList<QRadioButton*> group = radioGroup(dialog, firstId);
    // Stays -1 for an empty group too; with the third button checked the result is 2.
    int checked = -1;
    for (int i = 0; i < group.size(); ++i) {
        if (group[i]->isChecked())
            checked = i;
    }
    return checked;
}
