#include "palette/CellName.h"

#include "mixer/ColorRef.h"

#include <QCoreApplication>

namespace huemix {
namespace {

// %1: the cell's number, 1 to 40; %2: its colour's code.
constexpr char kCell[] = QT_TRANSLATE_NOOP("Palette", "Cell %1, %2");

} // namespace

QString cellName(int index, Color color, CodeStyle style)
{
    return QCoreApplication::translate("Palette", kCell).arg(index + 1).arg(formatColorCode(color, style));
}

} // namespace huemix
