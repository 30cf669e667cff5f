#pragma once

#include "details/TrackModels.h"
#include "mixer/Color.h"

#include <QTimer>
#include <QWidget>

#include <array>

class ModelTrack;
class QGridLayout;
class QLineEdit;

// The Adjust page: the colour moved along OKLCH's and HSL's channels, each
// a trackbar with its value field. A move keeps the model's other two
// values as they were set: the colour made is gamut-mapped, but the values
// stay until the colour changes from elsewhere, so a lightness moved out of
// sRGB and back finds its chroma again. The other model follows the colour.
class AdjustPage final : public QWidget {
    Q_OBJECT
public:
    explicit AdjustPage(QWidget* parent);

    // A colour from elsewhere; the colour this page made itself changes nothing.
    void showColor(huemix::Color color);
    // Page Up and Page Down: the share of each trackbar that so many of
    // 255 levels are of the main dialog's.
    void setPageSize(int levels);

signals:
    // A trackbar made a new colour.
    void colorAdjusted(huemix::Color color);

private:
    struct Model {
        TrackModel model;
        std::array<ModelTrack*, 3> tracks{};
        std::array<QLineEdit*, 3> fields{};
        huemix::ColorTriple values{};
        // As the colour gave them: a trackbar back at its position has its
        // exact value back.
        huemix::ColorTriple exact{};
    };

    void buildModel(QGridLayout* grid, int row, Model& model, const char* title, const char* const (&names)[3],
                    const char* const (&labels)[3]);
    void moved(Model& model, int channel, int position);
    void takeColor(Model& model, huemix::Color color);
    void showFields(Model& model);
    void showMove();
    void showTracks();
    void onFrame();

    Model m_oklch{TrackModel::Oklch};
    Model m_hsl{TrackModel::Hsl};
    huemix::Color m_color;
    bool m_shown = false;
    // A drag moves faster than a screen shows frames: the trackbars show a
    // change at once, then at most one more a frame.
    QTimer m_frame;
    bool m_tracksStale = false;
};
