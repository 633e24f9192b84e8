#include "savedgame/records.h"

namespace records {

namespace {

constexpr char Heading[] = "Sudoku Tessaro records 1";
constexpr char DateFormat[] = "yyyy-MM-ddTHH:mm:ss";

// A whole number >= 0 that fits, or nothing.
std::optional<qint64> count(const QByteArray &text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v < 0 || v > 2147483647 || text.startsWith('+'))
        return std::nullopt;
    return v;
}

// "<name> <number>" on one line.
std::optional<qint64> named(const QByteArray &line, const QByteArray &name)
{
    if (!line.startsWith(name + ' '))
        return std::nullopt;
    return count(line.mid(name.size() + 1));
}

std::optional<Game> game(const QByteArray &line)
{
    const QList<QByteArray> f = line.split(' ');
    if (f.size() != 6 || f[0] != "game")
        return std::nullopt;
    Game g;
    g.date = QDateTime::fromString(QString::fromLatin1(f[1]), DateFormat);
    const auto seconds = count(f[2]), hints = count(f[3]), score = count(f[4]);
    bool ok = false;
    g.difficulty = f[5].toDouble(&ok);
    if (!g.date.isValid() || !seconds || !hints || !score || *score > 100 || !ok || g.difficulty < 0 || g.difficulty >= 1)
        return std::nullopt;
    g.seconds = *seconds;
    g.hints = int(*hints);
    g.score = int(*score);
    return g;
}

} // namespace

void add(Records &r, const Game &game)
{
    ++r.finished;
    r.bestSeconds = r.finished == 1 ? game.seconds : qMin(r.bestSeconds, game.seconds);
    r.bestScore = qMax(r.bestScore, game.score);
    r.last.append(game);
    while (r.last.size() > kept)
        r.last.removeFirst();
}

QByteArray write(const Records &r)
{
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
    if (r.last.size() > r.finished)
        return std::nullopt;
    return r;
}

} // namespace records
