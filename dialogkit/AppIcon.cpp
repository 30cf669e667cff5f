#include "dialogkit/AppIcon.h"

#include "dialogkit/Log.h"
#include "dialogkit/WindowIconPixels.h"

#include <QImage>
#include <QPixmap>

QIcon LoadAppIcon()
{
    // The sizes are the build's (cmake/Desktop.cmake, HUEMIX_WINDOW_ICON_SIZES),
    // smallest first, as the window system lists them.
    if (kWindowIconPixelCount == 0)
        qCWarning(lcDialogKit) << "no window icon built in";
    QIcon icon;
    for (int i = 0; i < kWindowIconPixelCount; ++i) {
        const WindowIconPixels& pixels = kWindowIconPixels[i];
        icon.addPixmap(QPixmap::fromImage(QImage(pixels.bits, pixels.width, pixels.height, pixels.bytesPerLine,
                                                 static_cast<QImage::Format>(pixels.format))));
    }
    return icon;
}
