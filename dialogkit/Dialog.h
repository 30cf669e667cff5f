#pragma once

#include "dialogkit/DialogTemplate.h"

#include <QDialog>

class CDataExchange;
class QSlider;

constexpr unsigned SC_CLOSE = 0xF060;

// A dialog as the program's handlers expect one: initialised before it shows,
// ended with a code, its controls bound to members by DoDataExchange, and
// Enter, Escape and the close request routed to OnOK, OnCancel and
// OnSysCommand instead of Qt's own accept and reject.
class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(QWidget* parent = nullptr);

    // Runs the dialog modally over the main window; returns its end code.
    int DoModal();
    // Initialises the dialog and shows it without a modal loop of its own.
    void Create();

    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);

    virtual void OnSysCommand(unsigned nID);

protected:
    // The window a template describes: its name, caption, frame, font and size.
    void InitTemplate(const DialogTemplate& dialog);

    virtual void DoDataExchange(CDataExchange& dx);
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnDestroy();
    // Every movement of a trackbar of this dialog by the user.
    virtual void OnHScroll(QSlider* slider);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void initialise();
    void connectControls();

    bool m_destroyed = false;
    bool m_controlsConnected = false;
};
