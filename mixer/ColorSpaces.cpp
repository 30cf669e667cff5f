#include "mixer/ColorSpaces.h"

#include <QLatin1String>

#include <cmath>

// Matrices and constants: CSS Color Module Level 4, "Sample code for color
// conversions" (the rational forms where it gives them).
namespace huemix {
namespace {

using Matrix = std::array<ColorTriple, 3>;

constexpr double kPi = 3.14159265358979323846;

constexpr Matrix kLinearSrgbToXyz = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix kXyzToLinearSrgb = {{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
constexpr Matrix kLinearP3ToXyz = {{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
constexpr Matrix kXyzToLinearP3 = {{
    {446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
    {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
    {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415},
}};
constexpr Matrix kLinearA98ToXyz = {{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};
constexpr Matrix kXyzToLinearA98 = {{
    {1829569.0 / 896150, -506331.0 / 896150, -308931.0 / 896150},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {16779.0 / 1248040, -147721.0 / 1248040, 1266979.0 / 1248040},
}};
// ProPhoto is relative to D50; its matrix has no rational form.
constexpr Matrix kLinearProphotoToXyzD50 = {{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.00000000000000000, 0.00000000000000000, 0.82510460251046020},
}};
constexpr Matrix kXyzD50ToLinearProphoto = {{
    {1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
    {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
    {0.00000000000000000, 0.00000000000000000, 1.21196754563894520},
}};
constexpr Matrix kLinearRec2020ToXyz = {{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};
constexpr Matrix kXyzToLinearRec2020 = {{
    {30757411.0 / 17917100, -6372589.0 / 17917100, -4539589.0 / 17917100},
    {-19765991.0 / 29648200, 47925759.0 / 29648200, 467509.0 / 29648200},
    {792561.0 / 44930125, -1921689.0 / 44930125, 42328811.0 / 44930125},
}};
constexpr Matrix kD65ToD50 = {{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix kD50ToD65 = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
constexpr Matrix kXyzToLms = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix kLmsToOklab = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix kLmsToXyz = {{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Matrix kOklabToLms = {{
    {1.0000000000000000, 0.3963377773761749, 0.2158037573099136},
    {1.0000000000000000, -0.1055613458156586, -0.0638541728258133},
    {1.0000000000000000, -0.0894841775298119, -1.2914855480194092},
}};

// D50 from its four-figure chromaticities; Lab's constants as rationals.
constexpr ColorTriple kD50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
constexpr double kLabEpsilon = 216.0 / 24389;
constexpr double kLabKappa = 24389.0 / 27;

// rec2020 is display-referred: BT.1886's curve with no black lift, a pure
// 2.4 gamma (CSS Color 4, csswg-drafts issue 12574, resolved 2025-08-19),
// no longer BT.2020's camera curve.
constexpr double kRec2020Gamma = 2.4;

ColorTriple multiply(const Matrix& m, const ColorTriple& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

template <typename Function> ColorTriple eachChannel(const ColorTriple& v, Function f)
{
    return {f(v[0]), f(v[1]), f(v[2])};
}

// A transfer function given for values from 0 applied to negative ones by reflection.
template <typename Function> double reflected(double value, Function f) { return value < 0 ? -f(-value) : f(value); }

double labF(double value) { return value > kLabEpsilon ? std::cbrt(value) : (kLabKappa * value + 16) / 116; }

double labFInverse(double f)
{
    const double cube = f * f * f;
    return cube > kLabEpsilon ? cube : (116 * f - 16) / kLabKappa;
}

} // namespace

double srgbToLinear(double value)
{
    return reflected(value, [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); });
}

double linearToSrgb(double value)
{
    return reflected(value, [](double v) { return v > 0.0031308 ? 1.055 * std::pow(v, 1 / 2.4) - 0.055 : 12.92 * v; });
}

double a98ToLinear(double value)
{
    return reflected(value, [](double v) { return std::pow(v, 563.0 / 256); });
}

double linearToA98(double value)
{
    return reflected(value, [](double v) { return std::pow(v, 256.0 / 563); });
}

double prophotoToLinear(double value)
{
    return reflected(value, [](double v) { return v <= 16.0 / 512 ? v / 16 : std::pow(v, 1.8); });
}

double linearToProphoto(double value)
{
    return reflected(value, [](double v) { return v >= 1.0 / 512 ? std::pow(v, 1 / 1.8) : 16 * v; });
}

double rec2020ToLinear(double value)
{
    return reflected(value, [](double v) { return std::pow(v, kRec2020Gamma); });
}

double linearToRec2020(double value)
{
    return reflected(value, [](double v) { return std::pow(v, 1 / kRec2020Gamma); });
}

double srgbChannelToLinear(int channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (int i = 0; i < 256; ++i)
            linear[static_cast<std::size_t>(i)] = srgbToLinear(i / 255.0);
        return linear;
    }();
    return table[static_cast<std::size_t>(channel & 0xFF)];
}

ColorTriple linearSrgbToXyzD65(const ColorTriple& rgb) { return multiply(kLinearSrgbToXyz, rgb); }
ColorTriple xyzD65ToLinearSrgb(const ColorTriple& xyz) { return multiply(kXyzToLinearSrgb, xyz); }
ColorTriple linearDisplayP3ToXyzD65(const ColorTriple& rgb) { return multiply(kLinearP3ToXyz, rgb); }
ColorTriple xyzD65ToLinearDisplayP3(const ColorTriple& xyz) { return multiply(kXyzToLinearP3, xyz); }
ColorTriple linearA98ToXyzD65(const ColorTriple& rgb) { return multiply(kLinearA98ToXyz, rgb); }
ColorTriple xyzD65ToLinearA98(const ColorTriple& xyz) { return multiply(kXyzToLinearA98, xyz); }
ColorTriple linearProphotoToXyzD50(const ColorTriple& rgb) { return multiply(kLinearProphotoToXyzD50, rgb); }
ColorTriple xyzD50ToLinearProphoto(const ColorTriple& xyz) { return multiply(kXyzD50ToLinearProphoto, xyz); }
ColorTriple linearRec2020ToXyzD65(const ColorTriple& rgb) { return multiply(kLinearRec2020ToXyz, rgb); }
ColorTriple xyzD65ToLinearRec2020(const ColorTriple& xyz) { return multiply(kXyzToLinearRec2020, xyz); }
ColorTriple xyzD65ToD50(const ColorTriple& xyz) { return multiply(kD65ToD50, xyz); }
ColorTriple xyzD50ToD65(const ColorTriple& xyz) { return multiply(kD50ToD65, xyz); }

ColorTriple xyzD50ToLabF(const ColorTriple& xyz)
{
    return {labF(xyz[0] / kD50White[0]), labF(xyz[1] / kD50White[1]), labF(xyz[2] / kD50White[2])};
}

ColorTriple labOfLabF(const ColorTriple& f) { return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])}; }

ColorTriple xyzD50ToLab(const ColorTriple& xyz) { return labOfLabF(xyzD50ToLabF(xyz)); }

ColorTriple labToXyzD50(const ColorTriple& lab)
{
    const double fy = (lab[0] + 16) / 116;
    const double fx = lab[1] / 500 + fy;
    const double fz = fy - lab[2] / 200;
    const double y = lab[0] > kLabKappa * kLabEpsilon ? fy * fy * fy : lab[0] / kLabKappa;
    return {labFInverse(fx) * kD50White[0], y * kD50White[1], labFInverse(fz) * kD50White[2]};
}

ColorTriple xyzD65ToLmsRoots(const ColorTriple& xyz)
{
    // cbrt keeps the sign, as the sample code's Math.cbrt does.
    return eachChannel(multiply(kXyzToLms, xyz), [](double c) { return std::cbrt(c); });
}

ColorTriple oklabOfLmsRoots(const ColorTriple& lms) { return multiply(kLmsToOklab, lms); }

ColorTriple xyzD65ToOklab(const ColorTriple& xyz) { return oklabOfLmsRoots(xyzD65ToLmsRoots(xyz)); }

ColorTriple oklabToXyzD65(const ColorTriple& oklab)
{
    return multiply(kLmsToXyz, eachChannel(multiply(kOklabToLms, oklab), [](double c) { return c * c * c; }));
}

ColorTriple rectangularToPolar(const ColorTriple& lab)
{
    const double chroma = std::hypot(lab[1], lab[2]);
    double hue = chroma == 0 ? 0.0 : std::atan2(lab[2], lab[1]) * 180 / kPi;
    if (hue < 0)
        hue += 360;
    if (hue >= 360)
        hue -= 360;
    return {lab[0], chroma, hue};
}

ColorTriple polarToRectangular(const ColorTriple& lch)
{
    const double radians = lch[2] * kPi / 180;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

ColorTriple toXyzD65(ColorSpace space, const ColorTriple& values)
{
    switch (space) {
    case ColorSpace::Srgb:
        return linearSrgbToXyzD65(eachChannel(values, srgbToLinear));
    case ColorSpace::SrgbLinear:
        return linearSrgbToXyzD65(values);
    case ColorSpace::DisplayP3:
        return linearDisplayP3ToXyzD65(eachChannel(values, srgbToLinear));
    case ColorSpace::A98Rgb:
        return linearA98ToXyzD65(eachChannel(values, a98ToLinear));
    case ColorSpace::ProphotoRgb:
        return xyzD50ToD65(linearProphotoToXyzD50(eachChannel(values, prophotoToLinear)));
    case ColorSpace::Rec2020:
        return linearRec2020ToXyzD65(eachChannel(values, rec2020ToLinear));
    case ColorSpace::XyzD50:
        return xyzD50ToD65(values);
    case ColorSpace::XyzD65:
        return values;
    case ColorSpace::Lab:
        return xyzD50ToD65(labToXyzD50(values));
    case ColorSpace::Lch:
        return xyzD50ToD65(labToXyzD50(polarToRectangular(values)));
    case ColorSpace::Oklab:
        return oklabToXyzD65(values);
    case ColorSpace::Oklch:
        return oklabToXyzD65(polarToRectangular(values));
    case ColorSpace::Hsl:
        return toXyzD65(ColorSpace::Srgb, hslToSrgb(values));
    case ColorSpace::Hsv:
        return toXyzD65(ColorSpace::Srgb, hsvToSrgb(values));
    case ColorSpace::Hwb:
        return toXyzD65(ColorSpace::Srgb, hwbToSrgb(values));
    }
    return values;
}

ColorTriple fromXyzD65(ColorSpace space, const ColorTriple& xyz)
{
    switch (space) {
    case ColorSpace::Srgb:
        return eachChannel(xyzD65ToLinearSrgb(xyz), linearToSrgb);
    case ColorSpace::SrgbLinear:
        return xyzD65ToLinearSrgb(xyz);
    case ColorSpace::DisplayP3:
        return eachChannel(xyzD65ToLinearDisplayP3(xyz), linearToSrgb);
    case ColorSpace::A98Rgb:
        return eachChannel(xyzD65ToLinearA98(xyz), linearToA98);
    case ColorSpace::ProphotoRgb:
        return eachChannel(xyzD50ToLinearProphoto(xyzD65ToD50(xyz)), linearToProphoto);
    case ColorSpace::Rec2020:
        return eachChannel(xyzD65ToLinearRec2020(xyz), linearToRec2020);
    case ColorSpace::XyzD50:
        return xyzD65ToD50(xyz);
    case ColorSpace::XyzD65:
        return xyz;
    case ColorSpace::Lab:
        return xyzD50ToLab(xyzD65ToD50(xyz));
    case ColorSpace::Lch:
        return rectangularToPolar(xyzD50ToLab(xyzD65ToD50(xyz)));
    case ColorSpace::Oklab:
        return xyzD65ToOklab(xyz);
    case ColorSpace::Oklch:
        return rectangularToPolar(xyzD65ToOklab(xyz));
    case ColorSpace::Hsl:
        return srgbToHsl(fromXyzD65(ColorSpace::Srgb, xyz));
    case ColorSpace::Hsv:
        return srgbToHsv(fromXyzD65(ColorSpace::Srgb, xyz));
    case ColorSpace::Hwb:
        return srgbToHwb(fromXyzD65(ColorSpace::Srgb, xyz));
    }
    return xyz;
}

ColorTriple convertColor(ColorSpace from, ColorSpace to, const ColorTriple& values)
{
    if (from == to)
        return values;
    return fromXyzD65(to, toXyzD65(from, values));
}

double deltaEOK(const ColorTriple& oklab1, const ColorTriple& oklab2)
{
    const double dl = oklab1[0] - oklab2[0];
    const double da = oklab1[1] - oklab2[1];
    const double db = oklab1[2] - oklab2[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

namespace {

struct PredefinedSpace {
    const char* name;
    ColorSpace space;
};

constexpr PredefinedSpace kPredefinedSpaces[] = {
    {"srgb", ColorSpace::Srgb},      {"srgb-linear", ColorSpace::SrgbLinear},   {"display-p3", ColorSpace::DisplayP3},
    {"a98-rgb", ColorSpace::A98Rgb}, {"prophoto-rgb", ColorSpace::ProphotoRgb}, {"rec2020", ColorSpace::Rec2020},
    {"xyz", ColorSpace::XyzD65},     {"xyz-d50", ColorSpace::XyzD50},           {"xyz-d65", ColorSpace::XyzD65},
};

} // namespace

std::optional<ColorSpace> predefinedColorSpace(QStringView name)
{
    for (const PredefinedSpace& entry : kPredefinedSpaces) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.space;
    }
    return std::nullopt;
}

} // namespace huemix
