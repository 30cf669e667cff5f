#include "palette/ByteCursor.h"

#include <cstring>

namespace huemix {

ByteCursor::ByteCursor(const QByteArray& bytes, qsizetype from) : m_bytes(bytes), m_pos(from) {}

bool ByteCursor::take(qsizetype count)
{
    if (m_failed || count < 0 || count > remaining()) {
        m_failed = true;
        return false;
    }
    return true;
}

std::uint16_t ByteCursor::word()
{
    if (!take(2))
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + m_pos);
    m_pos += 2;
    return std::uint16_t(p[0] << 8 | p[1]);
}

std::uint32_t ByteCursor::longWord()
{
    const std::uint32_t high = word();
    return high << 16 | word();
}

float ByteCursor::real()
{
    const std::uint32_t bits = longWord();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray ByteCursor::bytes(qsizetype count)
{
    if (!take(count))
        return {};
    const QByteArray part = m_bytes.mid(m_pos, count);
    m_pos += count;
    return part;
}

QString ByteCursor::utf16(qsizetype count)
{
    // count is at most 2^32, so twice it cannot overflow.
    if (!take(count * 2))
        return {};
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(word());
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

void ByteCursor::skip(qsizetype count)
{
    if (take(count))
        m_pos += count;
}

void ByteCursor::seek(qsizetype position)
{
    if (position < 0 || position > m_bytes.size())
        m_failed = true;
    else
        m_pos = position;
}

qsizetype ByteCursor::position() const { return m_pos; }

qsizetype ByteCursor::remaining() const { return m_bytes.size() - m_pos; }

bool ByteCursor::failed() const { return m_failed; }

void appendWord(QByteArray& bytes, std::uint16_t value)
{
    bytes += char(value >> 8);
    bytes += char(value & 0xFF);
}

void appendLongWord(QByteArray& bytes, std::uint32_t value)
{
    appendWord(bytes, std::uint16_t(value >> 16));
    appendWord(bytes, std::uint16_t(value & 0xFFFF));
}

void appendReal(QByteArray& bytes, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    appendLongWord(bytes, bits);
}

void appendUtf16(QByteArray& bytes, const QString& text)
{
    for (const QChar c : text)
        appendWord(bytes, c.unicode());
}

} // namespace huemix
