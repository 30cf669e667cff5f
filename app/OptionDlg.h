#pragma once

#include "dialogkit/Dialog.h"

// The options dialog: seven option flags, the trackbars' page size and the
// reference colours' file, carried in and out by the main dialog's OnOption.
class COptionDlg final : public CDialog {
    Q_OBJECT
public:
    explicit COptionDlg(QWidget* pParent = nullptr);
    ~COptionDlg() override;

    int m_nCodeStyle = 0;
    int m_nColorSave = 0;
    int m_nPageSize = 0;
    int m_nPaletteClick = 0;
    int m_nButtonChange = 0;
    int m_nColorMakerLoad = 0;
    int m_nTitleChange = 0;
    int m_nDragMode = 0;
    // The reference file OK leaves in use, empty for none: chosen (and read,
    // so that a file without colours is refused at once) or cleared here.
    QString m_strReferenceFile;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnChooseReferenceFile();
    void OnClearReferenceFile();
    void ShowReferenceFile();
};
