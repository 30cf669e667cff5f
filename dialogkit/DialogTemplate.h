#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

#include <initializer_list>

class QFont;
class QRadioButton;

// What an edit takes, as an edit control does by default: so that no
// template the program writes is more than its settings file reads.
inline constexpr int kEditTextLimit = 32767;

enum class ControlKind {
    WhiteFrame,
    GroupBox,
    EtchedLine,
    Label,
    Icon,
    ReadOnlyEdit,
    Edit,
    Trackbar,
    PushButton,
    RadioButton,
    CheckBox,
    ReadOnlyMultiLineEdit,
};

enum ControlStyle : unsigned {
    kNoStyle = 0,
    kTabStop = 1u << 0,
    kGroupStart = 1u << 1,
    kDefaultButton = 1u << 2,
    kCentreText = 1u << 3, // a label's text centred in its box
};

// A translation's own template, where its texts need more room than the
// original gives them: a column `by` dialog units wide inserted at x = `at`.
// Controls right of it move right, controls across it and the dialog widen.
struct TemplateColumn {
    const char* translation; // as installedTranslation() names it
    int at, by;
};

// A control that a translation's template places otherwise, in dialog units
// of the original (the columns move it as they move the others): a label
// higher, so that its glyphs fit.
struct TemplatePlace {
    const char* translation;
    const char* name; // the control's object name
    int x, y, cx, cy;
};

// A dialog template's window: its object name, caption (UTF-8) and client
// size in dialog units. The frame is the window type with any buttons beyond
// the close box; a frame with a maximize button can be resized, every other
// keeps the template's size. The columns are those of every translation.
struct DialogTemplate {
    const char* name;
    const char* caption;
    int cx, cy;
    Qt::WindowFlags frame = Qt::Dialog;
    const TemplateColumn* columns = nullptr;
    int columnCount = 0;
    const TemplatePlace* places = nullptr;
    int placeCount = 0;
};

// One control of a dialog template, placed in dialog units.
struct ControlTemplate {
    int id;
    const char* name; // object name, so tests and code can find it
    ControlKind kind;
    // UTF-8, translated in the context of the dialog's class: marked with
    // QT_TRANSLATE_NOOP("CMyDlg", "text") where it is a text to translate.
    const char* text;
    int x, y, cx, cy;
    unsigned style;
};

constexpr int IDC_STATIC = -1;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// A template's text (a caption, a control's text) in the language shown:
// translated in the context of its dialog's class, as Qt's own forms are; an
// empty text asks for no translation.
QString templateText(const QWidget* dialog, const char* text);

// Dialog units of the template's font: 1.75 px across, 1.5 px down.
QRect dialogUnitsToPixels(int x, int y, int cx, int cy);

// The template's 9-point face: a 12-pixel Japanese-capable font, a Chinese one
// first under the Chinese translation.
QFont dialogFont();

// Keeps the template's columns and places of the translation shown for the
// dialog's controls; returns how many dialog units they widen it by.
int useTemplateColumns(QWidget* dialog, const DialogTemplate& dialogTemplate);
// That widening in pixels, for a window sized in pixels.
int templateColumnsWidth(const QWidget* dialog);

// Creates the controls as children of the dialog, in template order, which
// is also the tab order; placed by the translation's columns.
void createControls(QWidget* dialog, std::initializer_list<ControlTemplate> controls);

// The dialog's control with that identifier, or none.
QWidget* GetDlgItem(const QWidget* dialog, int id);

// The dialog's control under a point that takes the mouse itself; none where
// a press reaches the dialog: its bare area, a label, a frame.
QWidget* ControlAt(const QWidget* dialog, QPoint point);

// The label names the control for screen readers, by its text as it shows.
void SetLabelFor(const QWidget* dialog, const char* labelName, int controlId);

// Sets the text of a button, label or edit of the dialog.
void SetDlgItemText(const QWidget* dialog, int id, const QString& text);

template <typename T> T* GetDlgItemAs(const QWidget* dialog, int id)
{
    return qobject_cast<T*>(GetDlgItem(dialog, id));
}

// The radio buttons of the group that starts with firstId, in template order.
QList<QRadioButton*> radioGroup(const QWidget* dialog, int firstId);
// Which of that group is checked, from 0; -1 when none is.
int checkedInRadioGroup(const QWidget* dialog, int firstId);
