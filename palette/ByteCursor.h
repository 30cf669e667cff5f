#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace huemix {

// Reads big-endian fields from bytes, never past their end: a read that
// does not fit marks the cursor failed and gives 0 (or an empty text).
class ByteCursor final {
public:
    explicit ByteCursor(const QByteArray& bytes, qsizetype from = 0);

    std::uint16_t word();
    std::uint32_t longWord();
    float real();
    QByteArray bytes(qsizetype count);
    // count UTF-16 code units, big-endian; NULs at the end dropped.
    QString utf16(qsizetype count);
    void skip(qsizetype count);
    void seek(qsizetype position);

    qsizetype position() const;
    qsizetype remaining() const;
    bool failed() const;

private:
    bool take(qsizetype count);

    const QByteArray& m_bytes;
    qsizetype m_pos;
    bool m_failed = false;
};

// The writing side: appends big-endian fields.
void appendWord(QByteArray& bytes, std::uint16_t value);
void appendLongWord(QByteArray& bytes, std::uint32_t value);
void appendReal(QByteArray& bytes, float value);
void appendUtf16(QByteArray& bytes, const QString& text);

} // namespace huemix
