// Graded and daily puzzles in the game: the Puzzle menu and the puzzles it makes, Explain
// a Step's three presses, the puzzle made ahead, the puzzle's section of a saved game and
// the records of each kind and grade.
#include "commands/current_game.h"
#include "commands/explain.h"
#include "commands/puzzle_ahead.h"
#include "engine/answer_count.h"
#include "engine/graded_game.h"
#include "engine/marks.h"
#include "savedgame/game_file.h"
#include "savedgame/records.h"
#include "savedgame/saved_game.h"
#include "support/board_fixture.h"
#include "support/commands.h"
#include "windows/puzzle_menu.h"
#include "windows/records_window.h"
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

using puzzle::Choice;

class tst_Puzzles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void puzzleMenuOnBothWindows();
    void chosenPuzzleIsMade_data();
    void chosenPuzzleIsMade();
    void puzzleMadeAheadIsLaidAtOnce();
    void restartLaysTheSameGivens();
    void explainPointsOutAWrongEntryFirst();
    void explainRunsDryOnAClassicBoard();
    void explainTakesStepsInThreePresses();
    void puzzleSectionRoundTrip_data();
    void puzzleSectionRoundTrip();
    void damagedPuzzleSection_data();
    void damagedPuzzleSection();
    void recordsPerKindAndGrade();
    void dailyStreak_data();
    void dailyStreak();
    void recordsFilesOfEitherVersion();

private:
    BoardFixture fixture;
    Form2 &board() { return *fixture.board; }
    QString explained() const { return fixture.board->explanation->text(); }
    static model::Game made(Choice choice, std::uint64_t seed);
};

void tst_Puzzles::init()
{
    QSettings().clear();
    // The test-mode data folder, with any records set aside by an earlier run.
    QDir(QFileInfo(records::path()).absolutePath()).removeRecursively();
    fixture.setUp();
}

void tst_Puzzles::cleanup()
{
    puzzle_ahead::stop();
    fixture.tearDown();
}

model::Game tst_Puzzles::made(Choice choice, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    return *puzzle::gradedGame(choice, random);
}

namespace {

logic::Grid givensOf(const model::Game &g)
{
    logic::Grid givens{};
    for (int k = 0; k < 81; ++k)
        if (g.cells[k].kind == model::Kind::Given)
            givens[k] = g.cells[k].digit;
    return givens;
}

int signedCells(const Form2 &board)
{
    int n = 0;
    for (const BoardCell *c : board.Number)
        n += c->teaching().any();
    return n;
}

} // namespace

// Six radio items in each window's menu, Classic first and checked until another is
// chosen; a choice made on one window shows on the other and is remembered.
void tst_Puzzles::puzzleMenuOnBothWindows()
{
    Form1 &start = form1();
    for (PuzzleMenu *menu : {board().puzzleMenu, start.puzzleMenu}) {
        QVERIFY(menu);
        QVERIFY(menu->title().contains('&'));
        QVERIFY(menu->items[0]->isChecked());
        QStringList captions;
        for (QAction *item : menu->items) {
            QVERIFY(item->isCheckable());
            QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
            QVERIFY2(item->text().contains('&'), qPrintable(item->text()));
            captions << item->text();
        }
        QCOMPARE(captions, QStringList({"&Classic", "&Easy", "&Medium", "&Hard", "E&xpert", "&Daily Puzzle"}));
    }
    QVERIFY(board().playMenu->actions().contains(board().puzzleMenu->menuAction()));
    QVERIFY(start.fileMenu->actions().contains(start.puzzleMenu->menuAction()));
    QCOMPARE(board().ExplainStep->shortcut(), QKeySequence("Shift+F3"));

    board().puzzleMenu->items[3]->trigger();
    QCOMPARE(PuzzleMenu::chosen(), Choice::Hard);
    QCOMPARE(QSettings().value("play/puzzle").toString(), QString("hard"));
    emit start.puzzleMenu->aboutToShow();
    QVERIFY(start.puzzleMenu->items[3]->isChecked());
    // As a new run finds it.
    PuzzleMenu again(nullptr);
    QVERIFY(again.items[3]->isChecked());

    start.puzzleMenu->items[0]->trigger();
    QCOMPARE(PuzzleMenu::chosen(), Choice::Classic);
    // Classic again leaves the settings as a player who never chose has them.
    QVERIFY(!QSettings().contains("play/puzzle"));
}

void tst_Puzzles::chosenPuzzleIsMade_data()
{
    QTest::addColumn<int>("item");
    QTest::newRow("classic") << 0;
    QTest::newRow("easy") << 1;
    QTest::newRow("medium") << 2;
    QTest::newRow("hard") << 3;
    QTest::newRow("daily") << 5;
}

// NEW PUZZLE (and so New Game, Start and "play again") makes the chosen kind of puzzle:
// a graded one of one answer at its grade, the daily one of the clock's local date, or
// the classic pattern.
void tst_Puzzles::chosenPuzzleIsMade()
{
    QFETCH(int, item);
    board().puzzleMenu->items[std::size_t(item)]->trigger();
    newpuzzle_but_Click(board());
    const model::Game &g = game::current();
    const Choice choice = Choice(item);
    switch (choice) {
    case Choice::Classic:
        QCOMPARE(g.params, puzzle::game_params{});
        for (int k = 0; k < 81; ++k)
            QCOMPARE(g.cells[k].kind == model::Kind::Given, is_given(cell::rowOf(k), cell::columnOf(k)));
        break;
    case Choice::Daily: {
        // The fake clock's date, 3 July 2006, is a Monday.
        QCOMPARE(g.params.kind, puzzle::Kind::Daily);
        QCOMPARE(g.params.date, 20060703);
        QCOMPARE(g.params.grade, puzzle::Grade::Easy);
        QCOMPARE(givensOf(g), logic::dailyPuzzle({2006, 7, 3}).givens);
        break;
    }
    default: {
        QCOMPARE(g.params.kind, puzzle::Kind::Graded);
        QCOMPARE(g.params.grade, puzzle::gradeOf(choice));
        const logic::Grid givens = givensOf(g);
        QCOMPARE(logic::countCompletions(givens, 2), 1);
        QVERIFY(logic::halfTurnSymmetric(givens));
        QCOMPARE(logic::grade(givens), std::optional(puzzle::logicGrade(g.params.grade)));
        for (int k = 0; k < 81; ++k) {
            QCOMPARE(g.cells[k].kind == model::Kind::Given, g.params.givens[k]);
            QCOMPARE(g.cells[k].digit == 0, !g.params.givens[k]);
        }
    }
    }
    QCOMPARE(g.hint_count, 0);
    QVERIFY(board().isVisible());
}

// The thread makes one puzzle of the chosen grade and stops; NEW PUZZLE lays it without
// the progress window, and the next one is then on its way.
void tst_Puzzles::puzzleMadeAheadIsLaidAtOnce()
{
    delete platform::existingWindow<Form5>();
    board().puzzleMenu->items[1]->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(puzzle_ahead::ready(Choice::Easy), 20000);
    QVERIFY(!puzzle_ahead::ready(Choice::Medium));
    newpuzzle_but_Click(board());
    QCOMPARE(game::current().params.kind, puzzle::Kind::Graded);
    QCOMPARE(game::current().params.grade, puzzle::Grade::Easy);
    QVERIFY(!platform::existingWindow<Form5>());
    QTRY_VERIFY_WITH_TIMEOUT(puzzle_ahead::ready(Choice::Easy), 20000);
    // A change of grade on the way forgets the other grade's puzzle for one of the new grade.
    board().puzzleMenu->items[2]->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(puzzle_ahead::ready(Choice::Medium), 20000);
    QVERIFY(!puzzle_ahead::take(Choice::Easy));
    QVERIFY(puzzle_ahead::take(Choice::Medium));
    QVERIFY(!puzzle_ahead::ready(Choice::Medium));
}

void tst_Puzzles::restartLaysTheSameGivens()
{
    play_on(made(Choice::Medium, 7), Moves::Clear);
    const model::Game first = game::current();
    const int open = int(std::find_if(first.cells.begin(), first.cells.end(), [](const model::Cell &c) {
                             return c.kind == model::Kind::Open;
                         }) - first.cells.begin());
    entry_requested(board(), open, 5);
    QCOMPARE(game::current().cells[open].digit, 5);
    Restart_Click(board());
    QCOMPARE(game::current(), first);
}

// An entry no answer allows is named, its cell pointed out, on every press; nothing is
// taken and no hint counted.
void tst_Puzzles::explainPointsOutAWrongEntryFirst()
{
    // An open cell of row 1 given the digit of a given in that row.
    const model::Cells &cells = game::current().cells;
    int given = -1, a = -1;
    for (int column = 1; column <= 9; ++column) {
        const int k = cell::index(1, column);
        (cells[k].locked() ? given : a) = k;
    }
    QVERIFY(given >= 0 && a >= 0);
    entry_requested(board(), a, cells[given].digit);
    const QString name = QString("r1c%1").arg(cell::columnOf(a));
    const model::Game before = game::current();
    for (int press = 1; press <= 3; ++press) {
        ExplainStep_Click(board());
        QCOMPARE(game::current(), before);
        QVERIFY2(explained().contains("is wrong"), qPrintable(explained()));
        QVERIFY2(explained().contains(name), qPrintable(explained()));
        QVERIFY(board().explanation->isVisible());
        QVERIFY(board().Number[a]->teaching().look);
        QCOMPARE(signedCells(board()), 1);
    }
    QCOMPARE(game::current().hint_count, 0);
    // Taking the entry out clears the words and the signs.
    entry_requested(board(), a, 0);
    QVERIFY(!board().explanation->isVisible());
    QCOMPARE(signedCells(board()), 0);
}

// The worked grid's classic board has more than one answer: the ladder runs dry before
// it is full. Up to there every third press takes a step; then each press sends the
// player to HINT and changes nothing.
void tst_Puzzles::explainRunsDryOnAClassicBoard()
{
    int steps = 0;
    for (;;) {
        const model::Game before = game::current();
        ExplainStep_Click(board());
        if (explained().contains("HINT (F3)"))
            break;
        QVERIFY2(explained().contains("look at"), qPrintable(explained()));
        QVERIFY(signedCells(board()) > 0);
        ExplainStep_Click(board());
        QCOMPARE(game::current(), before);
        ExplainStep_Click(board());
        QVERIFY(game::current() != before);
        QVERIFY(++steps < 81);
    }
    QVERIFY(std::any_of(game::current().cells.begin(), game::current().cells.end(),
                        [](const model::Cell &c) { return c.digit == 0; }));
    const model::Game dry = game::current();
    for (int press = 0; press < 3; ++press) {
        ExplainStep_Click(board());
        QCOMPARE(game::current(), dry);
        QCOMPARE(explained(), QString("No step of logic leads on from here. HINT (F3) fills in a cell for you."));
        QCOMPARE(signedCells(board()), 0);
    }
}

// A graded puzzle: the first press names the technique and marks where to look; the
// second adds what causes the step and what it places or removes, each drawn its own
// way; the third takes it. A placed digit is a hint; removed candidates are not.
void tst_Puzzles::explainTakesStepsInThreePresses()
{
    play_on(made(Choice::Hard, 11), Moves::Clear);
    bool placed = false, removed = false;
    for (int guard = 0; guard < 200 && !(placed && removed); ++guard) {
        const model::Game before = game::current();
        ExplainStep_Click(board());
        QVERIFY2(explained().contains("look at"), qPrintable(explained()));
        for (const BoardCell *c : board().Number)
            QVERIFY(!c->teaching().causes && !c->teaching().removals && !c->teaching().places);
        QVERIFY(signedCells(board()) > 0);

        ExplainStep_Click(board());
        quint16 places = 0, removals = 0;
        int placedAt = -1;
        for (const BoardCell *c : board().Number) {
            places |= c->teaching().places;
            removals |= c->teaching().removals;
            if (c->teaching().places)
                placedAt = c->index();
            // A candidate is never drawn both as a cause and as removed.
            QCOMPARE(c->teaching().causes & c->teaching().removals, 0);
        }
        QVERIFY((places != 0) != (removals != 0));
        QVERIFY(explained().contains(places ? "It places" : "It removes"));
        QCOMPARE(game::current(), before);

        ExplainStep_Click(board());
        const model::Game &after = game::current();
        if (places) {
            placed = true;
            QCOMPARE(after.hint_count, before.hint_count + 1);
            QCOMPARE(after.hints_taken, before.hints_taken + 1);
            QCOMPARE(after.cells[placedAt].kind, model::Kind::Hint);
            QCOMPARE(after.cells[placedAt].digit, model::solutionDigit(after.solution, placedAt));
            QVERIFY(explained().contains("placed in"));
        } else {
            removed = true;
            QCOMPARE(after.hint_count, before.hint_count);
            QCOMPARE(after.hints_taken, before.hints_taken);
            int fewer = 0;
            for (int k = 0; k < 81; ++k)
                if (after.cells[k].marks != before.cells[k].marks) {
                    ++fewer;
                    // Only candidates that no answer holds go.
                    QVERIFY(marks::has(after.cells[k].marks, model::solutionDigit(after.solution, k)));
                }
            QVERIFY(fewer > 0);
            // Marks taken away can be put back.
            Undo_Click(board());
            QCOMPARE(game::current(), before);
            Redo_Click(board());
            QCOMPARE(game::current(), after);
        }
    }
    QVERIFY(placed);
    QVERIFY(removed);
}

void tst_Puzzles::puzzleSectionRoundTrip_data()
{
    QTest::addColumn<model::Game>("game");
    QTest::newRow("graded") << made(Choice::Expert, 3);
    QTest::newRow("daily") << puzzle::dailyGame({2024, 2, 29});
}

// A graded or daily game is saved with its section after the 163 values and comes back
// with its kind, grade, date and givens, its hints still hints; a classic game's file
// is as it always was.
void tst_Puzzles::puzzleSectionRoundTrip()
{
    QFETCH(model::Game, game);
    const int hint = int(std::find(game.params.givens.begin(), game.params.givens.end(), false)
                         - game.params.givens.begin());
    game.cells[hint] = {model::solutionDigit(game.solution, hint), model::Kind::Hint, false, 0};
    const int open = int(std::find_if(game.cells.begin(), game.cells.end(),
                                      [](const model::Cell &c) { return c.kind == model::Kind::Open; })
                         - game.cells.begin());
    game.cells[open].marks = quint16(1u << 4 | 1u << 7);
    const std::string bytes = game_file::write(saved_game::record(game, 125));
    QVERIFY(bytes.find("\"pencil marks\"") < bytes.find("\"puzzle\""));

    const game_file::ReadResult read = game_file::read(bytes);
    QVERIFY(read.game);
    QVERIFY(read.game->puzzle_problem.empty());
    const model::Game opened = saved_game::opened(*read.game);
    QCOMPARE(opened.params, game.params);
    QCOMPARE(opened.cells, game.cells);
    QCOMPARE(opened.solution, game.solution);

    // The same game as a classic one: the 163 lines and the marks, nothing after.
    model::Game classic = game;
    classic.params = {};
    const std::string classicBytes = game_file::write(saved_game::record(classic, 125));
    QCOMPARE(classicBytes, bytes.substr(0, classicBytes.size()));
    QCOMPARE(classicBytes.find("puzzle"), std::string::npos);
    QCOMPARE(std::count(classicBytes.begin(), classicBytes.end(), '\n'), 163 + 1 + 81);
}

void tst_Puzzles::damagedPuzzleSection_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("problem");
    const QString rows = "100000001\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n000000000\r\n"
                         "000000000\r\n000000000\r\n100000001\r\n";
    QTest::newRow("cut short") << "\"puzzle\"\r\n1\r\n2\r\n" << "The puzzle's section ends after line 166.";
    QTest::newRow("kind") << "\"puzzle\"\r\n3\r\n2\r\n0\r\n" + rows
                          << "Line 165 does not hold the puzzle's kind, grade or date.";
    QTest::newRow("grade") << "\"puzzle\"\r\n1\r\n5\r\n0\r\n" + rows
                           << "Line 166 does not hold the puzzle's kind, grade or date.";
    QTest::newRow("daily without a date") << "\"puzzle\"\r\n2\r\n2\r\n0\r\n" + rows
                                          << "Line 167 does not hold the puzzle's kind, grade or date.";
    QTest::newRow("no such month") << "\"puzzle\"\r\n2\r\n2\r\n20241301\r\n" + rows
                                   << "Line 167 does not hold the puzzle's kind, grade or date.";
    QTest::newRow("short row") << "\"puzzle\"\r\n1\r\n2\r\n0\r\n10000001\r\n"
                               << "Line 168 does not hold a row of the puzzle's givens.";
    QTest::newRow("not a row") << "\"puzzle\"\r\n1\r\n2\r\n0\r\n100000002\r\n"
                               << "Line 168 does not hold a row of the puzzle's givens.";
    QTest::newRow("given on an open cell") << "\"puzzle\"\r\n1\r\n2\r\n0\r\n010000000\r\n"
                                           << "Line 168 holds a given where the board has none.";
    QTest::newRow("sound") << "\"puzzle\"\r\n1\r\n2\r\n0\r\n" + rows << "";
    QTest::newRow("not a section") << "\"puzzles\"\r\n1\r\n" << "";
}

// A damaged section opens the game as a classic one and says why; anything else after
// the values that is not a section is left alone.
void tst_Puzzles::damagedPuzzleSection()
{
    QFETCH(QString, section);
    QFETCH(QString, problem);
    // Corners given-coded, every other cell open.
    game_file::GameRecord record;
    for (int k = 0; k < 81; ++k)
        record.solution[k] = 1 + (k * 4 + k / 9 + k / 27) % 9;
    for (int k : {0, 8, 72, 80})
        record.codes[k] = 10 + record.solution[k];
    const std::string bytes = game_file::write(record) + section.toStdString();
    const game_file::ReadResult read = game_file::read(bytes);
    QVERIFY(read.game);
    QCOMPARE(QString::fromStdString(read.game->puzzle_problem.english()), problem);
    const bool sound = QTest::currentDataTag() == QByteArray("sound");
    QCOMPARE(read.game->puzzle.has_value(), sound);
    if (sound) {
        const model::Game g = saved_game::opened(*read.game);
        QCOMPARE(g.params.kind, puzzle::Kind::Graded);
        QCOMPARE(g.params.grade, puzzle::Grade::Medium);
        for (int k = 0; k < 81; ++k)
            QCOMPARE(g.cells[k].kind == model::Kind::Given, k == 0 || k == 8 || k == 72 || k == 80);
    }
}

// Each kind and grade keeps its own best time and score; the first file keeps all
// games, as before; the window names each game's puzzle.
void tst_Puzzles::recordsPerKindAndGrade()
{
    const QDateTime at(QDate(2026, 3, 2), QTime(20, 0));
    records::Records r;
    const auto game = [&](int minute, qint64 seconds, int score, int kind, int grade, QDate daily = {}) {
        records::Game g;
        g.date = at.addSecs(60 * minute);
        g.seconds = seconds;
        g.score = score;
        g.difficulty = 0.5;
        g.kind = kind;
        g.grade = grade;
        g.daily = daily;
        records::add(r, g);
    };
    game(0, 400, 70, 0, 0);
    game(1, 300, 60, 1, 3);
    game(2, 500, 90, 1, 3);
    game(3, 200, 50, 2, 1, QDate(2026, 3, 2));
    game(4, 350, 80, 1, 1);
    QCOMPARE(r.finished, 5);
    QCOMPARE(r.bestSeconds, 200);
    QCOMPARE(r.bestScore, 90);
    const QList<records::Best> expected = {
        {0, 0, 1, 400, 70}, {1, 1, 1, 350, 80}, {1, 3, 2, 300, 90}, {2, 1, 1, 200, 50}};
    QCOMPARE(r.bests, expected);
    QCOMPARE(records::bestOf(r, 1, 4).finished, 0);

    // Both files read back the same, and the first one alone as today's reader reads it.
    records::Records again = *records::read(records::write(r));
    QCOMPARE(again.finished, r.finished);
    QVERIFY(records::readPuzzles(records::writePuzzles(r), again));
    QCOMPARE(again, r);

    RecordsWindow window(nullptr);
    window.show(r);
    QCOMPARE(window.games->columnCount(), 6);
    QCOMPARE(window.games->item(0, 5)->text(), QString("Easy"));
    QCOMPARE(window.games->item(1, 5)->text(), QString("Daily Puzzle, Easy"));
    QCOMPARE(window.games->item(4, 5)->text(), QString("Classic"));
    QVERIFY(window.summary->text().contains("Hard: 2 finished, best time 00:05:00, best score 90"));
    QVERIFY(window.summary->text().contains("Daily streak: 1 day(s), longest 1"));

    // Only classic games: the window as it always was.
    records::Records classic;
    records::Game g;
    g.date = at;
    records::add(classic, g);
    window.show(classic);
    QCOMPARE(window.games->columnCount(), 5);
    QVERIFY(!window.summary->text().contains("Classic"));
}

void tst_Puzzles::dailyStreak_data()
{
    QTest::addColumn<QList<QDate>>("days");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("longest");
    const QDate d(2026, 2, 27);
    QTest::newRow("one") << QList<QDate>{d} << 1 << 1;
    QTest::newRow("across a month") << QList<QDate>{d, d.addDays(1), d.addDays(2), d.addDays(3)} << 4 << 4;
    QTest::newRow("the same day twice") << QList<QDate>{d, d, d.addDays(1)} << 2 << 2;
    QTest::newRow("a day missed") << QList<QDate>{d, d.addDays(1), d.addDays(3)} << 1 << 2;
    QTest::newRow("an earlier day late") << QList<QDate>{d, d.addDays(1), d.addDays(-5)} << 2 << 2;
}

void tst_Puzzles::dailyStreak()
{
    QFETCH(QList<QDate>, days);
    QFETCH(int, current);
    QFETCH(int, longest);
    records::Records r;
    for (const QDate &day : days) {
        records::Game g;
        g.date = QDateTime(day, QTime(12, 0));
        g.kind = 2;
        g.grade = 1;
        g.daily = day;
        records::add(r, g);
    }
    QCOMPARE(r.streak.current, current);
    QCOMPARE(r.streak.longest, longest);
    records::Records again = *records::read(records::write(r));
    QVERIFY(records::readPuzzles(records::writePuzzles(r), again));
    QCOMPARE(again.streak, r.streak);
}

// Today's records file alone reads as classic games; finishing only classic games
// writes no second file; a graded game writes it, and the first file stays one that a
// reader of the first layout reads. A damaged second file is set aside.
void tst_Puzzles::recordsFilesOfEitherVersion()
{
    const QString file = records::path();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("Sudoku Tessaro records 1\nfinished 3\nbest time 412\nbest score 87\n"
              "game 2026-12-01T20:15:03 412 0 87 0.42\ngame 2026-12-02T21:01:44 655 2 61 0.37\n");
    old.close();
    const QDateTime now(QDate(2026, 12, 3), QTime(9, 0));
    records::Records loaded = records::load(file, now).records;
    QCOMPARE(loaded.bests, QList<records::Best>({{0, 0, 3, 412, 87}}));

    records::Game classic;
    classic.date = now;
    classic.seconds = 300;
    classic.score = 50;
    records::record(file, classic, now);
    QVERIFY(!QFileInfo::exists(records::puzzlesPath(file)));

    records::Game daily = classic;
    daily.date = now.addSecs(60);
    daily.kind = 2;
    daily.grade = 3;
    daily.daily = now.date();
    QCOMPARE(records::record(file, daily, now).saved.failure, records::Failure::None);
    QVERIFY(QFileInfo::exists(records::puzzlesPath(file)));
    QFile first(file);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(records::read(first.readAll()));
    loaded = records::load(file, now).records;
    QCOMPARE(loaded.finished, 5);
    QCOMPARE(loaded.last.last().kind, 2);
    QCOMPARE(loaded.last.last().daily, now.date());
    QCOMPARE(records::bestOf(loaded, 0, 0).finished, 4);
    QCOMPARE(records::bestOf(loaded, 2, 3).finished, 1);

    QFile second(records::puzzlesPath(file));
    QVERIFY(second.open(QIODevice::WriteOnly | QIODevice::Append));
    second.write("nonsense\n");
    second.close();
    const records::Loaded damaged = records::load(file, now);
    QVERIFY(damaged.setAside.contains("-puzzles.txt.damaged-"));
    QCOMPARE(damaged.records.finished, 5);
    QVERIFY(!QFileInfo::exists(records::puzzlesPath(file)));
}

QTEST_MAIN(tst_Puzzles)
#include "tst_puzzles.moc"
