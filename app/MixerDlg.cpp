#include "app/MixerDlg.h"

#include "app/AppIcon.h"
#include "app/MixerConstants.h"
#include "app/MixerTemplate.h"
#include "app/Resource.h"
#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"
#include "platform/WindowGeometry.h"

#include <QLineEdit>
#include <QSlider>

CMixerDlg::CMixerDlg(QWidget* pParent)
    : CDialog(pParent), m_hIcon(appIcon()), m_surface(this, sizes::kSurface)
{
    // An application window of its own, with a minimize box and no maximize box.
    InitTemplate("IDD_MIXER", QString::fromLatin1(texts::kCaption), Qt::Window | Qt::WindowMinimizeButtonHint);
    setFixedSize(clientSizeForOuter(sizes::kExpandedWindow));
    createMixerControls(this);
    ConnectMessageMap();
}

CMixerDlg::~CMixerDlg() = default;

void CMixerDlg::DoDataExchange(CDataExchange& dx)
{
    m_sliderBlue.Attach(GetDlgItemAs<QSlider>(this, IDC_SLIDER_BLUE));
    m_sliderGreen.Attach(GetDlgItemAs<QSlider>(this, IDC_SLIDER_GREEN));
    m_sliderRed.Attach(GetDlgItemAs<QSlider>(this, IDC_SLIDER_RED));
    ExchangeColorTexts(dx);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_COPYFORMAT1), m_strCopyFormat1);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_COPYFORMAT2), m_strCopyFormat2);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_COPYFORMAT3), m_strCopyFormat3);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_COPYFORMAT4), m_strCopyFormat4);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_COPYFORMAT5), m_strCopyFormat5);
    DDX_Radio(dx, this, IDC_SELECT1, m_nStringSelect);
}

// The colour's own displays; a colour change writes only these, so text typed
// into a template edit or a radio button clicked is never thrown away.
void CMixerDlg::ExchangeColorTexts(CDataExchange& dx)
{
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_EDIT_BLUE), m_strBlue);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_EDIT_GREEN), m_strGreen);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_EDIT_RED), m_strRed);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_EDIT_CODE), m_strCode);
}

std::array<QString*, 5> CMixerDlg::CopyFormats()
{
    return {&m_strCopyFormat1, &m_strCopyFormat2, &m_strCopyFormat3, &m_strCopyFormat4, &m_strCopyFormat5};
}
