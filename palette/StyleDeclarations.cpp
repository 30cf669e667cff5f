/*
 * Splits style sheet text into property and value pairs in one pass over the characters, without
 * interpreting selectors or values. Characters gather in a pending statement, which a semicolon, a
 * closing brace or the end of the text turns into a declaration, while an opening brace discards
 * it as the heading of a block. A stack with one flag per open block tells whether a declaration
 * stands in a theme. A scanner serves for one scan, as its position is not reset and its results
 * are moved out.
 */
#include "palette/StyleDeclarations.h"

namespace huemix {
namespace {

// Blanks around a property go, but not one that a backslash escapes: the
// last character of "--a\\ " is a space of the name.
QString trimmedProperty(const QString& text)
{
    QString property = text.trimmed();
    if (property.size() < text.size() && property.endsWith(QLatin1Char('\\'))) {
        qsizetype slashes = 0;
        while (slashes < property.size() && property[property.size() - 1 - slashes] == u'\\')
            ++slashes;
        // An odd number of backslashes means the last one escapes the blank that trimming took, so
        // that blank is put back. With two, the first escapes the second and the blank stays off.
        if (slashes % 2 == 1)
            property += text[text.indexOf(property) + property.size()];
    }
    return property;
}

class DeclarationScanner final {
public:
    DeclarationScanner(QStringView text, bool scss);
    std::vector<StyleDeclaration> scan();

private:
    void copyString(QChar quote);
    void skipComment();
    void openBlock();
    void endStatement();

    QStringView m_text;
    bool m_scss;
    qsizetype m_pos = 0;
    QString m_statement;
    std::vector<bool> m_themeBlocks;
    std::vector<StyleDeclaration> m_found;
};

DeclarationScanner::DeclarationScanner(QStringView text, bool scss) : m_text(text), m_scss(scss) {}

std::vector<StyleDeclaration> DeclarationScanner::scan()
{
    while (m_pos < m_text.size()) {
        const QChar c = m_text[m_pos];
        const QChar next = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : QChar();
        // Tested before the position moves, because skipComment expects it on the opening slash.
        // In plain CSS "//" is ordinary text.
        if (c == u'/' && (next == u'*' || (m_scss && next == u'/'))) {
            skipComment();
            continue;
        }
        ++m_pos;
        // The escaped character is copied unexamined, so an escaped semicolon or brace ends
        // nothing. The backslash is kept too, as endStatement has to see which colons are escaped.
        if (c == u'\\' && m_pos < m_text.size()) {
            m_statement += c;
            m_statement += m_text[m_pos++];
        } else if (c == u'"' || c == u'\'') {
            m_statement += c;
            copyString(c);
        } else if (c == u'{') {
            openBlock();
        } else if (c == u';') {
            endStatement();
        } else if (c == u'}') {
            // The last declaration of a block may lack its semicolon. It has to end before the
            // pop, while the flag of its own block is still on top.
            endStatement();
            if (!m_themeBlocks.empty())
                m_themeBlocks.pop_back();
        } else {
            m_statement += c;
        }
    }
    endStatement();
    return std::move(m_found);
}

void DeclarationScanner::copyString(QChar quote)
{
    while (m_pos < m_text.size()) {
        const QChar c = m_text[m_pos++];
        m_statement += c;
        // An unclosed string stops at the line feed, so a missing quote does not swallow the rest
        // of the text.
        if (c == quote || c == u'\n')
            return;
        if (c == u'\\' && m_pos < m_text.size())
            m_statement += m_text[m_pos++];
    }
}

void DeclarationScanner::skipComment()
{
    if (m_text[m_pos + 1] == u'/') {
        const qsizetype end = m_text.indexOf(u'\n', m_pos);
        // The position stays on the line feed, which then enters the statement and keeps the lines
        // before and after the comment apart.
        m_pos = end < 0 ? m_text.size() : end;
        return;
    }
    const qsizetype end = m_text.indexOf(QStringView(u"*/"), m_pos + 2);
    m_pos = end < 0 ? m_text.size() : end + 2;
    m_statement += u' ';
}

void DeclarationScanner::openBlock()
{
    // A block inside a theme inherits its flag, and each closing brace pops one flag, so the theme
    // lasts until its own brace closes.
    const bool outerTheme = !m_themeBlocks.empty() && m_themeBlocks.back();
    m_themeBlocks.push_back(outerTheme || m_statement.trimmed().startsWith(QLatin1String("@theme")));
    m_statement.clear();
}

void DeclarationScanner::endStatement()
{
    // Only the start is trimmed: the end may be a property's escaped blank.
    qsizetype start = 0;
    while (start < m_statement.size() && m_statement[start].isSpace())
        ++start;
    const QString statement = m_statement.mid(start);
    m_statement.clear();
    // The first colon that no backslash escapes ends the property.
    for (qsizetype i = 0; i < statement.size(); ++i) {
        if (statement[i] == u'\\') {
            ++i;
        } else if (statement[i] == u':') {
            const bool inTheme = !m_themeBlocks.empty() && m_themeBlocks.back();
            m_found.push_back({trimmedProperty(statement.left(i)), statement.mid(i + 1).trimmed(), inTheme});
            // Later colons belong to the value: "a: b:c" gives the property "a" and the value
            // "b:c". A statement without an unescaped colon adds nothing.
            return;
        }
    }
}

} // namespace

std::vector<StyleDeclaration> styleDeclarations(QStringView text, bool scss)
{
    return DeclarationScanner(text, scss).scan();
}

} // namespace huemix
