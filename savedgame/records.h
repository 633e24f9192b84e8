#pragma once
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
// The file is replaced whole (QSaveFile), so a crash never leaves half of it.
namespace records {

struct Game {
    QDateTime date;
    qint64 seconds = 0;
    int hints = 0;
    int score = 0;
    double difficulty = 0;

    bool operator==(const Game &) const = default;
};

struct Records {
    qint64 finished = 0;
    qint64 bestSeconds = 0; // 0 until a game is finished
    int bestScore = 0;
    QList<Game> last;       // at most `kept`, oldest first

    bool operator==(const Records &) const = default;
};

inline constexpr int kept = 20;
// No records file the game writes comes near this size; a larger one is not read.
inline constexpr qint64 maxBytes = 4096;

// A finished game added to the records.
void add(Records &r, const Game &game);

QByteArray write(const Records &r);
// The records in `bytes`, or nothing when they are not a records file.
std::optional<Records> read(const QByteArray &bytes);

struct Loaded {
    Records records;
    // Set when the file was damaged: where it was put aside, so that a new record can start.
    QString setAside;
};

// The records file under the data folder; a missing one gives empty records.
QString path();
// A damaged file is renamed with `now` in its name.
Loaded load(const QString &file, const QDateTime &now);
// Returns why the records were not written, or "" once they are in place.
QString save(const QString &file, const Records &r);

} // namespace records
