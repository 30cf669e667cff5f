#include "app/QuotedColorText.h"

#include "copystr/ColorInput.h"

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QString quotedColorText(QStringView text)
{
    QString line = text.trimmed().toString();
    // CR LF is one break, as a reader of the text sees it.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : line) {
        if (isLineBreak(c))
            c = QLatin1Char(' ');
    }
    return huemix::quotedStart(line);
}
