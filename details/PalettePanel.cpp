#include "details/PalettePanel.h"

#include "details/Labels.h"
#include "details/PairList.h"
#include "details/Swatch.h"
#include "judge/Contrast.h"
#include "making/PaletteContrast.h"
#include "mixer/ColorRef.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("PalettePanel", "Palette");
constexpr char kApca[] = QT_TRANSLATE_NOOP("PalettePanel", "Show APCA Lc");
constexpr char kGridName[] = QT_TRANSLATE_NOOP("PalettePanel", "Contrast of each cell as text on each cell");
constexpr char kPairsTitle[] = QT_TRANSLATE_NOOP("PalettePanel", "Pairs hard to tell apart");
// %1: the cell's number.
constexpr char kCellHeader[] = QT_TRANSLATE_NOOP("PalettePanel", "Cell %1");

} // namespace

PalettePanel::PalettePanel(QWidget* parent) : QWidget(parent)
{
    auto* column = panelColumn(this, QStringLiteral("DetailsPalette"), tr(kTitle));
    m_apca = new QCheckBox(tr(kApca), this);
    m_apca->setObjectName(QStringLiteral("PaletteApca"));
    column->addWidget(m_apca);
    m_grid = new QTableWidget(huemix::kPaletteCells, huemix::kPaletteCells, this);
    m_grid->setObjectName(QStringLiteral("PaletteGrid"));
    m_grid->setAccessibleName(tr(kGridName));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    QStringList headers;
    for (int i = 0; i < huemix::kPaletteCells; ++i)
        headers << tr(kCellHeader).arg(i + 1);
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setVerticalHeaderLabels(headers);
    // As wide as the widest header, the last.
    m_grid->horizontalHeader()->setDefaultSectionSize(m_grid->fontMetrics().horizontalAdvance(headers.last())
                                                      + m_grid->fontMetrics().averageCharWidth() * 2);
    column->addWidget(m_grid, 1);
    auto* pairsTitle = new QLabel(tr(kPairsTitle), this);
    column->addWidget(pairsTitle);
    m_pairs = new PairList(this);
    m_pairs->setAccessibleName(tr(kPairsTitle));
    pairsTitle->setBuddy(m_pairs);
    column->addWidget(m_pairs);
    connect(m_apca, &QCheckBox::toggled, this, &PalettePanel::refreshGrid);
    connect(m_pairs, &PairList::fixChosen, this, &PalettePanel::fixChosen);
}

void PalettePanel::showCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells, huemix::CodeStyle codeStyle)
{
    const std::vector<huemix::Color> shown(cells.begin(), cells.end());
    if (shown == m_cells && codeStyle == m_codeStyle)
        return;
    m_cells = shown;
    m_codeStyle = codeStyle;
    refreshGrid();
    m_pairs->showPairs(m_cells, m_codeStyle);
}

// Each cell painted as its text on its background, the figure short, the
// whole sentence for screen readers and as the tip.
void PalettePanel::refreshGrid()
{
    const huemix::PaletteContrast grid(m_cells);
    const bool apca = m_apca->isChecked();
    for (int text = 0; text < grid.size(); ++text)
        for (int background = 0; background < grid.size(); ++background) {
            QTableWidgetItem* item = m_grid->item(text, background);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                m_grid->setItem(text, background, item);
            }
            const QString figure = apca ? QString::number(std::lround(grid.lightnessContrast(text, background)))
                                        : QString::number(grid.ratio(text, background), 'f', 1);
            const QString sentence = huemix::contrastCellText(grid, text, background, apca);
            item->setText(figure);
            item->setData(Qt::AccessibleTextRole, sentence);
            item->setToolTip(sentence);
            item->setForeground(qColorOf(m_cells[std::size_t(text)]));
            item->setBackground(qColorOf(m_cells[std::size_t(background)]));
        }
}
