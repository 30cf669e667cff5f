#include "platform/PlatformName.h"

#include <QString>

bool isWaylandPlatform(const QString& platformName)
{
    return platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}
