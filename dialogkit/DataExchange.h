#pragma once

#include <QString>

class QCheckBox;
class QLineEdit;
class MultiLineEdit;
class QWidget;

// One run of a dialog's bindings, either writing members into controls
// (saveAndValidate false) or reading controls into members.
class CDataExchange final {
public:
    explicit CDataExchange(bool saveAndValidate);

    bool m_bSaveAndValidate;

    bool failed() const;
    // Marks the run as failed and gives the offending control the focus.
    void Fail(QWidget* control);

private:
    bool m_failed = false;
};

void DDX_Text(CDataExchange& dx, QLineEdit* edit, QString& value);
void DDX_Text(CDataExchange& dx, MultiLineEdit* edit, QString& value);
// A whole decimal number; anything else fails with a message naming min..max.
void DDX_Text(CDataExchange& dx, QLineEdit* edit, int& value, int min, int max);
void DDX_Check(CDataExchange& dx, QCheckBox* box, int& value);
// The radio group that starts with the control of firstId: the index of the
// checked button, or -1 when none is.
void DDX_Radio(CDataExchange& dx, QWidget* dialog, int firstId, int& value);
