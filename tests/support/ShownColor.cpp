#include "ShownColor.h"

const QString kRefused = QStringLiteral("refused");

QString shown(std::optional<huemix::Color> colour)
{
    if (!colour)
        return kRefused;
    return huemix::formatColorCode(*colour, huemix::CodeStyle::Lower);
}
