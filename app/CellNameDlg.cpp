#include "app/CellNameDlg.h"

#include "dialogkit/DataExchange.h"
#include "dialogkit/DialogTemplate.h"
#include "palette/CellName.h"

#include <QLineEdit>

namespace {

// The dialog's own controls; numbers of its template alone.
enum : int { IDC_CELLNAME_LABEL = 1001, IDC_CELLNAME = 1002 };

const DialogTemplate kCellNameTemplate{"IDD_CELLNAME", QT_TRANSLATE_NOOP("CCellNameDlg", "Name this cell"), 200, 52};
// %1: the cell's number, 1 to 40.
const char kLabel[] = QT_TRANSLATE_NOOP("CCellNameDlg", "Name of cell %1 (empty for none):");

void createCellNameControls(QWidget* dialog)
{
    using K = ControlKind;
    // clang-format off
    createControls(dialog, {
        {IDC_CELLNAME_LABEL, "LabelCellName", K::Label, "", 7, 7, 186, 9, kNoStyle},
        {IDC_CELLNAME, "IDC_CELLNAME", K::Edit, "", 7, 18, 186, 12, kTabStop},
        {IDOK, "IDOK", K::PushButton, QT_TRANSLATE_NOOP("CCellNameDlg", "OK"), 69, 35, 60, 12, kTabStop | kDefaultButton},
        {IDCANCEL, "IDCANCEL", K::PushButton, QT_TRANSLATE_NOOP("CCellNameDlg", "Cancel"), 133, 35, 60, 12, kTabStop},
    });
    // clang-format on
}

} // namespace

CCellNameDlg::CCellNameDlg(int index, const QString& name, QWidget* pParent) : CDialog(pParent), m_strName(name)
{
    InitTemplate(kCellNameTemplate);
    createCellNameControls(this);
    SetDlgItemText(this, IDC_CELLNAME_LABEL, tr(kLabel).arg(index + 1));
    SetLabelFor(this, "LabelCellName", IDC_CELLNAME);
    GetDlgItemAs<QLineEdit>(this, IDC_CELLNAME)->setMaxLength(huemix::kCellNameLimit);
}

CCellNameDlg::~CCellNameDlg() = default;

// The name selected, so that typing replaces it.
bool CCellNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItemAs<QLineEdit>(this, IDC_CELLNAME)->selectAll();
    return true;
}

QString CCellNameDlg::Name() const { return m_strName.trimmed(); }

void CCellNameDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, GetDlgItemAs<QLineEdit>(this, IDC_CELLNAME), m_strName);
}
