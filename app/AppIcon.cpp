#include "app/AppIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace {

// The sizes rendered from res/huemix.svg and compiled in (cmake/Desktop.cmake,
// HUEMIX_WINDOW_ICON_SIZES).
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128};

// Named as PNG and never guessed: a guess asks, and so loads, every image
// format plugin first, which start-up would pay for.
QPixmap decodePng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(decodePng(QStringLiteral(":/icons/huemix-%1.png").arg(size)));
    return icon;
}
