#include "dialogkit/DataExchange.h"

#include "dialogkit/DialogTemplate.h"
#include "dialogkit/MessageBox.h"
#include "dialogkit/MultiLineEdit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// %1 and %2: the smallest and the largest number allowed.
const char kNotInRange[] = QT_TRANSLATE_NOOP("CDataExchange", "Please enter an integer between %1 and %2.");

} // namespace

CDataExchange::CDataExchange(bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}

bool CDataExchange::failed() const { return m_failed; }

void CDataExchange::Fail(QWidget* control)
{
    m_failed = true;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

void DDX_Text(CDataExchange& dx, QLineEdit* edit, QString& value)
{
    if (!edit || dx.failed())
        return;
    if (dx.m_bSaveAndValidate) {
        value = edit->text();
        return;
    }
    // A longer text from an earlier version's settings comes back whole.
    if (value.size() > edit->maxLength())
        edit->setMaxLength(static_cast<int>(value.size()));
    if (edit->text() != value)
        edit->setText(value);
}

void DDX_Text(CDataExchange& dx, MultiLineEdit* edit, QString& value)
{
    if (!edit || dx.failed())
        return;
    if (dx.m_bSaveAndValidate)
        value = edit->GetWindowText();
    else if (edit->GetWindowText() != value)
        edit->SetWindowText(value);
}

void DDX_Text(CDataExchange& dx, QLineEdit* edit, int& value, int min, int max)
{
    if (!edit || dx.failed())
        return;
    if (!dx.m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    const QString text = edit->text().trimmed();
    bool isNumber = !text.isEmpty();
    for (const QChar c : text)
        isNumber = isNumber && c.isDigit() && c.unicode() < 128;
    // A long digit string overflows toInt, which then reports failure too.
    const int number = isNumber ? text.toInt(&isNumber) : 0;
    if (!isNumber || number < min || number > max) {
        AfxMessageBox(QCoreApplication::translate("CDataExchange", kNotInRange).arg(min).arg(max), edit->window());
        dx.Fail(edit);
        return;
    }
    value = number;
}

void DDX_Check(CDataExchange& dx, QCheckBox* box, int& value)
{
    if (!box || dx.failed())
        return;
    if (dx.m_bSaveAndValidate)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value == 1);
}

void DDX_Radio(CDataExchange& dx, QWidget* dialog, int firstId, int& value)
{
    if (dx.failed())
        return;
    if (dx.m_bSaveAndValidate) {
        value = checkedInRadioGroup(dialog, firstId);
        return;
    }
    const QList<QRadioButton*> group = radioGroup(dialog, firstId);
    for (int i = 0; i < group.size(); ++i) {
        // Auto-exclusive buttons refuse to be all unchecked; allow it here.
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(i == value);
        group[i]->setAutoExclusive(true);
    }
}
