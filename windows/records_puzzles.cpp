/*
 * Adds the puzzle kind and grade to the records window. It must run after the summary text and the
 * table rows are filled, because it appends to that text and writes into those rows.
 */
#include "clock/clock_text.h"
#include "windows/records_window.h"
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <algorithm>

QString RecordsWindow::puzzleName(int kind, int grade)
{
    static constexpr const char *grades[] = {QT_TR_NOOP("Easy"), QT_TR_NOOP("Medium"), QT_TR_NOOP("Hard"),
                                             QT_TR_NOOP("Expert")};
    // Kind 0, or a grade outside 1 to 4, reads as Classic. For example, kind 1 with grade 3 gives
    // "Hard", and kind 2 with grade 3 gives "Daily Puzzle, Hard".
    if (kind == 0 || grade < 1 || grade > 4)
        return tr("Classic");
    const QString named = tr(grades[grade - 1]);
    //: %1 is the daily puzzle's grade.
    return kind == 2 ? tr("Daily Puzzle, %1").arg(named) : named;
}

void RecordsWindow::showPuzzles(const records::Records &r)
{
    const auto graded = [](int kind) { return kind != 0; };
    const bool any = std::any_of(r.bests.begin(), r.bests.end(), [&](const records::Best &b) { return graded(b.kind); })
        || std::any_of(r.last.begin(), r.last.end(), [&](const records::Game &g) { return graded(g.kind); });
    constexpr int PuzzleColumn = 5;
    // With only classic games, the table goes back to five columns, which drops a Puzzle column
    // left from an earlier showing.
    if (!any) {
        games->setColumnCount(PuzzleColumn);
        return;
    }
    QStringList lines{summary->text(), QString()};
    for (const records::Best &b : r.bests)
        //: %1 is the kind of puzzle, %2 the games finished, %3 the best time, %4 the best score.
        lines << tr("%1: %n finished, best time %2, best score %3", nullptr, int(b.finished))
                     .arg(puzzleName(b.kind, b.grade), convert_time(b.bestSeconds))
                     .arg(b.bestScore);
    // An invalid last date means no daily puzzle was finished, so no streak line is shown.
    if (r.streak.last.isValid())
        //: %1 is the date of the last daily puzzle finished.
        lines << tr("Daily streak: %n day(s), longest %1, last on %2", nullptr, r.streak.current)
                     .arg(r.streak.longest)
                     .arg(QLocale().toString(r.streak.last, QLocale::ShortFormat));
    summary->setText(lines.join('\n'));
    games->setColumnCount(PuzzleColumn + 1);
    games->setHorizontalHeaderItem(PuzzleColumn, new QTableWidgetItem(tr("Puzzle")));
    for (int row = 0; row < r.last.size(); ++row) {
        // Rows run newest first, as in show: row 0 is the last entry of r.last.
        const records::Game &g = r.last[r.last.size() - 1 - row];
        games->setItem(row, PuzzleColumn, new QTableWidgetItem(puzzleName(g.kind, g.grade)));
    }
}
