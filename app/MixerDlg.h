#pragma once

#include "mixer/ColorRef.h"
#include "platform/Dialog.h"
#include "platform/DrawingSurface.h"
#include "platform/SliderCtrl.h"

#include <QIcon>
#include <QPoint>
#include <QString>

#include <array>

// The main dialog. Its members are the program's whole state; the routines
// that act on them live in the folder of their concern (mixer/, palette/,
// copystr/, help/), so this header shows the state and each folder one job.
class CMixerDlg final : public CDialog {
    Q_OBJECT
public:
    explicit CMixerDlg(QWidget* pParent = nullptr);
    ~CMixerDlg() override;

    // Colour display (mixer/).
    void UpdateColor();
    void DrawPreview(int left, int top, int right, int bottom, COLORREF colour);
    void OnPaint();

    // Copy strings (copystr/).
    QString GetCopyFormat();
    void ExpandCopyString(QByteArray& buffer) const;

    void OnSysCommand(unsigned nID) override;

    // Palette cells and files, window dragging (palette/).
    void OnSave();
    void OnLoad();
    void LoadPaletteFile(QString path);
    void StorePaletteEntry(int index);
    void RecallPaletteEntry(int index);
    void OnLButtonDown(QPoint point);
    void OnRButtonDown(QPoint point);
    void OnLButtonDblClk(QPoint point);
    void OnRButtonDblClk(QPoint point);
    void OnLButtonUp(QPoint point);
    void OnTimer();

    // Copy, copy-string panel, options (copystr/, app/).
    void OnCopy();
    void OnCopyStr();
    void OnOption();

    // Help and About (help/).
    void OnHelpButton();
    void OnAbout();

    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nPageSize = 0;
    std::array<COLORREF, 40> m_aPalette{};
    int m_nTitleChange = 0;
    int m_nCodeStyle = 0;
    int m_nColorSave = 0;
    int m_nColorMakerLoad = 0;
    int m_nExitRequest = 0;
    int m_nPaletteClick = 0;
    int m_nButtonChange = 0;
    int m_nWindowHeight = 0;
    int m_nWindowWidth = 0;
    QPoint m_ptDragLast;
    int m_nDragMode = 0;
    int m_nExWindow = 0;
    CSliderCtrl m_sliderBlue;
    CSliderCtrl m_sliderGreen;
    CSliderCtrl m_sliderRed;
    QString m_strBlue;
    QString m_strGreen;
    QString m_strRed;
    QString m_strCode;
    QString m_strCopyFormat1;
    QString m_strCopyFormat2;
    QString m_strCopyFormat3;
    QString m_strCopyFormat4;
    QString m_strCopyFormat5;
    int m_nStringSelect = -1;
    QIcon m_hIcon;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnHScroll(QSlider* slider) override;

    void paintEvent(QPaintEvent* event) override;

    // Mouse and timer events (palette/).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // Runs the command on the cell under the point; false when none is there.
    bool ActOnCell(QPoint point, void (CMixerDlg::*command)(int));
    void StartWindowDrag();
    void StopWindowDrag();
    int m_nDragTimer = 0;

private:
    void ConnectMessageMap();
    std::array<QString*, 5> CopyFormats();
    void ExchangeColorTexts(CDataExchange& dx);
    void ReadTrackbars();
    void SetTrackbars(COLORREF colour);
    void SetPageSizes();
    void DrawBox(const QRect& box, COLORREF colour);
    void ReadSettings();
    void RestoreColorAndPalette();
    void ResetColorAndPalette();
    void SizeWindowForPanel();
    bool CloseAccepted(int targetId) const;
    void SaveColorAndPalette();
    void ShowTemplateCaption();
    void ShowExpandedCaption();

    DrawingSurface m_surface;
};
