/*
 * Computes both contrast measures for every ordered pair once, in the constructor, into two flat
 * tables that the accessors only index. The free functions below turn those numbers into
 * translated text, counting cells from 1 where the grid counts from 0.
 */
#include "making/PaletteContrast.h"

#include "judge/Contrast.h"

#include <QCoreApplication>

namespace huemix {
namespace {

constexpr char kContext[] = "PaletteContrast";
constexpr char kAaa[] = QT_TRANSLATE_NOOP("PaletteContrast", "AAA");
constexpr char kAa[] = QT_TRANSLATE_NOOP("PaletteContrast", "AA");
constexpr char kAaLarge[] = QT_TRANSLATE_NOOP("PaletteContrast", "AA large");
constexpr char kFails[] = QT_TRANSLATE_NOOP("PaletteContrast", "fails");
// %1 and %2: the cells' numbers (text, background), %3: the ratio, %4: its mark.
constexpr char kRatioText[] = QT_TRANSLATE_NOOP("PaletteContrast", "Cell %1 on cell %2, %3, %4");
// %1 and %2: the cells' numbers (text, background), %3: APCA's value.
constexpr char kLcText[] = QT_TRANSLATE_NOOP("PaletteContrast", "Cell %1 on cell %2, %3");

// The macros only mark the literals for translation; the lookup happens here, at each call. The
// context must stay equal to the one written in the macros, or no translation is found.
QString tr(const char* text) { return QCoreApplication::translate(kContext, text); }

} // namespace

PaletteContrast::PaletteContrast(const std::vector<Color>& cells) : m_size(static_cast<int>(cells.size()))
{
    const std::size_t n = cells.size();
    m_ratio.resize(n * n);
    m_lc.resize(n * n);
    for (std::size_t text = 0; text < n; ++text)
        for (std::size_t background = 0; background < n; ++background) {
            // The row is the text and the column the background: of 5 cells, text 2 on background
            // 4 is at 2 * 5 + 4 = 14.
            m_ratio[text * n + background] = contrastRatio(cells[text], cells[background]);
            m_lc[text * n + background] = apcaContrast(cells[text], cells[background]);
        }
}

int PaletteContrast::size() const { return m_size; }

// Both indices must lie in 0 to size() - 1; they are not checked here.
double PaletteContrast::ratio(int text, int background) const
{
    return m_ratio[static_cast<std::size_t>(text * m_size + background)];
}

double PaletteContrast::lightnessContrast(int text, int background) const
{
    return m_lc[static_cast<std::size_t>(text * m_size + background)];
}

QString contrastMark(double ratio)
{
    // Strictest level first, since a ratio that passes AAA passes the others too: 4.54 misses AAA
    // and stops at AA.
    if (passes(ratio, ContrastLevel::AaaNormal))
        return tr(kAaa);
    if (passes(ratio, ContrastLevel::AaNormal))
        return tr(kAa);
    if (passes(ratio, ContrastLevel::AaLarge))
        return tr(kAaLarge);
    return tr(kFails);
}

QString contrastCellText(const PaletteContrast& grid, int text, int background, bool apca)
{
    if (apca)
        return tr(kLcText)
            .arg(text + 1)
            .arg(background + 1)
            .arg(formatLightnessContrast(grid.lightnessContrast(text, background)));
    const double ratio = grid.ratio(text, background);
    return tr(kRatioText).arg(text + 1).arg(background + 1).arg(formatContrastRatio(ratio), contrastMark(ratio));
}

} // namespace huemix
