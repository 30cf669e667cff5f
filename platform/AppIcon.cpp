#include "platform/AppIcon.h"

#include <QDir>

#include <algorithm>
#include <vector>

QIcon LoadAppIcon()
{
    // The sizes are the build's (cmake/Desktop.cmake): whatever it compiled in,
    // added smallest first, as the window system lists them.
    const QDir icons(QStringLiteral(":/icons"), QStringLiteral("huemix-*.png"));
    std::vector<int> sizes;
    for (const QString& name : icons.entryList(QDir::Files)) {
        bool isSize = false;
        const int size = name.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt(&isSize);
        if (isSize)
            sizes.push_back(size);
    }
    std::sort(sizes.begin(), sizes.end());
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(icons.filePath(QStringLiteral("huemix-%1.png").arg(size)), QSize(size, size));
    return icon;
}
