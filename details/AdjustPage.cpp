#include "details/AdjustPage.h"

#include "details/Labels.h"
#include "details/ModelTrack.h"
#include "dialogkit/StaticEdgeEdit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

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
}

// The values and trackbars of a colour made elsewhere.
void AdjustPage::takeColor(Model& model, huemix::Color color)
{
    model.values = trackValuesOf(model.model, color);
    model.exact = model.values;
    showValues(model);
}

void AdjustPage::showValues(Model& model)
{
    const std::array<TrackChannel, 3>& channels = trackChannels(model.model);
    for (std::size_t i = 0; i < 3; ++i) {
        ModelTrack* track = model.tracks[i];
        {
            const QSignalBlocker quiet(track);
            track->setValue(trackPositionOf(channels[i], model.values[i]));
        }
        track->setValues(model.values);
        model.fields[i]->setText(fieldText(channels[i], model.values[i]));
    }
}

void AdjustPage::moved(Model& model, int channel, int position)
{
    const auto at = static_cast<std::size_t>(channel);
    const TrackChannel& range = trackChannels(model.model)[at];
    model.values[at] =
        position == trackPositionOf(range, model.exact[at]) ? model.exact[at] : trackValueAt(range, position);
    showValues(model);
    const huemix::Color color = trackColorOf(model.model, model.values);
    if (color == m_color)
        return;
    m_color = color;
    takeColor(&model == &m_oklch ? m_hsl : m_oklch, color);
    emit colorAdjusted(color);
}
