#include "details/AdjustPage.h"

#include "details/Labels.h"
#include "details/ModelTrack.h"
#include "dialogkit/StaticEdgeEdit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kOklch[] = QT_TRANSLATE_NOOP("AdjustPage", "OKLCH");
constexpr char kHsl[] = QT_TRANSLATE_NOOP("AdjustPage", "HSL");
const char* const kOklchLabels[] = {QT_TRANSLATE_NOOP("AdjustPage", "Lightness"),
                                    QT_TRANSLATE_NOOP("AdjustPage", "Chroma"), QT_TRANSLATE_NOOP("AdjustPage", "Hue")};
const char* const kHslLabels[] = {QT_TRANSLATE_NOOP("AdjustPage", "Hue"), QT_TRANSLATE_NOOP("AdjustPage", "Saturation"),
                                  QT_TRANSLATE_NOOP("AdjustPage", "Lightness")};
// What a screen reader says: the model with the channel, for the trackbar
// and for its value field.
const char* const kOklchNames[] = {QT_TRANSLATE_NOOP("AdjustPage", "OKLCH lightness"),
                                   QT_TRANSLATE_NOOP("AdjustPage", "OKLCH chroma"),
                                   QT_TRANSLATE_NOOP("AdjustPage", "OKLCH hue")};
const char* const kHslNames[] = {QT_TRANSLATE_NOOP("AdjustPage", "HSL hue"),
                                 QT_TRANSLATE_NOOP("AdjustPage", "HSL saturation"),
                                 QT_TRANSLATE_NOOP("AdjustPage", "HSL lightness")};
// %1: the trackbar's name.
constexpr char kValueName[] = QT_TRANSLATE_NOOP("AdjustPage", "%1 value");

const char* const kOklchObjects[] = {"AdjustOklchL", "AdjustOklchC", "AdjustOklchH"};
const char* const kHslObjects[] = {"AdjustHslH", "AdjustHslS", "AdjustHslL"};

constexpr int kTrackWidth = 320;
// A frame of a 60 Hz screen.
constexpr int kFrameMs = 16;

QString fieldText(const TrackChannel& channel, double value)
{
    return QString::number(value * channel.shown, 'f', channel.decimals);
}

} // namespace

AdjustPage::AdjustPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailsAdjust"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    column->addStretch();
    buildModel(grid, 0, m_oklch, kOklch, kOklchNames, kOklchLabels);
    buildModel(grid, 4, m_hsl, kHsl, kHslNames, kHslLabels);
    m_frame.setSingleShot(true);
    m_frame.setInterval(kFrameMs);
    m_frame.setTimerType(Qt::PreciseTimer);
    connect(&m_frame, &QTimer::timeout, this, &AdjustPage::onFrame);
    grid->setColumnStretch(3, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        m_oklch.tracks[i]->setObjectName(QLatin1String(kOklchObjects[i]));
        m_oklch.fields[i]->setObjectName(QLatin1String(kOklchObjects[i]) + QLatin1String("Value"));
        m_hsl.tracks[i]->setObjectName(QLatin1String(kHslObjects[i]));
        m_hsl.fields[i]->setObjectName(QLatin1String(kHslObjects[i]) + QLatin1String("Value"));
    }
}

void AdjustPage::buildModel(QGridLayout* grid, int row, Model& model, const char* title, const char* const (&names)[3],
                            const char* const (&labels)[3])
{
    grid->addWidget(headingLabel(tr(title), this), row, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* label = new QLabel(tr(labels[i]), this);
        auto* field = new StaticEdgeEdit(this);
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 6);
        field->setAccessibleName(tr(kValueName).arg(tr(names[i])));
        field->setFocusPolicy(Qt::NoFocus);
        // Fills its own background: a new value repaints the field alone.
        field->setBackgroundRole(QPalette::Window);
        field->setAutoFillBackground(true);
        auto* track = new ModelTrack(model.model, i, this);
        track->setAccessibleName(tr(names[i]));
        track->setFixedWidth(kTrackWidth);
        label->setBuddy(track);
        grid->addWidget(label, row + 1 + i, 0);
        grid->addWidget(field, row + 1 + i, 1);
        grid->addWidget(track, row + 1 + i, 2);
        model.tracks[at] = track;
        model.fields[at] = field;
        connect(track, &QSlider::valueChanged, this, [this, &model, i](int position) { moved(model, i, position); });
    }
}

void AdjustPage::showColor(huemix::Color color)
{
    if (m_shown && color == m_color)
        return;
    m_shown = true;
    m_color = color;
    takeColor(m_oklch, color);
    takeColor(m_hsl, color);
    // The window shows a change from elsewhere once a frame already.
    showTracks();
}

void AdjustPage::setPageSize(int levels)
{
    for (Model* model : {&m_oklch, &m_hsl}) {
        const std::array<TrackChannel, 3>& channels = trackChannels(model->model);
        for (std::size_t i = 0; i < 3; ++i)
            model->tracks[i]->setPageStep(
                std::max(1, static_cast<int>(std::lround(channels[i].steps * levels / 255.0))));
    }
}

// The values and fields of a colour made elsewhere.
void AdjustPage::takeColor(Model& model, huemix::Color color)
{
    model.values = trackValuesOf(model.model, color);
    model.exact = model.values;
    showFields(model);
}

void AdjustPage::showFields(Model& model)
{
    const std::array<TrackChannel, 3>& channels = trackChannels(model.model);
    for (std::size_t i = 0; i < 3; ++i)
        model.fields[i]->setText(fieldText(channels[i], model.values[i]));
}

// While a drag goes on, the trackbars follow at most once a frame, as the
// window follows the main dialog's trackbars; the fields at once.
void AdjustPage::showMove()
{
    if (m_frame.isActive()) {
        m_tracksStale = true;
        return;
    }
    showTracks();
    m_frame.start();
}

void AdjustPage::showTracks()
{
    m_tracksStale = false;
    for (Model* model : {&m_oklch, &m_hsl}) {
        const std::array<TrackChannel, 3>& channels = trackChannels(model->model);
        for (std::size_t i = 0; i < 3; ++i) {
            ModelTrack* track = model->tracks[i];
            {
                const QSignalBlocker quiet(track);
                track->setValue(trackPositionOf(channels[i], model->values[i]));
            }
            track->setValues(model->values);
        }
    }
}

void AdjustPage::onFrame()
{
    if (!m_tracksStale)
        return;
    showTracks();
    m_frame.start();
}

void AdjustPage::moved(Model& model, int channel, int position)
{
    const auto at = static_cast<std::size_t>(channel);
    const TrackChannel& range = trackChannels(model.model)[at];
    model.values[at] =
        position == trackPositionOf(range, model.exact[at]) ? model.exact[at] : trackValueAt(range, position);
    showFields(model);
    const huemix::Color color = trackColorOf(model.model, model.values);
    const bool changed = color != m_color;
    if (changed) {
        m_color = color;
        takeColor(&model == &m_oklch ? m_hsl : m_oklch, color);
    }
    showMove();
    if (changed)
        emit colorAdjusted(color);
}
