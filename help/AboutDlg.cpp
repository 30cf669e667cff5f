#include "help/AboutDlg.h"

#include "dialogkit/AppIcon.h"
#include "dialogkit/DialogTemplate.h"
#include "res/Version.h"

#include <QLabel>

#include <iterator>

namespace {

// The lines higher where the language's glyphs need it.
constexpr TemplatePlace kPlaces[] = {
    {"de", "CreditsLine", 29, 17, 106, 12},    {"fr", "CreditsLine", 29, 17, 106, 12},
    {"es", "CreditsLine", 29, 17, 106, 12},    {"zh_CN", "VersionLine", 29, 4, 102, 12},
    {"zh_CN", "CreditsLine", 29, 16, 106, 12}, {"zh_CN", "WebLine", 11, 37, 118, 12},
    {"zh_CN", "MailLine", 11, 49, 80, 12},
};

constexpr DialogTemplate kTemplate{"IDD_ABOUTBOX",
                                   QT_TRANSLATE_NOOP("CAboutDlg", "About Huemix"),
                                   147,
                                   70,
                                   Qt::Dialog,
                                   nullptr,
                                   0,
                                   kPlaces,
                                   static_cast<int>(std::size(kPlaces))};
// %1: the version, which the build gives, so that no translation carries it.
constexpr char kVersionLine[] = QT_TRANSLATE_NOOP("CAboutDlg", "Huemix version%1");

} // namespace

CAboutDlg::CAboutDlg() : CDialog(nullptr)
{
    InitTemplate(kTemplate);
    using K = ControlKind;
    // One row a control, as the template lists them.
    // clang-format off
    createControls(this, {
        {IDC_STATIC, "AppIcon", K::Icon, "", 7, 6, 18, 20, kNoStyle},
        {IDOK, "IDOK", K::PushButton, QT_TRANSLATE_NOOP("CAboutDlg", "OK"), 100, 51, 40, 12, kGroupStart | kTabStop},
        {IDC_STATIC, "VersionLine", K::Label, "", 29, 6, 102, 8, kGroupStart},
        {IDC_STATIC, "CreditsLine", K::Label, QT_TRANSLATE_NOOP("CAboutDlg", "(C) 2026 the Huemix authors"), 29, 18, 106, 8, kGroupStart},
        {IDC_STATIC, "Rule", K::EtchedLine, "", 7, 32, 133, 1, kNoStyle},
        {IDC_STATIC, "WebLine", K::Label, QT_TRANSLATE_NOOP("CAboutDlg", "Web : -"), 11, 38, 118, 8, kGroupStart},
        {IDC_STATIC, "MailLine", K::Label, QT_TRANSLATE_NOOP("CAboutDlg", "mail : -"), 11, 50, 80, 8, kGroupStart},
    });
    // clang-format on
    findChild<QLabel*>(QStringLiteral("AppIcon"))->setPixmap(LoadAppIcon().pixmap(32, 32));
    findChild<QLabel*>(QStringLiteral("VersionLine"))->setText(tr(kVersionLine).arg(QLatin1String(HUEMIX_VERSION)));
}

CAboutDlg::~CAboutDlg() = default;
