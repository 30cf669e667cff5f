#include "app/QuotedColorText.h"

#include "copystr/ColorInput.h"

namespace {

constexpr QChar kCut(0x2026); // the ellipsis after a cut start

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

// The text on one line: a CR LF is one break, as a reader of the text sees it.
QString onOneLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        line.append(isLineBreak(c) || c == u'\t' ? QChar(u' ') : c);
    }
    return line;
}

QString hex(char32_t code, int digits)
{
    return QString::number(static_cast<uint>(code), 16).rightJustified(digits, QLatin1Char('0'));
}

} // namespace

QString escapedControls(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        if (code < 0x20 || code == 0x7f)
            escaped += QStringLiteral("\\x") + hex(code, 2);
        else if ((code >= 0x80 && code < 0xa0) || QChar::category(code) == QChar::Other_Format)
            escaped += code > 0xffff ? QStringLiteral("\\U") + hex(code, 8) : QStringLiteral("\\u") + hex(code, 4);
        else
            escaped += text.mid(i, units);
        i += units - 1;
    }
    return escaped;
}

QString quotedColorText(QStringView text)
{
    const QString line = onOneLine(text.trimmed());
    const QString start = huemix::quotedStart(line);
    const QString quoted = escapedControls(start);
    return start.size() < line.size() ? quoted + kCut : quoted;
}
