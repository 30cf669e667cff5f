#include "app/OptionDlg.h"

#include "app/OptionResource.h"
#include "app/OptionTemplate.h"
#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"

#include <QCheckBox>
#include <QLineEdit>

COptionDlg::COptionDlg(QWidget* pParent) : CDialog(pParent)
{
    InitTemplate("IDD_OPTION", QString());
    createOptionControls(this);
}

COptionDlg::~COptionDlg() = default;

void COptionDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Check(dx, GetDlgItemAs<QCheckBox>(this, IDC_OPT_CODESTYLE), m_nCodeStyle);
    DDX_Check(dx, GetDlgItemAs<QCheckBox>(this, IDC_OPT_COLORSAVE), m_nColorSave);
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_OPT_PAGESIZE), m_nPageSize, 1, 255);
    DDX_Check(dx, GetDlgItemAs<QCheckBox>(this, IDC_OPT_PALETTECLICK), m_nPaletteClick);
    DDX_Check(dx, GetDlgItemAs<QCheckBox>(this, IDC_OPT_BUTTONCHANGE), m_nButtonChange);
    DDX_Check(dx, GetDlgItemAs<QCheckBox>(this, IDC_OPT_COLORMAKERLOAD), m_nColorMakerLoad);
    DDX_Check(dx, GetDlgItemAs<QCheckBox>(this, IDC_OPT_TITLECHANGE), m_nTitleChange);
    DDX_Check(dx, GetDlgItemAs<QCheckBox>(this, IDC_OPT_DRAGMODE), m_nDragMode);
}
