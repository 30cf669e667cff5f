#pragma once

#include "details/TrackModels.h"

#include <QImage>
#include <QSlider>

#include <vector>

// A trackbar of the Adjust page that paints its own track: the colours along
// it at the other two values of its model, the part outside sRGB hatched.
// Its keys and its screen reader's view are the slider's, as on the main
// dialog's trackbars.
class ModelTrack final : public QSlider {
    Q_OBJECT
public:
    ModelTrack(TrackModel model, int channel, QWidget* parent);

    // The model's three values; the track is painted afresh only when the
    // other two changed.
    void setValues(const huemix::ColorTriple& values);

    // Where the track's colours lie, and the channel's value at a point of it
    // (the point's column).
    QRect trackRect() const;
    double valueAt(int x) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintStrip();
    double valueAlong(const QRect& track, int x) const;

    TrackModel m_model;
    int m_channel;
    huemix::ColorTriple m_values{};
    bool m_stale = true;
    QImage m_strip;              // one row, a pixel for each column of the track
    std::vector<bool> m_outside; // by column of the track
};
