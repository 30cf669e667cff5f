#include "dialogkit/ImageReadingWarmUp.h"

#include <QBuffer>
#include <QEvent>
#include <QImageReader>
#include <QTimer>
#include <QWidget>

namespace {

// A reader for a named format looks the name up among the plugins' formats
// first; an empty buffer is then refused without any decoding.
void listImageFormatPlugins()
{
    QBuffer empty;
    QImageReader reader(&empty, "png");
    reader.setAutoDetectImageFormat(false);
    reader.canRead();
}

// Waits for the window's first paint, then lists once the loop is idle.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

FirstPaintWatch::FirstPaintWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, parent(), listImageFormatPlugins);
        deleteLater();
    }
    return false;
}

} // namespace

void warmUpImageReading(QWidget* window) { new FirstPaintWatch(window); }
