#include "platform/IniDocument.h"

#include "platform/TextEncoding.h"

namespace huemix {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// A line break cannot live inside one line of the file, so it becomes a
// space wherever a name or value is written.
QString oneLine(QStringView text)
{
    QString result = text.toString();
    for (QChar& c : result) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return result;
}

QString writtenName(QStringView name)
{
    return trimBlanks(oneLine(name)).toString();
}

QString foldedName(QStringView name)
{
    return writtenName(name).toCaseFolded();
}

// Chosen so that reading the line back gives the value unchanged: blanks
// at either end or a quoted-looking value would otherwise be stripped.
QString writtenValue(const QString& value)
{
    const QString text = oneLine(value);
    if (text.isEmpty())
        return text;
    const bool looksQuoted = text.size() >= 2 && text.front() == u'"' && text.back() == u'"';
    if (isBlank(text.front()) || isBlank(text.back()) || looksQuoted)
        return u'"' + text + u'"';
    return text;
}

enum class LineKind { Other, Section, Key };

struct LineInfo {
    LineKind kind = LineKind::Other;
    QStringView name;
};

LineInfo classify(QStringView line)
{
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    if (start == line.size() || line[start] == u';')
        return {};
    if (line[start] == u'[') {
        // The last ']' so that a name holding ']' still reads back whole.
        const qsizetype close = line.lastIndexOf(u']');
        if (close <= start)
            return {};
        return {LineKind::Section, trimBlanks(line.mid(start + 1, close - start - 1))};
    }
    const qsizetype equals = line.indexOf(u'=', start);
    if (equals < 0)
        return {};
    return {LineKind::Key, trimBlanks(line.mid(start, equals - start))};
}

QString lineValue(QStringView line)
{
    QStringView text = trimBlanks(line.mid(line.indexOf(u'=') + 1));
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        text = text.mid(1, text.size() - 2);
    return text.toString();
}

QStringView endingText(IniDocument::LineEnding ending)
{
    switch (ending) {
    case IniDocument::LineEnding::CrLf:
        return u"\r\n";
    case IniDocument::LineEnding::Cr:
        return u"\r";
    case IniDocument::LineEnding::Lf:
        break;
    }
    return u"\n";
}

} // namespace

IniDocument IniDocument::parse(const QByteArray& bytes)
{
    IniDocument document;
    const QString text = decodeSettingsText(bytes);

    // The first line break decides how the file is written back. A file
    // with no LF at all but CRs is an old Mac file and is split on CR.
    QChar separator = u'\n';
    const qsizetype firstLf = text.indexOf(u'\n');
    if (firstLf > 0 && text[firstLf - 1] == u'\r') {
        document.m_lineEnding = LineEnding::CrLf;
    } else if (firstLf < 0 && text.contains(u'\r')) {
        document.m_lineEnding = LineEnding::Cr;
        separator = u'\r';
    }

    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(separator, start);
        if (end < 0)
            end = text.size();
        qsizetype length = end - start;
        if (separator == u'\n' && length > 0 && text[end - 1] == u'\r')
            --length;
        document.addLine(text.mid(start, length));
        start = end + 1;
    }
    return document;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    int block = 0;
    int line = 0;
    if (!findKey(foldedName(section), foldedName(key), &block, &line))
        return std::nullopt;
    return lineValue(m_blocks[block].lines[line]);
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString foldedSection = foldedName(section);
    const QString foldedKey = foldedName(key);
    const QString text = writtenValue(value);

    int block = 0;
    int line = 0;
    if (findKey(foldedSection, foldedKey, &block, &line)) {
        // Keep everything up to the value, so the key keeps its spelling
        // and the line its indentation.
        QString& current = m_blocks[block].lines[line];
        qsizetype keep = current.indexOf(u'=') + 1;
        while (keep < current.size() && isBlank(current[keep]))
            ++keep;
        current = current.left(keep) + text;
        return;
    }

    const QString newLine = writtenName(key) + u'=' + text;
    const auto sections = m_sectionBlocks.constFind(foldedSection);
    if (sections != m_sectionBlocks.constEnd()) {
        // Right after the last key, so comments and blank lines that follow
        // the section stay below it.
        Block& target = m_blocks[sections->front()];
        const int at = target.lastKeyLine >= 0 ? target.lastKeyLine + 1 : 1;
        target.lines.insert(target.lines.begin() + at, newLine);
        target.keyLines.insert(foldedKey, at);
        target.lastKeyLine = at;
        return;
    }

    const int created = appendBlock(foldedSection);
    Block& target = m_blocks[created];
    target.lines.push_back(u'[' + writtenName(section) + u']');
    target.lines.push_back(newLine);
    target.keyLines.insert(foldedKey, 1);
    target.lastKeyLine = 1;
}

QByteArray IniDocument::serialize() const
{
    const QStringView ending = endingText(m_lineEnding);
    qsizetype length = 0;
    for (const Block& block : m_blocks) {
        for (const QString& line : block.lines)
            length += line.size() + ending.size();
    }
    QString text;
    text.reserve(length);
    for (const Block& block : m_blocks) {
        for (const QString& line : block.lines) {
            text += line;
            text += ending;
        }
    }
    return text.toUtf8();
}

void IniDocument::addLine(QString line)
{
    const LineInfo info = classify(line);
    if (info.kind == LineKind::Section) {
        const int created = appendBlock(info.name.toString().toCaseFolded());
        m_blocks[created].lines.push_back(std::move(line));
        return;
    }
    Block& block = m_blocks.back();
    const int index = static_cast<int>(block.lines.size());
    if (info.kind == LineKind::Key) {
        const QString folded = info.name.toString().toCaseFolded();
        if (!block.keyLines.contains(folded))
            block.keyLines.insert(folded, index);
        block.lastKeyLine = index;
    }
    block.lines.push_back(std::move(line));
}

int IniDocument::appendBlock(const QString& foldedName)
{
    const int index = static_cast<int>(m_blocks.size());
    m_blocks.emplace_back();
    m_sectionBlocks[foldedName].push_back(index);
    return index;
}

bool IniDocument::findKey(const QString& foldedSection, const QString& foldedKey,
                          int* block, int* line) const
{
    const auto sections = m_sectionBlocks.constFind(foldedSection);
    if (sections == m_sectionBlocks.constEnd())
        return false;
    for (const int candidate : *sections) {
        const QHash<QString, int>& keys = m_blocks[candidate].keyLines;
        const auto found = keys.constFind(foldedKey);
        if (found != keys.constEnd()) {
            *block = candidate;
            *line = found.value();
            return true;
        }
    }
    return false;
}

} // namespace huemix
