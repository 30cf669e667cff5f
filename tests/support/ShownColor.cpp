#include "ShownColor.h"

const QString kRefused = QStringLiteral("refused");

QString shown(std::optional<huemix::Color> color)
{
    if (!color)
        return kRefused;
    return huemix::formatColorCode(*color, huemix::CodeStyle::Lower);
}
