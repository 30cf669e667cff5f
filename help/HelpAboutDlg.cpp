#include "help/HelpAboutDlg.h"

#include "dialogkit/DialogTemplate.h"

#include <iterator>

namespace {

// The version line's words at their whole width, in the middle.
constexpr TemplateColumn kColumns[] = {{"de", 40, 6}, {"fr", 40, 5}, {"es", 40, 5}};

constexpr DialogTemplate kTemplate{"IDD_HELPABOUT",
                                   QT_TRANSLATE_NOOP("CHelpAboutDlg", "About Readpane"),
                                   85,
                                   66,
                                   Qt::Dialog,
                                   kColumns,
                                   static_cast<int>(std::size(kColumns))};

} // namespace

CHelpAboutDlg::CHelpAboutDlg(QWidget* pParent) : CDialog(pParent)
{
    InitTemplate(kTemplate);
    using K = ControlKind;
    // One row a control, as the template lists them.
    // clang-format off
    createControls(this, {
        {IDOK, "IDOK", K::PushButton, QT_TRANSLATE_NOOP("CHelpAboutDlg", "OK"), 7, 47, 71, 12, kTabStop | kDefaultButton},
        {IDC_STATIC, "VersionLine", K::Label, QT_TRANSLATE_NOOP("CHelpAboutDlg", "Readpane Version1.00"), 7, 7, 70, 8, kGroupStart | kCentreText},
        {IDC_STATIC, "CreditsLine", K::Label, QT_TRANSLATE_NOOP("CHelpAboutDlg", "(C) 2026 Huemix"), 7, 19, 70, 8, kGroupStart | kCentreText},
        {IDC_STATIC, "MailLine", K::Label, "-", 7, 32, 71, 8, kGroupStart | kCentreText},
    });
    // clang-format on
}

CHelpAboutDlg::~CHelpAboutDlg() = default;
