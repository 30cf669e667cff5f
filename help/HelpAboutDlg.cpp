#include "help/HelpAboutDlg.h"

#include "dialogkit/DialogTemplate.h"

#include <iterator>

namespace {

// The version line's words at their whole width, and the title whole in a
// window manager's title bar beside its icon and three buttons.
constexpr TemplateColumn kColumns[] = {{"de", 40, 38}, {"fr", 40, 64}, {"es", 40, 56}, {"zh_CN", 40, 45}};

// The two lines higher for their glyphs; Chinese ones higher still.
constexpr TemplatePlace kPlaces[] = {
    {"de", "VersionLine", 7, 5, 70, 12},    {"de", "CreditsLine", 7, 18, 70, 12},
    {"fr", "VersionLine", 7, 5, 70, 12},    {"fr", "CreditsLine", 7, 18, 70, 12},
    {"es", "VersionLine", 7, 5, 70, 12},    {"es", "CreditsLine", 7, 18, 70, 12},
    {"zh_CN", "VersionLine", 7, 3, 70, 12}, {"zh_CN", "CreditsLine", 7, 17, 70, 12},
};

constexpr DialogTemplate kTemplate{"IDD_HELPABOUT",
                                   QT_TRANSLATE_NOOP("CHelpAboutDlg", "About Readpane"),
                                   85,
                                   66,
                                   Qt::Dialog,
                                   kColumns,
                                   static_cast<int>(std::size(kColumns)),
                                   kPlaces,
                                   static_cast<int>(std::size(kPlaces))};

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
