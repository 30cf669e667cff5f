/*
 * Builds the translated labels for the cells the fills make. Each text stands as a marked literal,
 * which Qt's translation tools can collect, and is looked up only when a name is asked for, so the
 * result follows the translators installed at that moment. Fractions become whole percentages
 * before they go in; member and cell numbers go in as given.
 */
#include "making/FillNames.h"

#include <QCoreApplication>

#include <cmath>

namespace huemix {
namespace {

// %1: a whole percentage of lightness.
constexpr char kShade[] = QT_TRANSLATE_NOOP("Making", "shade %1 %");
constexpr char kBase[] = QT_TRANSLATE_NOOP("Making", "base %1 %");
constexpr char kTint[] = QT_TRANSLATE_NOOP("Making", "tint %1 %");
// %1: the member's number, from 1.
constexpr char kComplementary[] = QT_TRANSLATE_NOOP("Making", "complement %1");
constexpr char kAnalogous[] = QT_TRANSLATE_NOOP("Making", "analogous %1");
constexpr char kTriadic[] = QT_TRANSLATE_NOOP("Making", "triad %1");
constexpr char kSplit[] = QT_TRANSLATE_NOOP("Making", "split complement %1");
constexpr char kTetradic[] = QT_TRANSLATE_NOOP("Making", "tetrad %1");
// %1: a harmony's member, %2: a step of its scale.
constexpr char kMemberStep[] = QT_TRANSLATE_NOOP("Making", "%1, %2");
// %1: a whole percentage of the way.
constexpr char kGradient[] = QT_TRANSLATE_NOOP("Making", "mix %1 %");
constexpr char kDistinct[] = QT_TRANSLATE_NOOP("Making", "distinct %1");
// %1: the whole percentage of the image's pixels.
constexpr char kImage[] = QT_TRANSLATE_NOOP("Making", "image %1 %");

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
// source text comes back.
QString tr(const char* text) { return QCoreApplication::translate("Making", text); }

// Rounds to the nearest: 0.29 * 100 falls just under 29 in doubles, and a bare cast would make it
// 28.
int percent(double fraction) { return static_cast<int>(std::lround(fraction * 100)); }

const char* memberText(Harmony harmony)
{
    switch (harmony) {
    case Harmony::Complementary:
        return kComplementary;
    case Harmony::Analogous:
        return kAnalogous;
    case Harmony::Triadic:
        return kTriadic;
    case Harmony::SplitComplementary:
        return kSplit;
    case Harmony::Tetradic:
        break;
    }
    return kTetradic;
}

} // namespace

QString scaleName(ScaleStep step, double lightness)
{
    const char* text = step == ScaleStep::Shade ? kShade : step == ScaleStep::Tint ? kTint : kBase;
    return tr(text).arg(percent(lightness));
}

QString harmonyMemberName(Harmony harmony, int member) { return tr(memberText(harmony)).arg(member); }

// The two-text arg() fills both places in one pass, so a "%2" inside member would stay as it is;
// chained calls would replace it.
QString harmonyScaleName(const QString& member, const QString& step) { return tr(kMemberStep).arg(member, step); }

QString gradientName(double fraction) { return tr(kGradient).arg(percent(fraction)); }

QString distinctName(int number) { return tr(kDistinct).arg(number); }

QString imageColorName(double share) { return tr(kImage).arg(percent(share)); }

} // namespace huemix
