#include "details/Swatch.h"

#include "mixer/ColorRef.h"

#include <QCoreApplication>

namespace {

// %1: the cell's number, 1 to 40; %2: its colour's code.
constexpr char kCell[] = QT_TRANSLATE_NOOP("CDetailsDlg", "Cell %1, %2");

} // namespace

QColor qColorOf(COLORREF colour)
{
    return QColor(huemix::redOf(colour), huemix::greenOf(colour), huemix::blueOf(colour));
}

QString codeOf(COLORREF colour, int codeStyle)
{
    return huemix::formatColorCode(huemix::redOf(colour), huemix::greenOf(colour), huemix::blueOf(colour), codeStyle);
}

QString cellName(int index, COLORREF colour, int codeStyle)
{
    return QCoreApplication::translate("CDetailsDlg", kCell).arg(index + 1).arg(codeOf(colour, codeStyle));
}
