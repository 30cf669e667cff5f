#include "dialogkit/AppIcon.h"

#include "dialogkit/Log.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <vector>

namespace {

// Named as PNG and never guessed: a guess asks, and so loads, every image
// format plugin first, which start-up would pay for.
QPixmap decodePng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcDialogKit) << "cannot read the window icon" << path << reader.errorString();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon LoadAppIcon()
{
    // The sizes are the build's (cmake/Desktop.cmake, HUEMIX_WINDOW_ICON_SIZES):
    // whatever it compiled in, added smallest first, as the window system
    // lists them.
    const QDir icons(QStringLiteral(":/icons"), QStringLiteral("huemix-*.png"));
    std::vector<int> sizes;
    for (const QString& name : icons.entryList(QDir::Files)) {
        bool isSize = false;
        const int size = name.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt(&isSize);
        if (isSize)
            sizes.push_back(size);
    }
    if (sizes.empty())
        qCWarning(lcDialogKit) << "no window icon built in";
    std::sort(sizes.begin(), sizes.end());
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(decodePng(icons.filePath(QStringLiteral("huemix-%1.png").arg(size))));
    return icon;
}
