#include "app/OptionDlg.h"

#include "app/OptionTable.h"
#include "app/OptionTemplate.h"
#include "dialogkit/DialogTemplate.h"
#include "res/Resource.h"

COptionDlg::COptionDlg(QWidget* pParent) : CDialog(pParent)
{
    InitTemplate(kOptionTemplate);
    createOptionControls(this);
    SetLabelFor(this, "LabelPageSize", IDC_OPT_PAGESIZE);
}

COptionDlg::~COptionDlg() = default;

void COptionDlg::DoDataExchange(CDataExchange& dx) { exchangeOptions(dx, *this); }
