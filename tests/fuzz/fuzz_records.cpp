// Arbitrary bytes for the records files' readers. They must never crash, whatever they
// take must hold no more games than they count finished nor more than they keep, and
// writing what they read must give a file that reads back the same. The bytes are read
// both as the first file and as the second one over a first file of a few games.
#include "savedgame/records.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const records::Records first = *records::read("Sudoku Tessaro records 1\nfinished 3\nbest time 200\n"
                                                          "best score 90\ngame 2026-03-02T20:01:00 300 0 90 0.40\n"
                                                          "game 2026-03-02T20:03:00 200 1 50 0.30\n");
    records::Records second = first;
    if (records::readPuzzles(bytes, second)) {
        if (second.bests.size() > 9 || second.streak.current > second.streak.longest || second.finished != first.finished
            || second.last.size() != first.last.size())
            std::abort();
        records::Records again = first;
        if (!records::readPuzzles(records::writePuzzles(second), again) || !(again == second))
            std::abort();
    } else if (!(second == first)) {
        std::abort();
    }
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
