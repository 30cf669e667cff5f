/*
 * Builds the submenu that fills palette cells with computed colours, and the entries that follow
 * it in the context menu. A table drives the submenu: a chosen item hands its enum value to a
 * function that works on a copy of the palette, and ChangePalette receives the result as one Fill
 * step. The two checkable options only set members of the dialog, so toggling one changes no cell
 * and takes effect at the next distinct fill.
 */
#include "app/MixerDlg.h"

#include "making/DistinctColors.h"
#include "making/Gradient.h"
#include "making/Harmony.h"
#include "making/Shades.h"
#include "palette/CellGeometry.h"

#include <QAction>
#include <QMenu>

#include <tuple>

namespace {

// The values are told apart by name, so their order is free. A new one needs an item in kFillItems
// and a case in filled, whose default takes it for a harmony.
enum class Fill {
    Shades,
    Complementary,
    Analogous,
    Triadic,
    SplitComplementary,
    Tetradic,
    GradientOklab,
    GradientOklch,
    GradientLinear,
    DistinctRow,
    DistinctPalette,
};

struct FillItem {
    const char* name; // the action's object name
    const char* text;
    Fill fill;
    // True puts a separator above the item, so the table alone decides the grouping.
    bool groupStart;
};

// The submenu's items; each letter after "&" is unique within it.
// clang-format off
const FillItem kFillItems[] = {
    {"FillShades", QT_TRANSLATE_NOOP("CMixerDlg", "&Shades and tints"), Fill::Shades, false},
    {"FillComplementary", QT_TRANSLATE_NOOP("CMixerDlg", "&Complementary, with shades"), Fill::Complementary, true},
    {"FillAnalogous", QT_TRANSLATE_NOOP("CMixerDlg", "&Analogous, with shades"), Fill::Analogous, false},
    {"FillTriadic", QT_TRANSLATE_NOOP("CMixerDlg", "&Triadic, with shades"), Fill::Triadic, false},
    {"FillSplitComplementary", QT_TRANSLATE_NOOP("CMixerDlg", "S&plit-complementary, with shades"), Fill::SplitComplementary, false},
    {"FillTetradic", QT_TRANSLATE_NOOP("CMixerDlg", "T&etradic, with shades"), Fill::Tetradic, false},
    {"FillGradientOklab", QT_TRANSLATE_NOOP("CMixerDlg", "&Gradient from the first to the last cell, OKLab"), Fill::GradientOklab, true},
    {"FillGradientOklch", QT_TRANSLATE_NOOP("CMixerDlg", "Gradient in OKLC&H, shorter hue"), Fill::GradientOklch, false},
    {"FillGradientLinear", QT_TRANSLATE_NOOP("CMixerDlg", "Gradient in &linear sRGB"), Fill::GradientLinear, false},
    {"FillDistinctRow", QT_TRANSLATE_NOOP("CMixerDlg", "&Distinct colours in this row"), Fill::DistinctRow, true},
    {"FillDistinctPalette", QT_TRANSLATE_NOOP("CMixerDlg", "Distinct colours in the &whole palette"), Fill::DistinctPalette, false},
};
// clang-format on

const char kFillTitle[] = QT_TRANSLATE_NOOP("CMixerDlg", "&Fill this row");
// Kept untranslated here: tr looks the text up when the menu is built, under the context named in
// the macro, which must stay the class whose tr is called.
const char kKeepNamed[] = QT_TRANSLATE_NOOP("CMixerDlg", "Distinct colours keep the &named cells");
const char kColorBlindSafe[] = QT_TRANSLATE_NOOP("CMixerDlg", "Distinct colours safe for colour-&blind viewers");
const char kFromImage[] = QT_TRANSLATE_NOOP("CMixerDlg", "Colours from an &image…");

constexpr int kRow = huemix::kPaletteColumns;

// Tetradic is both a real choice and the fallback: a value without a case here comes out as
// Tetradic.
huemix::Harmony harmonyOf(Fill fill)
{
    switch (fill) {
    case Fill::Complementary:
        return huemix::Harmony::Complementary;
    case Fill::Analogous:
        return huemix::Harmony::Analogous;
    case Fill::Triadic:
        return huemix::Harmony::Triadic;
    case Fill::SplitComplementary:
        return huemix::Harmony::SplitComplementary;
    default:
        break;
    }
    return huemix::Harmony::Tetradic;
}

// filled calls this for the three gradients only, so the last return stands for GradientOklab.
huemix::GradientSpace spaceOf(Fill fill)
{
    if (fill == Fill::GradientOklch)
        return huemix::GradientSpace::Oklch;
    if (fill == Fill::GradientLinear)
        return huemix::GradientSpace::LinearSrgb;
    return huemix::GradientSpace::Oklab;
}

struct DistinctChoice {
    bool keepNamed;
    huemix::DistinctFor viewers;
};

// The cells from first on take the distinct colours; with keepNamed, the
// named cells among them stay, and the new colours keep apart from theirs.
void fillDistinct(huemix::PaletteSnapshot& palette, int first, int count, DistinctChoice choice)
{
    // With 10 cells of which 3 are named, kept holds 3 colours and 7 new ones are asked for. With
    // keepNamed off it stays empty and the whole range may be replaced.
    std::vector<huemix::Color> kept;
    for (int i = first; i < first + count; ++i) {
        if (choice.keepNamed && !palette.names[i].isEmpty())
            kept.push_back(palette.cells[i]);
    }
    const std::vector<huemix::NamedColor> colors =
        huemix::fillDistinct(count - static_cast<int>(kept.size()), kept, choice.viewers);
    std::size_t next = 0;
    // The index i walks the cells and next the new colours, so a skipped cell uses up no colour.
    // The skip test must match the one that filled kept, or the number asked for would not fit the
    // free cells. If fewer colours come back, the remaining cells stay as they were.
    for (int i = first; i < first + count && next < colors.size(); ++i) {
        if (choice.keepNamed && !palette.names[i].isEmpty())
            continue;
        palette.cells[i] = colors[next].color;
        palette.names[i] = colors[next].name;
        ++next;
    }
}

// Colour and name are written together, so no old name stays on a new colour. A short list leaves
// the cells after it alone, and one that would run past the palette's end is cut there.
void putRow(huemix::PaletteSnapshot& palette, int first, const std::vector<huemix::NamedColor>& colors)
{
    for (std::size_t i = 0; i < colors.size() && first + i < palette.cells.size(); ++i) {
        palette.cells[first + i] = colors[i].color;
        palette.names[first + i] = colors[i].name;
    }
}

// The palette comes by value, so the caller's stays as it was. The row must exist: the gradients
// index its first and last cell unchecked. Only DistinctPalette ignores it.
huemix::PaletteSnapshot filled(huemix::PaletteSnapshot palette, Fill fill, int row, huemix::Color current,
                               DistinctChoice choice)
{
    const int first = row * kRow;
    switch (fill) {
    case Fill::Shades:
        putRow(palette, first, huemix::fillShades(current, kRow));
        break;
    case Fill::GradientOklab:
    case Fill::GradientOklch:
    case Fill::GradientLinear:
        // Both end colours are read before putRow overwrites the row.
        putRow(palette, first,
               huemix::fillGradient(palette.cells[first], palette.cells[first + kRow - 1], kRow, spaceOf(fill)));
        break;
    case Fill::DistinctRow:
        // Only names within this row count as kept; named cells in other rows have no influence on
        // the new colours.
        fillDistinct(palette, first, kRow, choice);
        break;
    case Fill::DistinctPalette:
        fillDistinct(palette, 0, huemix::kPaletteCells, choice);
        break;
    default:
        putRow(palette, first, huemix::fillHarmony(current, harmonyOf(fill), kRow));
        break;
    }
    return palette;
}

} // namespace

// Before Colour details: the submenu, ending in its two options for distinct
// colours, Colours from an image… and Reference colours….
void CMixerDlg::BuildFillMenu(QAction* before)
{
    m_pFillMenu = new QMenu(tr(kFillTitle), m_pContextMenu);
    m_pFillMenu->setObjectName(QStringLiteral("FillMenu"));
    // Each insertion lands directly above the given action, so the order of these calls is the
    // order in the menu.
    m_pContextMenu->insertMenu(before, m_pFillMenu);
    auto* fromImage = new QAction(tr(kFromImage), m_pContextMenu);
    fromImage->setObjectName(QStringLiteral("ColorsFromImage"));
    connect(fromImage, &QAction::triggered, this, &CMixerDlg::OnColorsFromImage);
    m_pContextMenu->insertAction(before, fromImage);
    AddReferenceItem(m_pContextMenu, before);
    for (const FillItem& item : kFillItems) {
        if (item.groupStart)
            m_pFillMenu->addSeparator();
        QAction* action = m_pFillMenu->addAction(tr(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        // Options, cell, palette and current colour are read at the click, not when the menu is
        // built; only the kind of fill is fixed here.
        connect(action, &QAction::triggered, this, [this, fill = item.fill] {
            const DistinctChoice choice{m_bKeepNamedCells, m_bColorBlindSafe ? huemix::DistinctFor::ColorBlindToo
                                                                             : huemix::DistinctFor::NormalVision};
            // Integer division: cell kRow - 1 gives row 0 and cell kRow gives row 1. A negative
            // cell falls back to the first row.
            const int row = m_nMenuCell >= 0 ? m_nMenuCell / kRow : 0;
            ChangePalette(huemix::PaletteUndo::Step::Fill, filled(CurrentPalette(), fill, row, CurrentColor(), choice));
        });
    }
    for (const auto& [name, text, option] : {std::tuple{"FillKeepNamed", kKeepNamed, &m_bKeepNamedCells},
                                             std::tuple{"FillColorBlindSafe", kColorBlindSafe, &m_bColorBlindSafe}}) {
        QAction* action = m_pFillMenu->addAction(tr(text));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(*option);
        // The lambda writes through a pointer to the dialog's own member; with the dialog as
        // context, Qt drops the connection when the dialog is destroyed.
        connect(action, &QAction::toggled, this, [option = option](bool on) { *option = on; });
    }
}
