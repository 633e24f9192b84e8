// Arbitrary bytes for the records file's reader. It must never crash, whatever it takes
// must hold no more games than it counts finished nor more than it keeps, and writing
// what it read must give a file that reads back the same.
#include "savedgame/records.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<records::Records> read = records::read(bytes);
    if (!read)
        return 0;
    if (read->last.size() > records::kept || read->last.size() > read->finished || read->bestScore > 100)
        std::abort();
    const QByteArray written = records::write(*read);
    const std::optional<records::Records> again = records::read(written);
    if (!again || records::write(*again) != written)
        std::abort();
    return 0;
}
