#include "details/PalettePanel.h"

#include "details/Labels.h"
#include "details/Swatch.h"
#include "judge/Contrast.h"
#include "making/ConfusablePairs.h"
#include "making/PaletteContrast.h"
#include "mixer/ColorRef.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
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
// %1: the distance under which a pair counts (deltaEOK times 100).
constexpr char kNoPairs[] = QT_TRANSLATE_NOOP("PalettePanel", "No pair under ΔE %1 for any colour vision");
// %1: the colour vision; %2, %3: the cells' numbers; %4: their distance as
// that vision sees them; %5: the cell to change; %6: its new colour's code.
constexpr char kPair[] = QT_TRANSLATE_NOOP("PalettePanel", "%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart");
constexpr char kPairNoFix[] = QT_TRANSLATE_NOOP("PalettePanel", "%1: cells %2 and %3, ΔE %4");

// The colour strips' own names for the visions.
constexpr char kVisionContext[] = "VisionPanel";

QString visionName(huemix::ColorVision vision)
{
    const char* name = QT_TRANSLATE_NOOP("VisionPanel", "Tritanopia");
    if (vision == huemix::ColorVision::Protanopia)
        name = QT_TRANSLATE_NOOP("VisionPanel", "Protanopia");
    else if (vision == huemix::ColorVision::Deuteranopia)
        name = QT_TRANSLATE_NOOP("VisionPanel", "Deuteranopia");
    return QCoreApplication::translate(kVisionContext, name);
}

QString deltaE(double distance) { return QString::number(distance * 100, 'f', 1); }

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
    m_pairs = new QListWidget(this);
    m_pairs->setObjectName(QStringLiteral("PaletteColourBlindPairs"));
    m_pairs->setAccessibleName(tr(kPairsTitle));
    pairsTitle->setBuddy(m_pairs);
    column->addWidget(m_pairs);
    connect(m_apca, &QCheckBox::toggled, this, &PalettePanel::refreshGrid);
}

void PalettePanel::showCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells, huemix::CodeStyle codeStyle)
{
    const std::vector<huemix::Color> shown(cells.begin(), cells.end());
    if (shown == m_cells && codeStyle == m_codeStyle)
        return;
    m_cells = shown;
    m_codeStyle = codeStyle;
    refreshGrid();
    refreshPairs();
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

void PalettePanel::refreshPairs()
{
    m_pairs->clear();
    const std::vector<huemix::ConfusablePair> pairs = huemix::confusablePairs(m_cells);
    for (const huemix::ConfusablePair& pair : pairs) {
        const QString vision = visionName(pair.vision);
        const std::optional<huemix::LightnessFix> fix = huemix::lightnessFix(m_cells, pair);
        const QString text =
            fix ? tr(kPair)
                      .arg(vision)
                      .arg(pair.first + 1)
                      .arg(pair.second + 1)
                      .arg(deltaE(pair.seenDistance))
                      .arg(fix->cell + 1)
                      .arg(huemix::formatColorCode(fix->color, m_codeStyle))
                : tr(kPairNoFix).arg(vision).arg(pair.first + 1).arg(pair.second + 1).arg(deltaE(pair.seenDistance));
        m_pairs->addItem(text);
    }
    if (pairs.empty())
        m_pairs->addItem(tr(kNoPairs).arg(deltaE(huemix::kConfusableDistance)));
}
