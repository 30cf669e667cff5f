#include "details/VisionPanel.h"

#include "details/ColorLabel.h"
#include "details/Labels.h"
#include "details/Swatch.h"
#include "details/SwatchStrip.h"
#include "judge/ColorVision.h"
#include "mixer/ColorRef.h"
#include "palette/CellName.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("VisionPanel", "Colour vision");
// %1: the current colour's code as such a person sees it.
constexpr char kCurrent[] = QT_TRANSLATE_NOOP("VisionPanel", "Current colour seen as %1");

struct VisionRow {
    huemix::ColorVision vision;
    const char* name;
    const char* objectName;
};

// clang-format off
constexpr VisionRow kVisions[] = {
    {huemix::ColorVision::Protanopia, QT_TRANSLATE_NOOP("VisionPanel", "Protanopia"), "DetailsProtanopia"},
    {huemix::ColorVision::Deuteranopia, QT_TRANSLATE_NOOP("VisionPanel", "Deuteranopia"), "DetailsDeuteranopia"},
    {huemix::ColorVision::Tritanopia, QT_TRANSLATE_NOOP("VisionPanel", "Tritanopia"), "DetailsTritanopia"},
    {huemix::ColorVision::Achromatopsia, QT_TRANSLATE_NOOP("VisionPanel", "Achromatopsia"), "DetailsAchromatopsia"},
};
// clang-format on

constexpr int kCurrentSide = 20;

} // namespace

VisionPanel::VisionPanel(QWidget* parent) : QWidget(parent)
{
    auto* column = panelColumn(this, QStringLiteral("DetailsVision"), tr(kTitle));
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    for (std::size_t i = 0; i < m_strips.size(); ++i) {
        const VisionRow& row = kVisions[i];
        auto* label = new QLabel(tr(row.name), this);
        m_current[i] =
            new ColorLabel(QString::fromLatin1(row.objectName) + QLatin1String("Current"), kCurrentSide, this);
        m_current[i]->setFixedSize(kCurrentSide, kCurrentSide);
        m_strips[i] = new SwatchStrip(QString::fromLatin1(row.objectName), tr(row.name), huemix::kPaletteColumns, 2,
                                      SwatchStrip::kCellSwatch, this);
        m_strips[i]->setSelectionMode(QAbstractItemView::NoSelection);
        label->setBuddy(m_strips[i]);
        grid->addWidget(label, int(i), 0);
        grid->addWidget(m_current[i], int(i), 1);
        grid->addWidget(m_strips[i], int(i), 2);
    }
    grid->setColumnStretch(3, 1);
}

void VisionPanel::showColor(huemix::Color color, huemix::CodeStyle codeStyle)
{
    for (std::size_t i = 0; i < m_strips.size(); ++i) {
        const huemix::Color seen = huemix::simulateColorVision(kVisions[i].vision, color);
        m_current[i]->setColors(qColorOf(seen), qColorOf(seen));
        // Read with the strip, which is the tab stop.
        const QString described = tr(kCurrent).arg(huemix::formatColorCode(seen, codeStyle));
        m_current[i]->setAccessibleName(described);
        m_strips[i]->setAccessibleDescription(described);
    }
}

void VisionPanel::showCells(const std::array<huemix::Color, huemix::kPaletteCells>& cells, huemix::CodeStyle codeStyle)
{
    for (std::size_t i = 0; i < m_strips.size(); ++i) {
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            const huemix::Color seen = huemix::simulateColorVision(kVisions[i].vision, cells[cell]);
            m_strips[i]->setSwatch(int(cell), qColorOf(seen), huemix::cellName(int(cell), seen, codeStyle));
        }
    }
}
