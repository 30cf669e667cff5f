#include "details/DetailsDlg.h"

#include "details/AdjustPage.h"
#include "details/BesidePlace.h"
#include "details/ContrastPanel.h"
#include "details/HistoryPanel.h"
#include "details/ModelsPanel.h"
#include "details/PalettePanel.h"
#include "details/VisionPanel.h"
#include "dialogkit/DialogTemplate.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr char kCaption[] = QT_TRANSLATE_NOOP("CDetailsDlg", "Colour details");
constexpr char kJudgedPage[] = QT_TRANSLATE_NOOP("CDetailsDlg", "Overview");
constexpr char kAdjustPage[] = QT_TRANSLATE_NOOP("CDetailsDlg", "Adjust");
constexpr char kPalettePage[] = QT_TRANSLATE_NOOP("CDetailsDlg", "Palette");
constexpr char kPages[] = QT_TRANSLATE_NOOP("CDetailsDlg", "Pages");
// A frame of a 60 Hz screen.
constexpr int kFrameMs = 16;

} // namespace

CDetailsDlg::CDetailsDlg(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("IDD_DETAILS"));
    setWindowTitle(tr(kCaption));
    setFont(dialogFont());
    // Shown beside the main dialog while the user works there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The colour and its history on the left, how it reads and how others
    // see it on the right; the tab order follows.
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("DetailsPages"));
    m_pages->setDocumentMode(true);
    // The tab bar takes the focus for it.
    m_pages->setFocusPolicy(Qt::NoFocus);
    m_pages->tabBar()->setAccessibleName(tr(kPages));
    outer->addWidget(m_pages);
    auto* judged = new QWidget(m_pages);
    auto* columns = new QHBoxLayout(judged);
    // The panels keep margins of their own; none beside them, so that the
    // window fits an 800 x 600 screen with its frame in every language.
    const QMargins margins = columns->contentsMargins();
    columns->setContentsMargins(0, margins.top(), 0, margins.bottom());
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    m_models = new ModelsPanel(this);
    m_history = new HistoryPanel(this);
    m_contrast = new ContrastPanel(this);
    m_vision = new VisionPanel(this);
    left->addWidget(m_models);
    left->addWidget(m_history);
    left->addStretch();
    right->addWidget(m_contrast);
    right->addWidget(m_vision);
    right->addStretch();
    m_pages->addTab(judged, tr(kJudgedPage));
    m_adjust = new AdjustPage(m_pages);
    m_pages->addTab(m_adjust, tr(kAdjustPage));
    // The palette's grid scrolls: it sets no size of the window's.
    m_palette = new PalettePanel(m_pages);
    m_pages->addTab(m_palette, tr(kPalettePage));
    // The pages as large as they ask, no more: the tab widget adds the
    // frame of a pane that document mode does not draw, and the overview
    // keeps the place it had alone in the window.
    const QSize page = judged->sizeHint().expandedTo(m_adjust->sizeHint());
    m_pages->setFixedSize(page.width(), page.height() + m_pages->tabBar()->sizeHint().height());
    connect(m_pages, &QTabWidget::currentChanged, this, &CDetailsDlg::refreshPage);
    connect(m_adjust, &AdjustPage::colorAdjusted, this, &CDetailsDlg::colorAdjusted);
    // Enter presses the focused button alone, never a default one.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    m_frame.setSingleShot(true);
    m_frame.setInterval(kFrameMs);
    m_frame.setTimerType(Qt::PreciseTimer);
    connect(&m_frame, &QTimer::timeout, this, &CDetailsDlg::onFrame);
    connect(m_contrast, &ContrastPanel::colorApplied, this, &CDetailsDlg::colorApplied);
    connect(m_history, &HistoryPanel::colorChosen, this, &CDetailsDlg::historyChosen);
    connect(m_palette, &PalettePanel::fixChosen, this, &CDetailsDlg::cellFixed);
}

CDetailsDlg::~CDetailsDlg() = default;

void CDetailsDlg::ShowColor(huemix::Color color, huemix::CodeStyle codeStyle)
{
    if (color.rgb() == m_color && codeStyle == m_codeStyle && !m_colorStale)
        return;
    m_color = color.rgb();
    m_colorStale = true;
    if (codeStyle != m_codeStyle) {
        // The strips name their colours in the code field's case.
        m_codeStyle = codeStyle;
        m_cellsStale = m_historyStale = true;
    }
    if (!isVisible() || m_frame.isActive())
        return;
    refreshStale();
    m_frame.start();
}

// The last colour of the frame that passed, if it is not shown yet.
void CDetailsDlg::onFrame()
{
    if (!m_colorStale || !isVisible())
        return;
    refreshStale();
    m_frame.start();
}

void CDetailsDlg::ShowCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells)
{
    if (cells == m_cells && !m_cellsStale)
        return;
    m_cells = cells;
    m_cellsStale = true;
    if (isVisible())
        refreshCells();
}

// Shown at once, hidden or not: one label, cheap to set.
void CDetailsDlg::ShowColorName(const QString& name) { m_models->showCellName(name); }

void CDetailsDlg::ShowHistory(const QList<huemix::Color>& colors)
{
    m_historyColors = colors;
    m_historyStale = true;
    if (isVisible())
        refreshHistory();
}

void CDetailsDlg::SetPageSize(int levels) { m_adjust->setPageSize(levels); }

void CDetailsDlg::Open(std::optional<QPoint> place)
{
    if (isVisible()) {
        raise();
        return;
    }
    // Opened again, it shows where it was when it was closed.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        if (place && wholeOnAScreen(*place))
            moveFrameTo(*place);
        else
            placeBesideOwner();
    }
    show();
}

// The frame's width on each side. The window manager gives a window its
// frame when it first shows it: until then the owner's stands in.
QMargins CDetailsDlg::frameMargins() const
{
    const QWidget* framed = isVisible() || !parentWidget() ? this : parentWidget();
    const QRect frame = framed->frameGeometry();
    const QRect client = framed->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

bool CDetailsDlg::wholeOnAScreen(QPoint frameCorner) const
{
    const QRect framed(frameCorner, size().grownBy(frameMargins()));
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&framed](const QScreen* screen) { return screen->availableGeometry().contains(framed); });
}

// Through the client area: move() takes the frame's corner once the frame
// is known and the client's before, so a place stored from pos() crept.
void CDetailsDlg::moveFrameTo(QPoint frameCorner)
{
    const QMargins frame = frameMargins();
    setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), size()));
}

void CDetailsDlg::placeBesideOwner()
{
    const QWidget* owner = parentWidget();
    if (!owner)
        return;
    const QScreen* screen = owner->screen();
    const QRect room = screen ? screen->availableGeometry() : owner->frameGeometry();
    moveFrameTo(besidePlace(owner->frameGeometry(), size().grownBy(frameMargins()), room));
}

void CDetailsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    refreshStale();
}

void CDetailsDlg::TakeFocus()
{
    raise();
    activateWindow();
}

void CDetailsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()); button && button->window() == this)
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Whatever changed while the window was hidden or a frame was awaited.
void CDetailsDlg::refreshStale()
{
    if (m_cellsStale)
        refreshCells();
    if (m_historyStale)
        refreshHistory();
    if (m_colorStale)
        refreshColor();
}

void CDetailsDlg::refreshColor()
{
    m_colorStale = false;
    m_judgedStale = m_adjustStale = true;
    refreshPage();
}

void CDetailsDlg::refreshPage()
{
    if (m_pages->currentWidget() == m_palette) {
        if (m_paletteStale)
            m_palette->showCells(m_cells, m_codeStyle);
        m_paletteStale = false;
        return;
    }
    if (m_pages->currentWidget() == m_adjust) {
        if (m_adjustStale)
            m_adjust->showColor(m_color);
        m_adjustStale = false;
        return;
    }
    if (!m_judgedStale)
        return;
    m_judgedStale = false;
    m_models->showColor(m_color, m_codeStyle);
    m_contrast->showColor(m_color, m_codeStyle);
    m_vision->showColor(m_color, m_codeStyle);
}

void CDetailsDlg::refreshCells()
{
    m_cellsStale = false;
    m_contrast->showCells(m_cells, m_codeStyle);
    m_vision->showCells(m_cells, m_codeStyle);
    // The grid's 1,560 pairs wait until their page shows.
    m_paletteStale = true;
    if (m_pages->currentWidget() == m_palette)
        refreshPage();
}

void CDetailsDlg::refreshHistory()
{
    m_historyStale = false;
    m_history->showHistory(m_historyColors, m_codeStyle);
}
