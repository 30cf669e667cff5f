#include "app/MainDialogTemplate.h"

#include "app/MainWindowConstants.h"
#include "dialogkit/DialogTemplate.h"
#include "res/Resource.h"

#include <QWidget>

#include <iterator>

namespace {

// Where a language's words need more room: the Save and Load buttons at 228
// (right of the trackbars), the column of Copy to Exit at 250, the channel
// labels at 69 (left of the value fields).
constexpr TemplateColumn kColumns[] = {
    {"de", 228, 9}, {"de", 250, 2}, {"fr", 228, 12}, {"fr", 69, 9}, {"es", 228, 4}, {"es", 69, 3},
};

// Channel labels, and Save and Load, a little higher where the language's
// glyphs need it (Save and Load still within the palette's frame).
constexpr TemplatePlace kPlaces[] = {
    {"fr", "LabelRed", 58, 15, 12, 12},     {"es", "LabelRed", 58, 15, 12, 12},
    {"zh_CN", "LabelRed", 58, 15, 12, 12},  {"zh_CN", "LabelGreen", 58, 30, 18, 12},
    {"zh_CN", "LabelBlue", 58, 45, 14, 12}, {"de", "IDC_SAVE", 204, 60, 25, 11},
    {"de", "IDC_LOAD", 204, 72, 25, 11},    {"fr", "IDC_SAVE", 204, 60, 25, 11},
    {"fr", "IDC_LOAD", 204, 72, 25, 11},    {"es", "IDC_SAVE", 204, 60, 25, 11},
    {"es", "IDC_LOAD", 204, 72, 25, 11},    {"zh_CN", "IDC_SAVE", 204, 60, 25, 11},
    {"zh_CN", "IDC_LOAD", 204, 72, 25, 11},
};

} // namespace

const DialogTemplate kMixerTemplate{"IDD_MIXER",
                                    texts::kCaption,
                                    275,
                                    185,
                                    Qt::Window | Qt::WindowMinimizeButtonHint,
                                    kColumns,
                                    static_cast<int>(std::size(kColumns)),
                                    kPlaces,
                                    static_cast<int>(std::size(kPlaces))};

void createMixerControls(QWidget* dialog)
{
    using K = ControlKind;
    // One row a control, as the template lists them; the texts are CMixerDlg's.
    // clang-format off
    createControls(dialog, {
        {IDC_STATIC, "PreviewFrame", K::WhiteFrame, "", 7, 7, 40, 40, kNoStyle},
        {IDC_EDIT_CODE, "IDC_EDIT_CODE", K::ReadOnlyEdit, "", 7, 53, 40, 12, kNoStyle},
        {IDC_STATIC, "LabelRed", K::Label, QT_TRANSLATE_NOOP("CMixerDlg", "Red"), 58, 16, 12, 8, kNoStyle},
        {IDC_STATIC, "LabelGreen", K::Label, QT_TRANSLATE_NOOP("CMixerDlg", "Green"), 58, 31, 18, 8, kNoStyle},
        {IDC_STATIC, "LabelBlue", K::Label, QT_TRANSLATE_NOOP("CMixerDlg", "Blue"), 58, 46, 14, 8, kNoStyle},
        {IDC_EDIT_RED, "IDC_EDIT_RED", K::ReadOnlyEdit, "", 81, 13, 22, 12, kNoStyle},
        {IDC_EDIT_GREEN, "IDC_EDIT_GREEN", K::ReadOnlyEdit, "", 81, 29, 22, 12, kNoStyle},
        {IDC_EDIT_BLUE, "IDC_EDIT_BLUE", K::ReadOnlyEdit, "", 81, 45, 22, 12, kNoStyle},
        {IDC_SLIDER_RED, "IDC_SLIDER_RED", K::Trackbar, "", 107, 12, 120, 14, kTabStop},
        {IDC_SLIDER_GREEN, "IDC_SLIDER_GREEN", K::Trackbar, "", 107, 28, 120, 14, kTabStop},
        {IDC_SLIDER_BLUE, "IDC_SLIDER_BLUE", K::Trackbar, "", 107, 44, 120, 14, kTabStop},
        {IDC_STATIC, "MixerGroup", K::GroupBox, "", 52, 3, 180, 81, kNoStyle},
        {IDC_STATIC, "PaletteGroup", K::GroupBox, "", 52, 57, 180, 27, kNoStyle},
        {IDC_SAVE, "IDC_SAVE", K::PushButton, QT_TRANSLATE_NOOP("CMixerDlg", "Save"), 204, 63, 25, 9, kNoStyle},
        {IDC_LOAD, "IDC_LOAD", K::PushButton, QT_TRANSLATE_NOOP("CMixerDlg", "Load"), 204, 73, 25, 9, kNoStyle},
        {IDC_COPY, "IDC_COPY", K::PushButton, QT_TRANSLATE_NOOP("CMixerDlg", "&Copy"), 238, 7, 30, 13, kNoStyle},
        {IDC_OPTION, "IDC_OPTION", K::PushButton, QT_TRANSLATE_NOOP("CMixerDlg", "&Option"), 238, 23, 30, 13, kNoStyle},
        {IDC_HELPBUTTON, "IDC_HELPBUTTON", K::PushButton, QT_TRANSLATE_NOOP("CMixerDlg", "&Help"), 238, 39, 30, 13, kNoStyle},
        {IDC_ABOUT, "IDC_ABOUT", K::PushButton, QT_TRANSLATE_NOOP("CMixerDlg", "&About"), 238, 55, 30, 13, kNoStyle},
        {IDOK, "IDOK", K::PushButton, QT_TRANSLATE_NOOP("CMixerDlg", "&Exit"), 238, 71, 30, 13, kNoStyle},
        {IDC_SELECT1, "IDC_SELECT1", K::RadioButton, "1", 12, 111, 16, 8, kGroupStart},
        {IDC_SELECT2, "IDC_SELECT2", K::RadioButton, "2", 12, 123, 17, 8, kNoStyle},
        {IDC_SELECT3, "IDC_SELECT3", K::RadioButton, "3", 12, 135, 16, 8, kNoStyle},
        {IDC_SELECT4, "IDC_SELECT4", K::RadioButton, "4", 12, 147, 16, 8, kNoStyle},
        {IDC_SELECT5, "IDC_SELECT5", K::RadioButton, "5", 12, 159, 16, 8, kNoStyle},
        {IDC_COPYFORMAT1, "IDC_COPYFORMAT1", K::Edit, "", 30, 109, 230, 12, kTabStop},
        {IDC_COPYFORMAT2, "IDC_COPYFORMAT2", K::Edit, "", 30, 121, 230, 12, kTabStop},
        {IDC_COPYFORMAT3, "IDC_COPYFORMAT3", K::Edit, "", 30, 133, 230, 12, kTabStop},
        {IDC_COPYFORMAT4, "IDC_COPYFORMAT4", K::Edit, "", 30, 145, 230, 12, kTabStop},
        {IDC_COPYFORMAT5, "IDC_COPYFORMAT5", K::Edit, "", 30, 157, 230, 12, kTabStop},
        {IDC_STATIC, "CopyStringGroup", K::GroupBox, QT_TRANSLATE_NOOP("CMixerDlg", "ｺﾋﾟｰ文字列"), 7, 95, 261, 83, kNoStyle},
        {IDC_COPYSTR, "IDC_COPYSTR", K::PushButton, QT_TRANSLATE_NOOP("CMixerDlg", "CopyStr >"), 7, 70, 40, 13, kTabStop},
    });
    // clang-format on
}
