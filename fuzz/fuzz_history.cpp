// Any bytes are a history file: reading must not crash, what it reads keeps
// the list's rules, and what a save writes reads back exactly.
#include "history/ColorHistory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const std::optional<huemix::ColorHistory> read = huemix::ColorHistory::fromText(bytes);
    if (!read)
        return 0;
    const QList<huemix::Color>& colors = read->colors();
    if (colors.size() > huemix::ColorHistory::kLength)
        std::abort();
    for (qsizetype i = 0; i < colors.size(); ++i) {
        if (colors[i].packed() > 0xFFFFFF || (i > 0 && colors[i] == colors[i - 1]))
            std::abort();
    }
    const std::optional<huemix::ColorHistory> reread = huemix::ColorHistory::fromText(read->toText());
    if (!reread || reread->colors() != colors)
        std::abort();
    return 0;
}
