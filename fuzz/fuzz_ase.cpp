// Any bytes handed to the Ase reader, as ExchangeFuzz.h says.
#include "fuzz/ExchangeFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkExchangeReader(huemix::PaletteKind::Ase, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
