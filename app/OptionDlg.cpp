#include "app/OptionDlg.h"

#include "app/OptionTable.h"
#include "app/OptionTemplate.h"
#include "app/ReferenceFileDialog.h"
#include "dialogkit/DataExchange.h"
#include "dialogkit/DialogTemplate.h"
#include "dialogkit/MessageBox.h"
#include "making/ReferenceFile.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>

COptionDlg::COptionDlg(QWidget* pParent) : CDialog(pParent)
{
    InitTemplate(kOptionTemplate);
    createOptionControls(this);
    SetLabelFor(this, "LabelPageSize", IDC_OPT_PAGESIZE);
    GetDlgItemAs<QLineEdit>(this, IDC_OPT_REFERENCEFILE)->setAccessibleName(referenceGroupTitle());
    connect(GetDlgItemAs<QAbstractButton>(this, IDC_OPT_REFERENCECHOOSE), &QAbstractButton::clicked, this,
            &COptionDlg::OnChooseReferenceFile);
    connect(GetDlgItemAs<QAbstractButton>(this, IDC_OPT_REFERENCECLEAR), &QAbstractButton::clicked, this,
            &COptionDlg::OnClearReferenceFile);
}

COptionDlg::~COptionDlg() = default;

void COptionDlg::DoDataExchange(CDataExchange& dx)
{
    exchangeOptions(dx, *this);
    if (!dx.m_bSaveAndValidate)
        ShowReferenceFile();
}

void COptionDlg::OnChooseReferenceFile()
{
    const QString path = askReferenceFile(this);
    if (path.isEmpty())
        return;
    const huemix::ReferenceFile file = huemix::readReferenceFile(path);
    if (!file.error.isEmpty()) {
        AfxMessageBox(file.error, this);
        return;
    }
    m_strReferenceFile = path;
    ShowReferenceFile();
}

void COptionDlg::OnClearReferenceFile()
{
    m_strReferenceFile.clear();
    ShowReferenceFile();
}

// The whole path, its start shown; "None" without a file, and nothing to clear.
void COptionDlg::ShowReferenceFile()
{
    auto* field = GetDlgItemAs<QLineEdit>(this, IDC_OPT_REFERENCEFILE);
    field->setText(m_strReferenceFile.isEmpty() ? noReferenceFileText() : QDir::toNativeSeparators(m_strReferenceFile));
    field->setCursorPosition(0);
    field->setToolTip(m_strReferenceFile.isEmpty() ? QString() : field->text());
    GetDlgItemAs<QAbstractButton>(this, IDC_OPT_REFERENCECLEAR)->setEnabled(!m_strReferenceFile.isEmpty());
}
