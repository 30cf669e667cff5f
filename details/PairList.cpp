#include "details/PairList.h"

#include "details/Labels.h"
#include "judge/OklabOf.h"
#include "making/ConfusablePairs.h"
#include "mixer/ColorRef.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The texts kept in the page's context, where they were first translated.
constexpr char kContext[] = "PalettePanel";
// %1: the distance under which a pair counts (deltaEOK times 100).
constexpr char kNoPairs[] = QT_TRANSLATE_NOOP("PalettePanel", "No pair under ΔE %1 for any colour vision");
// %1: the colour vision; %2, %3: the cells' numbers; %4: their distance as
// that vision sees them; %5: the cell to change; %6: its new colour's code.
constexpr char kPair[] = QT_TRANSLATE_NOOP("PalettePanel", "%1: cells %2 and %3, ΔE %4; cell %5 as %6 sets them apart");
constexpr char kPairNoFix[] = QT_TRANSLATE_NOOP("PalettePanel", "%1: cells %2 and %3, ΔE %4");
// The fix's button. %1: the cell's number; %2: its new colour's code.
constexpr char kLighten[] = QT_TRANSLATE_NOOP("PalettePanel", "Lighten cell %1 to %2");
constexpr char kDarken[] = QT_TRANSLATE_NOOP("PalettePanel", "Darken cell %1 to %2");

// The colour strips' own names for the visions.
constexpr char kVisionContext[] = "VisionPanel";

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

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

QString pairText(const huemix::ConfusablePair& pair, const std::optional<huemix::LightnessFix>& fix,
                 huemix::CodeStyle codeStyle)
{
    const QString text = translated(fix ? kPair : kPairNoFix)
                             .arg(visionName(pair.vision))
                             .arg(pair.first + 1)
                             .arg(pair.second + 1)
                             .arg(deltaE(pair.seenDistance));
    return fix ? text.arg(fix->cell + 1).arg(huemix::formatColorCode(fix->color, codeStyle)) : text;
}

QString fixText(huemix::Color before, const huemix::LightnessFix& fix, huemix::CodeStyle codeStyle)
{
    const bool lighter = huemix::oklchOf(fix.color)[0] > huemix::oklchOf(before)[0];
    return translated(lighter ? kLighten : kDarken)
        .arg(fix.cell + 1)
        .arg(huemix::formatColorCode(fix.color, codeStyle));
}

QLabel* sentence(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("PalettePair"));
    readableByKeys(label);
    return label;
}

} // namespace

PairList::PairList(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("PaletteColourBlindPairs"));
    setWidgetResizable(true);
    // The rows take the focus, not the frame around them.
    setFocusPolicy(Qt::NoFocus);
}

// The rows made anew. The old ones go once the click that may have brought
// this has returned; the focus stays on the fix in the row that was focused,
// now the next pair's.
void PairList::showPairs(const std::vector<huemix::Color>& cells, huemix::CodeStyle codeStyle)
{
    const int focused = focusedFix();
    if (QWidget* old = takeWidget())
        old->deleteLater();
    m_fixes.clear();
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->setColumnStretch(2, 1);
    const std::vector<huemix::ConfusablePair> pairs = huemix::confusablePairs(cells);
    const std::vector<std::optional<huemix::LightnessFix>> fixes = huemix::lightnessFixes(cells, pairs);
    int row = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const huemix::ConfusablePair& pair = pairs[i];
        const std::optional<huemix::LightnessFix>& fix = fixes[i];
        const QString text = pairText(pair, fix, codeStyle);
        grid->addWidget(sentence(text, rows), row++, 0);
        if (!fix)
            continue;
        auto* button = new QPushButton(fixText(cells[std::size_t(fix->cell)], *fix, codeStyle), rows);
        button->setObjectName(QStringLiteral("PalettePairFix"));
        button->setAccessibleDescription(text);
        // Enter presses the focused button alone, as everywhere in the window.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, cell = fix->cell, color = fix->color] { emit fixChosen(cell, color); });
        grid->addWidget(button, row - 1, 1);
        m_fixes.push_back(button);
    }
    if (pairs.empty())
        grid->addWidget(sentence(translated(kNoPairs).arg(deltaE(huemix::kConfusableDistance)), rows), row++, 0);
    grid->setRowStretch(row, 1);
    setWidget(rows);
    if (focused >= 0)
        focusRow(focused);
}

// The fix of that number or the last one; with none left, the first row.
void PairList::focusRow(int fix)
{
    if (!m_fixes.empty())
        m_fixes[std::min(std::size_t(fix), m_fixes.size() - 1)]->setFocus();
    else if (auto* first = widget()->findChild<QLabel*>(QStringLiteral("PalettePair")))
        first->setFocus();
}

// Which fix has the focus, -1 for none.
int PairList::focusedFix() const
{
    for (std::size_t i = 0; i < m_fixes.size(); ++i) {
        if (m_fixes[i]->hasFocus())
            return static_cast<int>(i);
    }
    return -1;
}
