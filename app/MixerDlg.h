#pragma once

#include "app/MixerState.h"
#include "dialogkit/ColorRef.h"
#include "dialogkit/Dialog.h"
#include "dialogkit/SliderCtrl.h"
#include "making/ReferenceColors.h"
#include "palette/NamedColor.h"
#include "palette/PaletteFormat.h"
#include "palette/PaletteKind.h"
#include "palette/PaletteUndo.h"

#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Announcer;
class CDetailsDlg;
class ColorPicker;
class PaletteWidget;
class PreviewWidget;
class QAction;
class QFileSystemWatcher;
class QMenu;

namespace huemix {
class HistoryFile;
}

// The main dialog. What the user makes (the colour, the palette, the
// templates and the options) lives in its MixerState, whose one notification
// the displays follow (OnStateChanged); the window's own state is here. Each
// group of routines below is one part of the class, in its own file MixerDlg_<part>.cpp
// (building and data exchange in MixerDlg.cpp); pure rules (packing,
// expansion, file formats, cell geometry) are free functions of the libraries
// in mixer/, palette/, copystr/ and settings/.
class CMixerDlg final : public CDialog {
    Q_OBJECT
public:
    explicit CMixerDlg(QWidget* pParent = nullptr);
    ~CMixerDlg() override;

    // Colour, trackbars and painting (MixerDlg_Color.cpp).
    void UpdateColor();
    // Makes the colour current as a palette recall does: trackbars, texts,
    // caption and preview.
    void SelectColor(COLORREF color);
    void DrawPreview(int left, int top, int right, int bottom, COLORREF color);
    void OnPaint();

    // Start-up and close (MixerDlg_StartClose.cpp).
    void OnSysCommand(unsigned nID) override;

    // Palette cells, mouse and window drag (MixerDlg_Palette.cpp); palette
    // files (MixerDlg_PaletteFile.cpp).
    void OnSave();
    void OnLoad();
    void LoadPaletteFile(QString path);
    // A file from outside (the command line, the file manager, a drop): read
    // as Load reads it, but a file that is not plainly a palette is refused.
    void OpenPaletteFile(QString path);
    void StorePaletteEntry(int index);
    void RecallPaletteEntry(int index);
    void OnLButtonDown(QPoint point);
    void OnRButtonDown(QPoint point);
    void OnLButtonDblClk(QPoint point);
    void OnRButtonDblClk(QPoint point);
    void OnLButtonUp(QPoint point);
    void OnTimer();

    // The template choice and the caption (MixerDlg_Caption.cpp).
    void ExpandCopyString(QString& buffer) const;

    // Copy, panel, options, help and About (MixerDlg_Commands.cpp).
    void OnCopy();
    void OnCopyStr();
    // A paste or typing into a template edit that its limit cut.
    void OnTemplateCut();
    void OnOption();
    void OnHelpButton();
    void OnAbout();

    // A colour from the clipboard's text (MixerDlg_ColorInput.cpp), from the
    // screen (MixerDlg_Pick.cpp); the menu of an empty spot (MixerDlg_ContextMenu.cpp).
    void OnPasteColor();
    void OnPickColor();
    void OnContextMenu(QPoint point);

    // The colour details window and the history of colours made current
    // (MixerDlg_Details.cpp).
    void OnColorDetails();

    // The menu by Shift+F10 and the Menu key (MixerDlg_Keyboard.cpp); what
    // screen readers are told (MixerDlg_Access.cpp).
    void OnContextMenuKey();
    QString PaletteCellName(int index) const;

    // Named cells (MixerDlg_Names.cpp): the dialog that names a cell, from
    // F2 on the focused cell and from the menu for the cell it was opened on.
    void NameCell(int index);
    void OnNameCell();
    // A palette read from a file, from the first cell on, with its names, as
    // one undo step; cells past the file's colours keep theirs.
    void TakeNamedColors(const std::vector<huemix::NamedColor>& colors);

    // The colours of an image (MixerDlg_Image.cpp), from the menu or dropped
    // on a row: the whole palette or that row, as one undo step.
    void OnColorsFromImage();
    void TakeImageColors(const QString& path, int row);

    // Reference colours (MixerDlg_Reference.cpp): a file chosen from the
    // menu, kept by its path in the settings and read again when it
    // changes; the nearest to the current colour for screen readers, the
    // details window and Copy as.
    void OnReferenceColors();
    QString NearestReferenceText() const;
    QString NearestReferenceText(huemix::Color color) const;
    // The reference file in use, empty for none. UseReferenceFile takes
    // another as the menu's item does (a file without colours refused with
    // its message: false, the colours before kept); an empty path stops
    // using one.
    QString ReferenceFilePath() const;
    bool UseReferenceFile(const QString& path);

    // A fix of the details window's Palette page (MixerDlg_PairFix.cpp): the
    // cell takes the colour, keeping its name, as one undo step.
    void FixCell(int index, huemix::Color color);

    // The palette's undo (MixerDlg_Undo.cpp): every change of the cells or
    // their names is one step, made by ChangePalette.
    void ChangePalette(huemix::PaletteUndo::Step step, const huemix::PaletteSnapshot& palette);
    void OnUndo();
    void OnRedo();

    // The state as it stands (MixerDlg_State.cpp).
    const huemix::PaletteCells& Palette() const;
    void SetPalette(const huemix::PaletteCells& cells);
    const huemix::PaletteNames& PaletteNames() const;
    MixerOptions Options() const;
    void SetOptions(const MixerOptions& options);
    // The state's colour, which is the trackbars'.
    huemix::Color CurrentColor() const;
    // The templates and the checked radio button as a close stores them:
    // text typed since the last copy or close is only in the edits.
    QString CopyFormat(int index) const;
    int StringSelect() const;
    // The outer size the panel's state gives the window.
    QSize WindowSize() const;
    bool PanelExpanded() const;
    bool ExitRequested() const;

    // huemix --edit (MixerDlg_Edit.cpp): Exit or Enter prints the colour in
    // the text's notation, with the templates the text was read with, and
    // ends with status 0; Escape or the close ends with 1, printing nothing.
    void StartEdit(const QString& text);
    int EditStatus() const;

protected:
    // Building and data exchange (MixerDlg.cpp).
    void DoDataExchange(CDataExchange& dx) override;

    // Start-up and close (MixerDlg_StartClose.cpp).
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

    // Colour and trackbars (MixerDlg_Color.cpp).
    void OnHScroll(QSlider* slider) override;

    // Palette cells, mouse and window drag (MixerDlg_Palette.cpp).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // Runs the command on the cell under the point; false when none is there.
    bool ActOnCell(QPoint point, void (CMixerDlg::*command)(int));
    void OnCellPressed(int index, Qt::MouseButton button, bool doubleClick);
    void StartWindowDrag(QPoint pressedAt);
    void StopWindowDrag();
    int m_nDragTimer = 0;

    // Palette files and colour text dropped on the dialog (MixerDlg_Drop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool m_bImageDrag = false;
    QString m_strDraggedImage;

    // The Menu key, wherever the focus is (MixerDlg_Keyboard.cpp).
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building and data exchange (MixerDlg.cpp).
    void BuildPreviewAndPalette();
    void ConnectMessageMap();
    void ExchangeColorTexts(CDataExchange& dx);
    void ExchangeTemplates(CDataExchange& dx);

    // Start-up and close (MixerDlg_StartClose.cpp).
    void ReadSettings();
    void RestoreColorAndPalette();
    void ResetColorAndPalette();
    bool CloseAccepted(int targetId) const;
    void SaveColorAndPalette();

    // Palette files (MixerDlg_PaletteFile.cpp).
    enum class PaletteReading { Lenient, PlainOnly };
    void ReadPaletteFile(const QString& path, PaletteReading reading);
    void TakeExchangePalette(huemix::PaletteKind kind, const QByteArray& bytes);

    // Colour, trackbars and painting (MixerDlg_Color.cpp).
    void OnStateChanged(MixerState::Changes what);
    void ShowColor();
    void ReadTrackbars();
    void SetTrackbars(huemix::Color color);
    void SetPageSizes();
    void DrawBox(const QRect& box, huemix::Color color);
    QStringList PaletteCellNames() const;

    // The caption (MixerDlg_Caption.cpp).
    QString ShownCopyFormat() const;
    void ShowTemplateCaption();
    void ShowExpandedCaption();
    void ShowOptionCaption();
    void SetCaptionText(const QString& text);

    // The copy-string panel (MixerDlg_Commands.cpp).
    void ShowPanel(bool expanded);

    // The context menu (MixerDlg_ContextMenu.cpp), built on first use; its
    // Copy as items show the texts of the current colour.
    bool IsEmptySpot(QPoint point) const;
    void BuildContextMenu();
    void BuildCopyAsMenu();
    void ShowCopyAsTexts();
    void BuildTemplateMenu(const QString& title);
    void ShowTemplateTexts();
    QMenu* m_pContextMenu = nullptr;
    QMenu* m_pCopyAsMenu = nullptr;
    QMenu* m_pTemplateMenu = nullptr;

    // Picking a colour from the screen (MixerDlg_Pick.cpp).
    void ConnectPickShortcut();
    void OnPickedForCopy(huemix::Color color, int templateIndex);
    QString ShownTemplateText(int templateIndex, huemix::Color color) const;
    ColorPicker* m_pColorPicker = nullptr;

    // The colour details window, built at its first opening; the history,
    // read at its first use and written soon after each addition
    // (MixerDlg_Details.cpp).
    void ConnectDetailsShortcut();
    void FollowDetails();
    void RecordHistory(huemix::Color color);
    void ShowHistory();
    void ShowHistoryColor(huemix::Color color);
    void SaveDetails();
    huemix::HistoryFile& History();
    CDetailsDlg* m_pDetails = nullptr;
    std::unique_ptr<huemix::HistoryFile> m_pHistory;

    // huemix --edit (MixerDlg_Edit.cpp): true when the run ends here.
    bool EndEdit(bool accepted);
    std::optional<QString> m_editText;
    std::array<QString, 5> m_editTemplates;
    int m_editSelect = 0;
    int m_editStatus = 0;

    // The keyboard (MixerDlg_Keyboard.cpp).
    void ConnectMenuKeys();

    // Named cells (MixerDlg_Names.cpp): the recalled colour keeps its cell's
    // name; the details window shows it, or that of a named cell holding the
    // current colour.
    void SelectNamedColor(const huemix::NamedColor& color);
    QString CurrentColorName() const;
    QStringList PaletteCellToolTips() const;
    int MenuCell(QPoint point) const;
    int m_nMenuCell = 0;

    // The palette's undo (MixerDlg_Undo.cpp), with its keys and its items in
    // the context menu.
    huemix::PaletteSnapshot CurrentPalette() const;
    void ConnectUndoKeys();
    void BuildPaletteEditItems();
    void ShowPaletteEditItems(QPoint point);
    void RestorePalette(const std::optional<huemix::PaletteSnapshot>& palette);
    huemix::PaletteUndo m_undo;
    QAction* m_pUndoAction = nullptr;
    QAction* m_pRedoAction = nullptr;

    // Filling a row or the palette (MixerDlg_Fill.cpp): a submenu of the
    // context menu, each fill one undo step; the two choices of distinct
    // colours last while the program runs.
    void BuildFillMenu(QAction* before);
    QMenu* m_pFillMenu = nullptr;
    bool m_bKeepNamedCells = false;
    bool m_bColorBlindSafe = false;

    // Reference colours (MixerDlg_Reference.cpp).
    void RestoreReferenceColors();
    void ReadReferenceColors();
    void WatchReferenceFile();
    void TakeReferences(const huemix::ReferenceColors& colors);
    QAction* AddReferenceItem(QMenu* menu, QAction* before);
    void ShowNearestReferenceCopy();
    huemix::ReferenceColors m_references;
    QString m_strReferencePath;
    QFileSystemWatcher* m_pReferenceWatch = nullptr;

    // Screen readers (MixerDlg_Access.cpp): names, and where the preview and
    // the palette stand among the controls.
    void BuildAccessibility();
    void NameControls();
    void PlacePreviewAndPalette();
    void AnnounceColor();
    void AnnouncePalette();
    // What readers hear at once: the colour made current, the cell stored
    // into, the text copied, the panel's new state.
    QString ColorDescription(const QString& reference) const;
    void TellColor();
    void TellStore(int index);
    void TellCopied(const QString& text);
    void TellPanel(bool expanded);
    Announcer* m_pAnnouncer = nullptr;

    PreviewWidget* m_pPreview = nullptr;
    PaletteWidget* m_pPalette = nullptr;

    // The colour, the palette, the templates and the options.
    MixerState m_state;

    // The window, the panel, the close request and the controls' values.
    int m_nExitRequest = 0;
    int m_nWindowHeight = 0;
    int m_nWindowWidth = 0;
    QPoint m_ptDragLast;
    int m_nExWindow = 0;
    CSliderCtrl m_sliderBlue;
    CSliderCtrl m_sliderGreen;
    CSliderCtrl m_sliderRed;
    QString m_strBlue;
    QString m_strGreen;
    QString m_strRed;
    QString m_strCode;
    QIcon m_hIcon;
};
