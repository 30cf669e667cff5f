#pragma once

#include "dialogkit/Dialog.h"

#include <QString>

// "Name this cell": one edit with the cell's name, OK and Cancel. The name
// given is trimmed; empty means the cell has none.
class CCellNameDlg final : public CDialog {
    Q_OBJECT
public:
    // The cell's index from 0 and its name now.
    CCellNameDlg(int index, const QString& name, QWidget* pParent = nullptr);
    ~CCellNameDlg() override;

    QString Name() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    QString m_strName;
};
