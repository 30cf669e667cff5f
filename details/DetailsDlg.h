#pragma once

#include "mixer/CodeStyle.h"
#include "mixer/Color.h"
#include "palette/CellGeometry.h"

#include <QDialog>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QTimer>

#include <array>
#include <optional>

class AdjustPage;
class ContrastPanel;
class HistoryPanel;
class ModelsPanel;
class PalettePanel;
class QTabWidget;
class VisionPanel;

// "Colour details": a tool window of the main dialog that judges the current
// colour. It follows the colour while shown, within a frame of each change,
// and only keeps it while hidden;
// it takes the keyboard focus only when clicked, and Escape or its close
// button hides it.
class CDetailsDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CDetailsDlg(QWidget* owner);
    ~CDetailsDlg() override;

    void ShowColor(huemix::Color color, huemix::CodeStyle codeStyle);
    void ShowCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells);
    // The palette's name for the current colour, empty for none.
    void ShowColorName(const QString& name);
    void ShowHistory(const QList<huemix::Color>& colors);
    // Page Up and Page Down on the Adjust page, as on the main trackbars:
    // the same share of each trackbar as that many of 255 levels.
    void SetPageSize(int levels);

    // Shows the window without activating it: the first time at the place
    // given (its frame's top left) when the whole window fits on a screen
    // there, else beside its owner; then where it was.
    void Open(std::optional<QPoint> place);
    // Raised and activated, the keyboard in it: the owner's F6.
    void TakeFocus();

signals:
    // Nearest passing: a colour to make current, as a recall does.
    void colorApplied(huemix::Color color);
    // A colour of the history to make current again.
    void historyChosen(huemix::Color color);
    // The Adjust page moved the colour, as a trackbar does.
    void colorAdjusted(huemix::Color color);
    // The Palette page's fix of a pair: the cell to change and its new colour.
    void cellFixed(int cell, huemix::Color color);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMargins frameMargins() const;
    bool wholeOnAScreen(QPoint frameCorner) const;
    void moveFrameTo(QPoint frameCorner);
    void placeBesideOwner();
    void refreshStale();
    void refreshColor();
    void refreshCells();
    void refreshHistory();

    ModelsPanel* m_models = nullptr;
    ContrastPanel* m_contrast = nullptr;
    VisionPanel* m_vision = nullptr;
    HistoryPanel* m_history = nullptr;
    // The pages: the colour judged, then Adjust. Only the page shown
    // follows the colour; the other catches up when it is shown.
    QTabWidget* m_pages = nullptr;
    AdjustPage* m_adjust = nullptr;
    PalettePanel* m_palette = nullptr;
    bool m_judgedStale = false;
    bool m_adjustStale = true;
    bool m_paletteStale = true;
    void refreshPage();

    huemix::Color m_color{255, 255, 255};
    huemix::CodeStyle m_codeStyle = huemix::CodeStyle::Lower;
    std::array<huemix::Color, huemix::kPaletteCells> m_cells{};
    QList<huemix::Color> m_historyColors;
    // What changed while hidden, shown at the next show.
    bool m_colorStale = true;
    bool m_cellsStale = true;
    bool m_historyStale = true;
    bool m_placed = false;
    // A drag changes the colour faster than a screen shows frames: a change
    // shows at once, then at most one more a frame.
    QTimer m_frame;
    void onFrame();
};
