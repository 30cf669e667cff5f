#include "dialogkit/ImageReadingWarmUp.h"

#include <QBuffer>
#include <QEvent>
#include <QImageReader>
#include <QTimer>
#include <QWidget>

namespace {

// A 1×1 transparent PNG.
const char kOnePixel[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
                         "\0\0\0\x0bIDAT\x78\x9c\x63\x60\0\x02\0\0\x05\0\x01\x7a\x5e\xab\x3f"
                         "\0\0\0\0IEND\xae\x42\x60\x82";

void readOnePixel()
{
    QByteArray bytes = QByteArray::fromRawData(kOnePixel, sizeof kOnePixel - 1);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    reader.read();
}

// Waits for the window's first paint, then reads once the loop is idle.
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
        QTimer::singleShot(0, parent(), readOnePixel);
        deleteLater();
    }
    return false;
}

} // namespace

void warmUpImageReading(QWidget* window) { new FirstPaintWatch(window); }
