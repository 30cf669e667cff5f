#include "judge/Contrast.h"

#include "mixer/ColorSpaces.h"

#include <algorithm>
#include <cmath>

namespace huemix {

namespace {

// WCAG 2.x's weights of linear red, green and blue.
constexpr double kRedWeight = 0.2126;
constexpr double kGreenWeight = 0.7152;
constexpr double kBlueWeight = 0.0722;
constexpr double kFlare = 0.05;

// APCA-W3 0.0.98G-4g's constants, as its reference implementation names them.
struct ApcaConstants {
    double mainTRC = 2.4;
    double sRco = 0.2126729;
    double sGco = 0.7151522;
    double sBco = 0.0721750;
    double normBG = 0.56;
    double normTXT = 0.57;
    double revTXT = 0.62;
    double revBG = 0.65;
    double blkThrs = 0.022;
    double blkClmp = 1.414;
    double scaleBoW = 1.14;
    double scaleWoB = 1.14;
    double loBoWoffset = 0.027;
    double loWoBoffset = 0.027;
    double deltaYmin = 0.0005;
    double loClip = 0.1;
};
constexpr ApcaConstants kApca;

// APCA's screen luminance: a plain 2.4 power, not sRGB's piecewise curve.
double apcaLuminance(Color color)
{
    const auto power = [](int channel) { return std::pow(channel / 255.0, kApca.mainTRC); };
    return kApca.sRco * power(color.red()) + kApca.sGco * power(color.green()) + kApca.sBco * power(color.blue());
}

// Near black, a soft clamp that stands for the screen's flare.
double softClampBlack(double y) { return y > kApca.blkThrs ? y : y + std::pow(kApca.blkThrs - y, kApca.blkClmp); }

// One decimal place, with no minus sign on a value that rounds to zero.
QString oneDecimal(double value)
{
    const double rounded = std::round(value * 10.0) / 10.0;
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 1);
}

} // namespace

double relativeLuminance(Color color)
{
    return kRedWeight * srgbChannelToLinear(color.red()) + kGreenWeight * srgbChannelToLinear(color.green())
           + kBlueWeight * srgbChannelToLinear(color.blue());
}

double contrastRatio(Color first, Color second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + kFlare) / (std::min(a, b) + kFlare);
}

double requiredRatio(ContrastLevel level)
{
    switch (level) {
    case ContrastLevel::AaNormal:
        return 4.5;
    case ContrastLevel::AaLarge:
        return 3.0;
    case ContrastLevel::AaaNormal:
        return 7.0;
    case ContrastLevel::AaaLarge:
        return 4.5;
    }
    return 4.5;
}

bool passes(double ratio, ContrastLevel level) { return ratio >= requiredRatio(level); }

// Cut, not rounded, as the common checkers show it, so that a ratio just
// under a mark never reads as reaching it; the hair of slack keeps an exact
// 21:1 or 7:1 that the arithmetic left a little short.
QString formatContrastRatio(double ratio)
{
    double shown = std::floor(ratio * 100 + 1e-9) / 100;
    for (const ContrastLevel level : kContrastLevels) {
        if (ratio < requiredRatio(level) && shown >= requiredRatio(level))
            shown = requiredRatio(level) - 0.01;
    }
    return QString::number(shown, 'f', 2) + QLatin1String(":1");
}

double apcaContrast(Color text, Color background)
{
    const double textY = softClampBlack(apcaLuminance(text));
    const double backgroundY = softClampBlack(apcaLuminance(background));
    if (std::abs(backgroundY - textY) < kApca.deltaYmin)
        return 0.0;
    if (backgroundY > textY) {
        const double sapc = (std::pow(backgroundY, kApca.normBG) - std::pow(textY, kApca.normTXT)) * kApca.scaleBoW;
        return sapc < kApca.loClip ? 0.0 : (sapc - kApca.loBoWoffset) * 100.0;
    }
    const double sapc = (std::pow(backgroundY, kApca.revBG) - std::pow(textY, kApca.revTXT)) * kApca.scaleWoB;
    return sapc > -kApca.loClip ? 0.0 : (sapc + kApca.loWoBoffset) * 100.0;
}

QString formatLightnessContrast(double lc) { return QLatin1String("Lc ") + oneDecimal(lc); }

} // namespace huemix
