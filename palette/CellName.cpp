#include "palette/CellName.h"

#include "mixer/ColorRef.h"

#include <QCoreApplication>

namespace huemix {
namespace {

// %1: the cell's number, 1 to 40; %2: its colour's code.
constexpr char kCell[] = QT_TRANSLATE_NOOP("Palette", "Cell %1, %2");
// %1: the cell's number, 1 to 40; %2: its name; %3: its colour's code.
constexpr char kNamedCell[] = QT_TRANSLATE_NOOP("Palette", "Cell %1, %2, %3");

} // namespace

QString cellName(int index, Color color, CodeStyle style)
{
    return QCoreApplication::translate("Palette", kCell).arg(index + 1).arg(formatColorCode(color, style));
}

QString cellName(int index, Color color, CodeStyle style, const QString& name)
{
    if (name.isEmpty())
        return cellName(index, color, style);
    // One arg() call, so that a "%1" in the name stays as it is.
    return QCoreApplication::translate("Palette", kNamedCell)
        .arg(QString::number(index + 1), name, formatColorCode(color, style));
}

QString cellNameWithinLimit(const QString& name)
{
    const QList<uint> points = name.toUcs4();
    if (points.size() <= kCellNameLimit)
        return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), kCellNameLimit);
}

} // namespace huemix
