#include "app/OptionTemplate.h"

#include "dialogkit/DialogTemplate.h"
#include "res/Resource.h"

#include <QCoreApplication>
#include <QWidget>

#include <iterator>

namespace {

// The page size's label higher where the language's glyphs need it.
constexpr TemplatePlace kPlaces[] = {
    {"de", "LabelPageSize", 13, 65, 87, 12},
    {"fr", "LabelPageSize", 13, 65, 87, 12},
    {"es", "LabelPageSize", 13, 65, 87, 12},
    {"zh_CN", "LabelPageSize", 13, 65, 87, 12},
};

const char kReferenceGroup[] = QT_TRANSLATE_NOOP("COptionDlg", "Reference colours");
const char kNoReferenceFile[] = QT_TRANSLATE_NOOP("COptionDlg", "None");

} // namespace

const DialogTemplate kOptionTemplate{"IDD_OPTION",
                                     QT_TRANSLATE_NOOP("COptionDlg", "Huemix ｵﾌﾟｼｮﾝ"),
                                     162,
                                     218,
                                     Qt::Dialog,
                                     nullptr,
                                     0,
                                     kPlaces,
                                     static_cast<int>(std::size(kPlaces))};

void createOptionControls(QWidget* dialog)
{
    using K = ControlKind;
    // One row a control, as the template lists them; the texts are COptionDlg's.
    // clang-format off
    createControls(dialog, {
        {IDC_OPT_COLORSAVE, "IDC_OPT_COLORSAVE", K::CheckBox, QT_TRANSLATE_NOOP("COptionDlg", "起動時に前回の色を復帰"), 13, 13, 87, 9, kTabStop},
        {IDC_OPT_CODESTYLE, "IDC_OPT_CODESTYLE", K::CheckBox, QT_TRANSLATE_NOOP("COptionDlg", "色コードを大文字で表示"), 13, 26, 85, 9, kTabStop},
        {IDC_STATIC, "LabelPageSize", K::Label, QT_TRANSLATE_NOOP("COptionDlg", "ｽﾗｲﾀﾞのﾍﾟｰｼﾞｻｲｽﾞ(1～255) :"), 13, 66, 87, 8, kNoStyle},
        {IDC_OPT_PAGESIZE, "IDC_OPT_PAGESIZE", K::Edit, "", 101, 64, 20, 12, kTabStop},
        {IDC_STATIC, "BasicGroup", K::GroupBox, QT_TRANSLATE_NOOP("COptionDlg", "基本"), 7, 2, 148, 80, kNoStyle},
        {IDC_OPT_PALETTECLICK, "IDC_OPT_PALETTECLICK", K::CheckBox, QT_TRANSLATE_NOOP("COptionDlg", "ﾊﾟﾚｯﾄ操作はﾀﾞﾌﾞﾙｸﾘｯｸで"), 14, 100, 106, 10, kTabStop},
        {IDC_OPT_BUTTONCHANGE, "IDC_OPT_BUTTONCHANGE", K::CheckBox, QT_TRANSLATE_NOOP("COptionDlg", "ﾊﾟﾚｯﾄ操作時ﾏｳｽﾎﾞﾀﾝの左右を逆転"), 14, 112, 118, 10, kTabStop},
        {IDC_OPT_COLORMAKERLOAD, "IDC_OPT_COLORMAKERLOAD", K::CheckBox, QT_TRANSLATE_NOOP("COptionDlg", "ﾊﾟﾚｯﾄのﾛｰﾄﾞ時にﾌﾟﾚﾋﾞｭｰ色も復帰"), 14, 124, 118, 10, kTabStop},
        {IDC_STATIC, "PaletteGroup", K::GroupBox, QT_TRANSLATE_NOOP("COptionDlg", "パレット"), 7, 88, 148, 54, kNoStyle},
        {IDC_OPT_TITLECHANGE, "IDC_OPT_TITLECHANGE", K::CheckBox, QT_TRANSLATE_NOOP("COptionDlg", "ﾀｲﾄﾙﾊﾞｰにｺﾋﾟｰ文字列を表示"), 13, 51, 105, 10, kTabStop},
        {IDC_STATIC, "ReferenceGroup", K::GroupBox, kReferenceGroup, 7, 146, 148, 46, kNoStyle},
        {IDC_OPT_REFERENCEFILE, "IDC_OPT_REFERENCEFILE", K::ReadOnlyEdit, "", 14, 158, 134, 12, kTabStop},
        {IDC_OPT_REFERENCECHOOSE, "IDC_OPT_REFERENCECHOOSE", K::PushButton, QT_TRANSLATE_NOOP("COptionDlg", "Choose…"), 14, 174, 64, 12, kTabStop},
        {IDC_OPT_REFERENCECLEAR, "IDC_OPT_REFERENCECLEAR", K::PushButton, QT_TRANSLATE_NOOP("COptionDlg", "Clear"), 84, 174, 64, 12, kTabStop},
        {IDOK, "IDOK", K::PushButton, QT_TRANSLATE_NOOP("COptionDlg", "OK"), 7, 199, 70, 12, kTabStop | kDefaultButton},
        {IDCANCEL, "IDCANCEL", K::PushButton, QT_TRANSLATE_NOOP("COptionDlg", "ｷｬﾝｾﾙ"), 85, 199, 70, 12, kTabStop},
        {IDC_OPT_DRAGMODE, "IDC_OPT_DRAGMODE", K::CheckBox, QT_TRANSLATE_NOOP("COptionDlg", "ﾀｲﾄﾙﾊﾞｰ以外をﾄﾞﾗｯｸﾞしてもｳｨﾝﾄﾞｳ移動可"), 13, 38, 135, 10, kTabStop},
    });
    // clang-format on
}

QString referenceGroupTitle() { return QCoreApplication::translate("COptionDlg", kReferenceGroup); }

QString noReferenceFileText() { return QCoreApplication::translate("COptionDlg", kNoReferenceFile); }
