#include "settings/TextEncoding.h"

#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace huemix {

namespace {

const char kReplacementUtf8[] = "\xEF\xBF\xBD";

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Without the CP932 tables the text is still shown, only with U+FFFD for
// every byte that is not UTF-8.
QString decodeCp932(const QByteArray& bytes)
{
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return QString::fromUtf8(bytes);

    // One CP932 byte never yields more than three UTF-8 bytes, and neither
    // does a replacement, so this rarely has to grow.
    QByteArray out(bytes.size() * 3 + 16, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    size_t written = 0;

    while (inLeft > 0) {
        char* outPos = out.data() + written;
        size_t outLeft = static_cast<size_t>(out.size()) - written;
        const size_t result = iconv(converter, &in, &inLeft, &outPos, &outLeft);
        written = static_cast<size_t>(outPos - out.data());
        if (result != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG || outLeft < sizeof kReplacementUtf8) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or a lead byte cut off at the end: skip just one byte so a
        // line break after a broken lead byte survives.
        std::memcpy(out.data() + written, kReplacementUtf8, sizeof kReplacementUtf8 - 1);
        written += sizeof kReplacementUtf8 - 1;
        ++in;
        --inLeft;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    out.truncate(static_cast<qsizetype>(written));
    return QString::fromUtf8(out);
}

} // namespace

bool isValidUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            // Settings files are mostly ASCII: skip it eight bytes at a time.
            quint64 chunk = 0;
            while (size - i >= 8) {
                std::memcpy(&chunk, data + i, sizeof chunk);
                if (chunk & 0x8080808080808080ULL)
                    break;
                i += 8;
            }
            if (i < size && data[i] < 0x80)
                ++i;
            continue;
        }
        int length = 0;
        char32_t codePoint = 0;
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        } else {
            return false;
        }
        if (size - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            if (!isContinuation(data[i + k]))
                return false;
            codePoint = (codePoint << 6) | (data[i + k] & 0x3F);
        }
        if (codePoint < minimum || codePoint > 0x10FFFF
            || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

QString fromUtf8Exactly(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

QString decodeSettingsText(const QByteArray& bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    if (isValidUtf8(text))
        return fromUtf8Exactly(text);
    return decodeCp932(text);
}

} // namespace huemix
