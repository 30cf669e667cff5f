/*
 * Parses JSON text into a tree of JsonValue by recursive descent, and writes strings back as
 * literals. value() picks a method by the first character, and object() and array() call value()
 * again one level deeper. The methods share one position that only moves forward, and a value that
 * fails makes the whole parse fail, so a half-filled tree is never returned.
 */
#include "palette/OrderedJson.h"

#include "numbers/NumberText.h"

#include <cstdlib>

namespace huemix {
namespace {

// Bounds the recursion and so the stack. The root has depth 0; a value at depth 65 fails.
constexpr int kMaxDepth = 64;

class JsonParser final {
public:
    explicit JsonParser(QStringView text);
    std::optional<JsonValue> parseDocument();

private:
    bool value(JsonValue& out, int depth);
    bool object(JsonValue& out, int depth);
    bool array(JsonValue& out, int depth);
    bool string(QString& out);
    bool number(JsonValue& out);
    bool literal(QStringView word);
    void skipBlanks();
    bool take(char16_t c);

    // A view, so the text must outlive the parser.
    QStringView m_text;
    qsizetype m_pos = 0;
};

JsonParser::JsonParser(QStringView text) : m_text(text) {}

std::optional<JsonValue> JsonParser::parseDocument()
{
    JsonValue root;
    if (!value(root, 0))
        return std::nullopt;
    skipBlanks();
    // Anything but blanks after the root, such as a second value, makes the text invalid.
    if (m_pos != m_text.size())
        return std::nullopt;
    return root;
}

void JsonParser::skipBlanks()
{
    while (m_pos < m_text.size()
           && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t' || m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r'))
        ++m_pos;
}

bool JsonParser::take(char16_t c)
{
    // Blanks stay skipped even when c is not found, so a caller can go on to try another
    // character, as object() does with "," and then "}".
    skipBlanks();
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
        ++m_pos;
        return true;
    }
    return false;
}

bool JsonParser::literal(QStringView word)
{
    // Compares only the beginning: "truex" passes here, and the leftover "x" fails in the caller,
    // which finds no comma, bracket or end of text.
    if (!m_text.sliced(m_pos).startsWith(word))
        return false;
    m_pos += word.size();
    return true;
}

bool JsonParser::value(JsonValue& out, int depth)
{
    if (depth > kMaxDepth)
        return false;
    skipBlanks();
    if (m_pos >= m_text.size())
        return false;
    switch (m_text[m_pos].unicode()) {
    case u'{':
        return object(out, depth);
    case u'[':
        return array(out, depth);
    case u'"':
        out.kind = JsonValue::Kind::String;
        return string(out.string);
    case u't':
        out.kind = JsonValue::Kind::Bool;
        out.boolean = true;
        return literal(u"true");
    case u'f':
        // Callers pass a fresh JsonValue, so boolean is already false, and kind is already Null
        // for the case below.
        out.kind = JsonValue::Kind::Bool;
        return literal(u"false");
    case u'n':
        return literal(u"null");
    default:
        return number(out);
    }
}

bool JsonParser::object(JsonValue& out, int depth)
{
    out.kind = JsonValue::Kind::Object;
    ++m_pos;
    // The empty object is settled before the loop, which demands a member each time round; that is
    // why a comma before the closing brace fails.
    if (take(u'}'))
        return true;
    do {
        // string() expects the quote right at m_pos and, unlike take() and value(), skips no
        // blanks itself.
        skipBlanks();
        QString key;
        JsonValue item;
        if (!string(key) || !take(u':') || !value(item, depth + 1))
            return false;
        // A repeated key is kept as another member; member() sorts out which one counts.
        out.members.emplace_back(std::move(key), std::move(item));
    } while (take(u','));
    return take(u'}');
}

bool JsonParser::array(JsonValue& out, int depth)
{
    out.kind = JsonValue::Kind::Array;
    ++m_pos;
    if (take(u']'))
        return true;
    do {
        JsonValue item;
        // After a trailing comma, as in "[1,]", value() meets the bracket, finds no number there
        // and fails.
        if (!value(item, depth + 1))
            return false;
        out.items.push_back(std::move(item));
    } while (take(u','));
    return take(u']');
}

bool JsonParser::string(QString& out)
{
    // Text is appended to out, so callers hand in an empty string.
    if (m_pos >= m_text.size() || m_text[m_pos] != u'"')
        return false;
    ++m_pos;
    while (m_pos < m_text.size()) {
        const QChar c = m_text[m_pos++];
        if (c == u'"')
            return true;
        if (c.unicode() < 0x20)
            return false;
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (m_pos >= m_text.size())
            return false;
        const char16_t escape = m_text[m_pos++].unicode();
        switch (escape) {
        case u'"':
        case u'\\':
        case u'/':
            out += QChar(escape);
            break;
        case u'b':
            out += u'\b';
            break;
        case u'f':
            out += u'\f';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'u': {
            // One test covers all four digits, so the loop can advance m_pos without checking
            // again.
            if (m_pos + 4 > m_text.size())
                return false;
            int code = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexDigitValue(m_text[m_pos++].unicode());
                if (digit < 0)
                    return false;
                code = code * 16 + digit;
            }
            // Each escape is one UTF-16 unit. A surrogate pair written as two escapes ends up as
            // two units in a row, which is how QString holds it.
            out += QChar(char16_t(code));
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

bool JsonParser::number(JsonValue& out)
{
    const qsizetype from = m_pos;
    while (m_pos < m_text.size()) {
        const char16_t c = m_text[m_pos].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'.' || c == u'e' || c == u'E'))
            break;
        ++m_pos;
    }
    // value() sends every unknown first character here, so an empty run means that no value starts
    // at this place.
    if (m_pos == from || m_pos - from > 400)
        return false;
    bool ok = false;
    out.kind = JsonValue::Kind::Number;
    out.number = m_text.sliced(from, m_pos - from).toDouble(&ok);
    return ok;
}

} // namespace

const JsonValue* JsonValue::member(QStringView key) const
{
    // Searching from the back makes the last of several equal keys win. The pointer leads into
    // members and holds only while that vector is unchanged.
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->first == key)
            return &it->second;
    }
    return nullptr;
}

std::optional<JsonValue> parseOrderedJson(QStringView text) { return JsonParser(text).parseDocument(); }

QString jsonString(QStringView text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

} // namespace huemix
