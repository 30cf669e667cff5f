#include "app/AppIcon.h"

#include <QString>

namespace {

// The sizes rendered from res/huemix.svg at build time (res/CMakeLists.txt).
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/huemix-%1.png").arg(size), QSize(size, size));
    return icon;
}
