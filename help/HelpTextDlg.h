#pragma once

#include "dialogkit/Dialog.h"

#include <QString>

class QMenuBar;

// The help text window, "Readpane": a read-only edit filling the client area
// under its own menu bar. It shows whatever text it is given.
class CHelpTextDlg final : public CDialog {
    Q_OBJECT
public:
    explicit CHelpTextDlg(QWidget* pParent = nullptr);
    ~CHelpTextDlg() override;

    void SetText(const QString& text);
    void ClearTextSelection();

    // The area below the menu bar, in the window's coordinates.
    QRect GetClientRect() const;

    int m_nSelCleared = 0;
    QString m_strText;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenu();
    void OnPaint();
    void OnSize();
    void OnAbout();
    void OnEditCopy();

    QMenuBar* m_pMenuBar = nullptr;
};
