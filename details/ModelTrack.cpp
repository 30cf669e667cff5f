#include "details/ModelTrack.h"

#include "dialogkit/ControlAccessible.h"
#include "mixer/GamutMap.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kTrackHeight = 10;
constexpr int kHeight = 20;

// Linear light to 8-bit sRGB by a table: a power function for each pixel of
// every track would cost more than all the rest of a move.
constexpr int kLinearSteps = 4096;

int channel8Bit(double linear)
{
    static const std::array<std::uint8_t, kLinearSteps + 1> table = [] {
        std::array<std::uint8_t, kLinearSteps + 1> levels{};
        for (int i = 0; i <= kLinearSteps; ++i)
            levels[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(huemix::srgbChannelTo8Bit(huemix::linearToSrgb(double(i) / kLinearSteps)));
        return levels;
    }();
    const double clamped = std::clamp(linear, 0.0, 1.0);
    return table[static_cast<std::size_t>(std::lround(clamped * kLinearSteps))];
}

} // namespace

ModelTrack::ModelTrack(TrackModel model, int channel, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), m_model(model), m_channel(channel)
{
    guardControlAccessibility(this);
    const TrackChannel& range = trackChannels(model)[static_cast<std::size_t>(channel)];
    setRange(0, range.steps);
    setFixedHeight(kHeight);
    // Paints every pixel of itself: a move repaints the track alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ModelTrack::setValues(const huemix::ColorTriple& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (static_cast<int>(i) != m_channel && values[i] != m_values[i])
            m_stale = true;
    }
    m_values = values;
    if (m_stale)
        update();
}

// The handle's centre spans the track: its colour under the handle is the
// colour of the value it stands at.
QRect ModelTrack::trackRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const int handle = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
    return QRect(groove.left() + handle / 2, (height() - kTrackHeight) / 2, std::max(1, groove.width() - handle),
                 kTrackHeight);
}

double ModelTrack::valueAt(int x) const { return valueAlong(trackRect(), x); }

double ModelTrack::valueAlong(const QRect& track, int x) const
{
    const TrackChannel& range = trackChannels(m_model)[static_cast<std::size_t>(m_channel)];
    const int last = track.width() - 1;
    const double along = last > 0 ? double(std::clamp(x - track.left(), 0, last)) / last : 0;
    return range.min + (range.max - range.min) * along;
}

void ModelTrack::resizeEvent(QResizeEvent* event)
{
    QSlider::resizeEvent(event);
    m_stale = true;
}

// Outside the gamut a column shows its clipped colour under the hatching:
// mapping each would cost a search per pixel.
void ModelTrack::paintStrip()
{
    const QRect track = trackRect();
    m_strip = QImage(track.width(), 1, QImage::Format_RGB32);
    m_outside.assign(static_cast<std::size_t>(track.width()), false);
    auto* row = reinterpret_cast<QRgb*>(m_strip.scanLine(0));
    huemix::ColorTriple values = m_values;
    // Along lightness or chroma the hue's sine and cosine stay.
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    double cosine = std::cos(values[2] * kRadiansPerDegree);
    double sine = std::sin(values[2] * kRadiansPerDegree);
    for (int x = 0; x < track.width(); ++x) {
        values[static_cast<std::size_t>(m_channel)] = valueAlong(track, track.left() + x);
        if (m_model == TrackModel::Hsl) {
            const huemix::ColorTriple srgb = huemix::hslToSrgb(values);
            row[x] = qRgb(huemix::srgbChannelTo8Bit(srgb[0]), huemix::srgbChannelTo8Bit(srgb[1]),
                          huemix::srgbChannelTo8Bit(srgb[2]));
            continue;
        }
        if (m_channel == 2) {
            cosine = std::cos(values[2] * kRadiansPerDegree);
            sine = std::sin(values[2] * kRadiansPerDegree);
        }
        const huemix::ColorTriple linear =
            huemix::xyzD65ToLinearSrgb(huemix::oklabToXyzD65({values[0], values[1] * cosine, values[1] * sine}));
        // The transfer function keeps 0 and 1 where they are: the gamut's
        // edge is the same in linear light. HSL lies wholly inside.
        m_outside[static_cast<std::size_t>(x)] = !huemix::inSrgbGamut(linear);
        row[x] = qRgb(channel8Bit(linear[0]), channel8Bit(linear[1]), channel8Bit(linear[2]));
    }
    m_stale = false;
}

void ModelTrack::paintEvent(QPaintEvent*)
{
    if (m_stale)
        paintStrip();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect track = trackRect();
    // The ends beyond the handle's reach take the end colours.
    painter.fillRect(QRect(0, track.top(), track.left(), track.height()), m_strip.pixel(0, 0));
    painter.fillRect(QRect(track.right() + 1, track.top(), width() - track.right() - 1, track.height()),
                     m_strip.pixel(m_strip.width() - 1, 0));
    painter.drawImage(track, m_strip);
    const QBrush hatch(QColor(0, 0, 0, 160), Qt::BDiagPattern);
    const QBrush hatchLight(QColor(255, 255, 255, 160), Qt::FDiagPattern);
    for (int x = 0; x < track.width();) {
        if (!m_outside[static_cast<std::size_t>(x)]) {
            ++x;
            continue;
        }
        int end = x;
        while (end < track.width() && m_outside[static_cast<std::size_t>(end)])
            ++end;
        // A run at an end reaches the widget's edge, as the end colours do.
        const int left = x == 0 ? 0 : track.left() + x;
        const int right = end == track.width() ? width() : track.left() + end;
        const QRect run(left, track.top(), right - left, track.height());
        // Dark and light lines, so the hatching shows on any colour.
        painter.fillRect(run, hatch);
        painter.fillRect(run, hatchLight);
        x = end;
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, track.top() - 1, width() - 1, track.height() + 1));
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    // The keyboard's trackbar: a dotted outline around it all, as the
    // palette marks its cell.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
