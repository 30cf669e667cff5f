// Any bytes are a template: the expansion must never read or write out of
// bounds, and only the tokens may change the text.
#include "copystr/CopyString.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int red = data[0], green = data[1], blue = data[2];
    // The template as the dialogs hold it; its UTF-8 is what the expansion scans.
    const QByteArray tmpl =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3)).toUtf8();
    const QByteArray out = huemix::expandCopyString(QString::fromUtf8(tmpl), huemix::Color(red, green, blue)).toUtf8();
    if (!tmpl.contains("%{")) {
        // Hex tokens keep the length; each decimal token adds at most one byte.
        if (out.size() > tmpl.size() + tmpl.count('$'))
            std::abort();
    } else if (out.size() > 13 * tmpl.size()) {
        // The shortest %{...} token, %{rgb.r:99}, writes 99 bytes for its 11.
        std::abort();
    }
    if (!tmpl.contains('%') && !tmpl.contains('$') && out != tmpl)
        std::abort();
    return 0;
}
