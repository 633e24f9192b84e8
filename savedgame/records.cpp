/*
 * Reads and writes the two records text layouts and adds each finished game to the records. add
 * updates the overall totals, the last games, the per-kind Best list (kept sorted by orderOf) and
 * the daily streak. write and read handle the first file, which knows only classic games.
 * writePuzzles and readPuzzles handle the second file, whose game lines are matched to the first
 * file's games by date. read leaves bests with a single classic entry, so readPuzzles must run on
 * its result afterwards to restore the other kinds.
 */
#include "savedgame/records.h"

namespace records {

namespace {

constexpr char Heading[] = "Sudoku Tessaro records 1";
constexpr char PuzzlesHeading[] = "Sudoku Tessaro puzzle records 1";
// Dates are written to the second, so a game written and read back compares equal by date, which
// is what readPuzzles matches on.
constexpr char DateFormat[] = "yyyy-MM-ddTHH:mm:ss";
constexpr char DayFormat[] = "yyyy-MM-dd";
// Classic, then graded and daily puzzles of each of the four grades.
constexpr int Kinds = 1 + 4 + 4;

// A whole number >= 0 that fits, or nothing.
std::optional<qint64> count(const QByteArray &text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    // toLongLong accepts a leading '+', which the writers never produce, so it is refused; the
    // upper bound lets the int casts of hints, score, kind and grade keep their value.
    if (!ok || v < 0 || v > 2147483647 || text.startsWith('+'))
        return std::nullopt;
    return v;
}

// "<name> <number>" on one line.
std::optional<qint64> named(const QByteArray &line, const QByteArray &name)
{
    // The space after the name keeps "finished" from matching a line such as "finishedX 3".
    if (!line.startsWith(name + ' '))
        return std::nullopt;
    return count(line.mid(name.size() + 1));
}

std::optional<Game> game(const QByteArray &line)
{
    const QList<QByteArray> f = line.split(' ');
    // An extra space makes an empty field and a seventh item, so the line is refused.
    if (f.size() != 6 || f[0] != "game")
        return std::nullopt;
    Game g;
    g.date = QDateTime::fromString(QString::fromLatin1(f[1]), DateFormat);
    const auto seconds = count(f[2]), hints = count(f[3]), score = count(f[4]);
    bool ok = false;
    g.difficulty = f[5].toDouble(&ok);
    // Scores run 0 to 100 and difficulty lies in [0, 1); any other value makes the whole file
    // unreadable.
    if (!g.date.isValid() || !seconds || !hints || !score || *score > 100 || !ok || g.difficulty < 0 || g.difficulty >= 1)
        return std::nullopt;
    g.seconds = *seconds;
    g.hints = int(*hints);
    g.score = int(*score);
    return g;
}

// Classic must have grade 0, graded and daily grades 1 to 4; for example (1,3) passes, (0,2) and
// (3,1) fail. orderOf then maps classic to 0, graded grades to 1..4 and daily grades to 5..8, nine
// places, matching Kinds.
bool validKind(qint64 kind, qint64 grade) { return kind == 0 ? grade == 0 : kind <= 2 && grade >= 1 && grade <= 4; }

// Where a kind and grade stands in the order of the records.
int orderOf(int kind, int grade) { return kind == 0 ? 0 : (kind - 1) * 4 + grade; }

// Every game a file of the first layout holds is a classic one.
void classicBest(Records &r)
{
    // The first layout keeps only overall totals, so they become the single classic entry; with no
    // game finished there is none.
    r.bests.clear();
    if (r.finished > 0)
        r.bests.append({0, 0, r.finished, r.bestSeconds, r.bestScore});
}

} // namespace

Best bestOf(const Records &r, int kind, int grade)
{
    for (const Best &b : r.bests)
        if (b.kind == kind && b.grade == grade)
            return b;
    // An unplayed kind gives zero counts but still carries the asked kind and grade, so add can
    // store it as is.
    return {kind, grade, 0, 0, 0};
}

void add(Records &r, const Game &game)
{
    ++r.finished;
    // bestSeconds starts at 0, so the first game sets it outright; a minimum would otherwise stay
    // 0 forever.
    r.bestSeconds = r.finished == 1 ? game.seconds : qMin(r.bestSeconds, game.seconds);
    r.bestScore = qMax(r.bestScore, game.score);
    r.last.append(game);
    while (r.last.size() > kept)
        r.last.removeFirst();

    Best best = bestOf(r, game.kind, game.grade);
    ++best.finished;
    best.bestSeconds = best.finished == 1 ? game.seconds : qMin(best.bestSeconds, game.seconds);
    best.bestScore = qMax(best.bestScore, game.score);
    // Finds where this kind belongs in the sorted list. Example: adding daily grade 2 (order 6) to
    // orders [0,2,7] stops at index 2 and inserts before 7; an existing order 6 would be
    // overwritten instead.
    const int order = orderOf(game.kind, game.grade);
    qsizetype at = 0;
    while (at < r.bests.size() && orderOf(r.bests[at].kind, r.bests[at].grade) < order)
        ++at;
    if (at < r.bests.size() && orderOf(r.bests[at].kind, r.bests[at].grade) == order)
        r.bests[at] = best;
    else
        r.bests.insert(at, best);

    // A daily puzzle of the day after the last one finished carries the streak on; one of
    // a later day starts it again; an earlier day's, finished late, leaves it be.
    Streak &s = r.streak;
    // With the last day D, a game of day D+1 makes current one more, one of D+3 sets it to 1, and
    // one of D or earlier changes nothing, since it is not later than D.
    if (game.kind == 2 && game.daily.isValid() && (!s.last.isValid() || game.daily > s.last)) {
        s.current = s.last.isValid() && s.last.addDays(1) == game.daily ? s.current + 1 : 1;
        s.last = game.daily;
        s.longest = qMax(s.longest, s.current);
    }
}

QByteArray write(const Records &r)
{
    // Only classic-layout fields are written here; kind, grade and daily date go to the second
    // file.
    QByteArray out = QByteArray(Heading) + '\n';
    out += "finished " + QByteArray::number(r.finished) + '\n';
    out += "best time " + QByteArray::number(r.bestSeconds) + '\n';
    out += "best score " + QByteArray::number(r.bestScore) + '\n';
    for (const Game &g : r.last)
        out += "game " + g.date.toString(DateFormat).toLatin1() + ' ' + QByteArray::number(g.seconds) + ' '
            + QByteArray::number(g.hints) + ' ' + QByteArray::number(g.score) + ' '
            + QByteArray::number(g.difficulty, 'f', 2) + '\n';
    return out;
}

std::optional<Records> read(const QByteArray &bytes)
{
    if (bytes.size() > maxBytes || !bytes.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    // Four heading lines plus at most `kept` game lines, so a file of 25 or more lines is refused.
    if (lines.size() < 4 || lines.size() > 4 + kept || lines[0] != Heading)
        return std::nullopt;
    Records r;
    const auto finished = named(lines[1], "finished"), best = named(lines[2], "best time"),
               score = named(lines[3], "best score");
    if (!finished || !best || !score || *score > 100)
        return std::nullopt;
    r.finished = *finished;
    r.bestSeconds = *best;
    r.bestScore = int(*score);
    for (qsizetype i = 4; i < lines.size(); ++i) {
        const std::optional<Game> g = game(lines[i]);
        if (!g)
            return std::nullopt;
        r.last.append(*g);
    }
    // More listed games than games finished cannot come from add, so the file is taken as damaged.
    if (r.last.size() > r.finished)
        return std::nullopt;
    // Every game read here keeps kind 0 until readPuzzles fills in the rest.
    classicBest(r);
    return r;
}

QByteArray writePuzzles(const Records &r)
{
    // The order of bests, then streak, then games is the only order readPuzzles accepts.
    QByteArray out = QByteArray(PuzzlesHeading) + '\n';
    for (const Best &b : r.bests)
        out += "best " + QByteArray::number(b.kind) + ' ' + QByteArray::number(b.grade) + ' '
            + QByteArray::number(b.finished) + ' ' + QByteArray::number(b.bestSeconds) + ' '
            + QByteArray::number(b.bestScore) + '\n';
    if (r.streak.last.isValid())
        out += "streak " + r.streak.last.toString(DayFormat).toLatin1() + ' ' + QByteArray::number(r.streak.current)
            + ' ' + QByteArray::number(r.streak.longest) + '\n';
    // Classic games are left out; readPuzzles leaves any game it finds no line for as classic.
    for (const Game &g : r.last)
        if (g.kind != 0) {
            out += "game " + g.date.toString(DateFormat).toLatin1() + ' ' + QByteArray::number(g.kind) + ' '
                + QByteArray::number(g.grade);
            if (g.kind == 2 && g.daily.isValid())
                out += ' ' + g.daily.toString(DayFormat).toLatin1();
            out += '\n';
        }
    return out;
}

bool readPuzzles(const QByteArray &bytes, Records &r)
{
    if (bytes.size() > maxBytes || !bytes.endsWith('\n'))
        return false;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    // At most the heading, nine bests, one streak and `kept` games: 31 lines.
    if (lines.size() > 1 + Kinds + 1 + kept || lines[0] != PuzzlesHeading)
        return false;
    // Everything is read into a copy, so `r` changes only when the whole file is accepted.
    Records read = r;
    read.bests.clear();
    read.streak = {};
    qsizetype i = 1;
    for (; i < lines.size() && lines[i].startsWith("best "); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        if (f.size() != 6)
            return false;
        const auto kind = count(f[1]), grade = count(f[2]), finished = count(f[3]), seconds = count(f[4]),
                   score = count(f[5]);
        if (!kind || !grade || !finished || !seconds || !score || !validKind(*kind, *grade) || *finished == 0
            || *score > 100)
            return false;
        const Best b{int(*kind), int(*grade), *finished, *seconds, int(*score)};
        // Orders must rise strictly, which refuses both a repeated kind and one out of order.
        if (!read.bests.isEmpty() && orderOf(read.bests.last().kind, read.bests.last().grade) >= orderOf(b.kind, b.grade))
            return false;
        read.bests.append(b);
    }
    if (i < lines.size() && lines[i].startsWith("streak ")) {
        const QList<QByteArray> f = lines[i].split(' ');
        if (f.size() != 4)
            return false;
        read.streak.last = QDate::fromString(QString::fromLatin1(f[1]), DayFormat);
        const auto current = count(f[2]), longest = count(f[3]);
        // A streak line must have current at least 1 and no greater than longest.
        if (!read.streak.last.isValid() || !current || !longest || *current < 1 || *current > *longest)
            return false;
        read.streak.current = int(*current);
        read.streak.longest = int(*longest);
        ++i;
    }
    // Each game line names a game of the first file, newest last, by its date.
    qsizetype from = 0;
    for (; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split(' ');
        if ((f.size() != 4 && f.size() != 5) || f[0] != "game")
            return false;
        const QDateTime date = QDateTime::fromString(QString::fromLatin1(f[1]), DateFormat);
        const auto kind = count(f[2]), grade = count(f[3]);
        if (!date.isValid() || !kind || !grade || *kind == 0 || !validKind(*kind, *grade))
            return false;
        QDate daily;
        if (f.size() == 5) {
            daily = QDate::fromString(QString::fromLatin1(f[4]), DayFormat);
            if (*kind != 2 || !daily.isValid())
                return false;
        }
        qsizetype at = from;
        while (at < read.last.size() && read.last[at].date != date)
            ++at;
        // A game the first file no longer keeps.
        if (at == read.last.size())
            continue;
        read.last[at].kind = int(*kind);
        read.last[at].grade = int(*grade);
        // A four-field line leaves the daily date invalid.
        read.last[at].daily = daily;
        from = at + 1;
    }
    r = read;
    return true;
}

} // namespace records
