// Any bytes are a palette file: reading must not crash, only an empty file
// is refused, and what a save writes reads back exactly, and is plainly a
// palette file as a file from outside must be.
#include "palette/PaletteFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const std::optional<huemix::PaletteFileContents> read = huemix::readPaletteFile(bytes);
    if (read.has_value() == bytes.isEmpty())
        std::abort();
    if (!read)
        return 0;
    // Only what a reader looks at may matter.
    if (huemix::readPaletteFile(bytes.left(huemix::kPaletteReadLimit))->cells != read->cells)
        std::abort();
    const QByteArray saved = huemix::formatPaletteFile(read->color, read->cells);
    const std::optional<huemix::PaletteFileContents> reread = huemix::readPaletteFile(saved);
    if (!reread || reread->color != read->color || reread->cells != read->cells)
        std::abort();
    if (!huemix::isPlainPaletteFile(saved))
        std::abort();
    (void)huemix::isPlainPaletteFile(bytes);
    return 0;
}
