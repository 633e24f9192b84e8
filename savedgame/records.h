#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The player's personal records: every game finished by DONE with a full, valid board.
// One small text file under the game's data folder:
//
//   Sudoku Tessaro records 1
//   finished <games finished>
//   best time <fewest seconds on the clock>
//   best score <highest score>
//   game <date yyyy-MM-ddTHH:mm:ss> <seconds> <hints> <score> <difficulty>   (the last 20, oldest first)
//
// The file is replaced whole, so a crash or a full disk never leaves half of it.
//
// Graded and daily puzzles keep their own records in a second file beside it, so that
// the first keeps the layout every version of the game reads:
//
//   Sudoku Tessaro puzzle records 1
//   best <kind> <grade> <games finished> <fewest seconds> <highest score>   (each kind and grade played)
//   streak <date yyyy-MM-dd of the last daily puzzle finished> <current> <longest>
//   game <date yyyy-MM-ddTHH:mm:ss> <kind> <grade>   (the last games that were not classic)
//
// Kinds are 0 classic, 1 graded, 2 daily; grades 1 Easy to 4 Expert, 0 for classic.
// Without a second file every game of the first was a classic one.
namespace records {

struct Game {
    QDateTime date;
    qint64 seconds = 0;
    int hints = 0;
    int score = 0;
    double difficulty = 0;
    int kind = 0;  // 0 classic, 1 graded, 2 daily
    int grade = 0; // 1..4 for graded and daily puzzles
    QDate daily;   // a daily puzzle's own date

    bool operator==(const Game &) const = default;
};

// The records of one kind and grade of puzzle.
struct Best {
    int kind = 0;
    int grade = 0;
    qint64 finished = 0;
    qint64 bestSeconds = 0;
    int bestScore = 0;

    bool operator==(const Best &) const = default;
};

// Daily puzzles finished on days that follow each other.
struct Streak {
    QDate last; // the date of the last daily puzzle finished
    int current = 0;
    int longest = 0;

    bool operator==(const Streak &) const = default;
};

struct Records {
    qint64 finished = 0;
    qint64 bestSeconds = 0; // 0 until a game is finished
    int bestScore = 0;
    QList<Game> last;       // at most `kept`, oldest first
    QList<Best> bests;      // each kind and grade finished, classic first, in order
    Streak streak;

    bool operator==(const Records &) const = default;
};

// The records of one kind and grade, empty when none was finished.
Best bestOf(const Records &r, int kind, int grade);

inline constexpr int kept = 20;
// No records file the game writes comes near this size; a larger one is not read.
inline constexpr qint64 maxBytes = 4096;

// A finished game added to the records.
void add(Records &r, const Game &game);

QByteArray write(const Records &r);
// The records in `bytes`, or nothing when they are not a records file. Every game is
// then a classic one, as it is until the second file is read.
std::optional<Records> read(const QByteArray &bytes);

// The second file: the records of graded and daily puzzles.
QByteArray writePuzzles(const Records &r);
// Adds the second file's records to `r`, read from the first; false when `bytes` are
// not such a file, and `r` is then left as it was.
bool readPuzzles(const QByteArray &bytes, Records &r);

struct Loaded {
    Records records;
    // Set when the file was damaged: where it was put aside, so that a new record can start.
    QString setAside;
};

// The records file under the data folder; a missing one gives empty records.
QString path();
// The second file, beside `file`.
QString puzzlesPath(const QString &file);
// Anything but a regular file of at most maxBytes, or one that does not read as
// records, is damaged, and is renamed with `now` in its name.
Loaded load(const QString &file, const QDateTime &now);

// What kept records from being written.
enum class Failure {
    None,
    NoRoom,      // the disk (or the player's share of it) is full
    NotWritable, // the player may not write the file or its folder
    Other,       // anything else: a fault of the disk, another game holding the file
};

struct Saved {
    Failure failure = Failure::None;
    QString reason; // the system's reason, in the player's language
};

// `error` (an errno value) as a failure the player can act on.
Failure failureOf(int error);

// Writes the file whole: it holds the old records or the new ones, never part of
// them; every write and the sync are checked, and the old file stays when one fails.
// Returns why the records were not written, or "" once they are in place.
QString save(const QString &file, const Records &r);

struct Recorded {
    Loaded loaded; // the records as they were found, before the game was added
    Saved saved;
};

// Adds a finished game to the records in `file`. Games finished at once by several
// running games all count: each reads, adds and writes while it holds the file's lock
// (records.lock beside it), and clears what a writer stopped by a kill left.
Recorded record(const QString &file, const Game &game, const QDateTime &now);

} // namespace records
