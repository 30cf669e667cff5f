// Any bytes handed to the Codes reader, as ExchangeFuzz.h says.
#include "fuzz/ExchangeFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkExchangeReader(huemix::PaletteKind::Codes, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
