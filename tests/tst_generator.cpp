#include "commands/new_game.h"
#include "engine/game_state.h"
#include "engine/generator.h"
#include "engine/make_puzzle.h"
#include "platform/random.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "windows/board_window.h"
#include "windows/progress_window.h"
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <functional>

// Scripts for the random source. Under orderFor(wanted) every cell of an attempt
// takes exactly ten draws: the digit wanted there, the same digit again (a repeat,
// so it is drawn anew), then the other eight digits in rising order. The greedy fill
// therefore lays the wanted grid for as long as it fits.
static double drawOf(int digit) { return (digit - 0.5) / 9.0; }

static double orderFor(const game::Grid &wanted, long draw)
{
    const int k = int(draw / 10);
    const int position = int(draw % 10);
    const int digit = k <= 80 && wanted[k / 9 + 1][k % 9 + 1] ? wanted[k / 9 + 1][k % 9 + 1] : 1;
    if (position <= 1)
        return drawOf(digit);
    const int other = position - 1; // the other-th digit besides the wanted one
    return drawOf(other < digit ? other : other + 1);
}

// Row 2 starts 4 5 6 1 2 3, which leaves only 7, 8 and 9 for its last three cells,
// all of them already in the top-right box: every attempt drawn so meets a dead end
// at row 2, column 7.
static game::Grid deadEnd()
{
    game::Grid g{};
    const int rows[2][9] = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {4, 5, 6, 1, 2, 3, 0, 0, 0}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 9; ++c)
            g[r + 1][c + 1] = qint16(rows[r][c]);
    return g;
}

// Attempts 1..n-1 meet the dead end; attempt n lays the known grid.
static void scriptFoundAt(fakes::Random &random, int n)
{
    random.script = [n](int reseeds, long draw) {
        return orderFor(reseeds < n ? deadEnd() : grids::known(), draw);
    };
}

static const QStringList statusTexts = {
    "I won't be long...",
    "A little longer than I thought.",
    "I'm trying my best, please be patient.",
    "This is quite a hard one to solve. Hmmm.",
    "Maybe you should go and get a drink.",
    "I only have a small brain, please bear with me.",
    "I'm almost there. The answer is just around the corner.",
    "This is proving very tough.  Just hang on another minute.",
    "I'm sweating now.  I think I'm going into overdrive.  Ahh yes that's it, eureka. :-)",
};

// Records each new text of the progress window's status line as it is painted, with
// the bar's width at that moment. Making runs inside one event, so these paints are
// the window's explicit repaints.
class StatusLog : public QObject {
public:
    struct Shown {
        QString text;
        int bar;
    };
    explicit StatusLog(Form5 &window) : window_(window) { window.status_bar->installEventFilter(this); }
    QList<Shown> shown;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QString text = window_.status_bar->text();
            if (shown.isEmpty() || shown.last().text != text)
                shown.append({text, window_.barWidth()});
        }
        return false;
    }

private:
    Form5 &window_;
};

class tst_Generator : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void randomOrderRedrawsRepeats();
    void randomOrderIsAPermutation();
    void failedAttemptLeavesSolution();
    void successfulAttemptWritesSolution();
    void generatedGridsAreComplete_data();
    void generatedGridsAreComplete();
    void reseedMixesReadingIntoRunningState();
    void attemptsFollowTheFillRuleAsWritten();

    void makingProgress_data();
    void makingProgress();
    void laterRunStartsWithTheLastText();
    void makingForgetsTheOpenedGameName();

private:
    fakes::Random *random = nullptr;
};

void tst_Generator::init()
{
    fakes::installAll();
    random = &static_cast<fakes::Random &>(platform::Service<platform::Random>::get());
    game::install(model::newGame({}));
    game::game_name.clear();
    game::game_path.clear();
}

void tst_Generator::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Generator::randomOrderRedrawsRepeats()
{
    random->script = [](int, long draw) { return orderFor(grids::known(), draw + 10 * 7); };
    Candidates list{};
    Random_no(list);
    // Cell 7 of the known grid wants an 8 first; the second 8 drawn is thrown back.
    const Candidates expected{0, 8, 1, 2, 3, 4, 5, 6, 7, 9};
    QCOMPARE(list, expected);
    QCOMPARE(random->drawsSinceReseed, 10L);
}

void tst_Generator::randomOrderIsAPermutation()
{
    for (int run = 0; run < 1000; ++run) {
        Candidates list{};
        Random_no(list);
        QCOMPARE(list[0], 0);
        QVERIFY(std::is_permutation(list.begin() + 1, list.end(), Candidates{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}.begin()));
    }
}

void tst_Generator::failedAttemptLeavesSolution()
{
    game::Grid solution = grids::known();
    solution[3][3] = 0; // a marker an attempt would overwrite
    const game::Grid before = solution;
    random->script = [](int, long draw) { return orderFor(deadEnd(), draw); };
    QVERIFY(!generate(solution));
    QCOMPARE(solution, before);
    // The attempt stopped at the cell without a fitting digit, row 2 column 7.
    QCOMPARE(random->drawsSinceReseed, 16 * 10L);
    QCOMPARE(random->reseeds, 1);
}

void tst_Generator::successfulAttemptWritesSolution()
{
    random->script = [](int, long draw) { return orderFor(grids::known(), draw); };
    game::Grid solution{};
    QVERIFY(generate(solution));
    QCOMPARE(solution, grids::known());
    QCOMPARE(random->drawsSinceReseed, 81 * 10L);
}

void tst_Generator::generatedGridsAreComplete_data()
{
    QTest::addColumn<bool>("realSource");
    QTest::addColumn<int>("grids");
    QTest::newRow("fixed-seed source") << false << 300;
    // The real source under a clock that never moves: every attempt is re-seeded
    // with the same reading, and making must still get through.
    QTest::newRow("real source, frozen clock") << true << 100;
}

void tst_Generator::generatedGridsAreComplete()
{
    QFETCH(bool, realSource);
    QFETCH(int, grids);
    if (realSource)
        platform::Service<platform::Random>::install(nullptr);
    QSet<QByteArray> distinct;
    for (int n = 0; n < grids; ++n) {
        int attempts = 1;
        game::Grid solution{};
        while (!generate(solution)) {
            ++attempts;
            QVERIFY2(attempts < 100000, "no grid after 100000 attempts");
        }
        QVERIFY2(grids::isComplete(solution), qPrintable(QString("grid %1").arg(n)));
        distinct.insert(QByteArray(reinterpret_cast<const char *>(&solution), sizeof solution));
    }
    QCOMPARE(distinct.size(), grids);
}

void tst_Generator::reseedMixesReadingIntoRunningState()
{
    platform::Service<platform::Random>::install(nullptr);
    QList<double> first;
    QSet<double> distinct;
    for (int n = 0; n < 1000; ++n) {
        platform::randomize(36000.5);
        const double u = platform::rnd();
        QVERIFY(u >= 0.0 && u < 1.0);
        first.append(u);
        distinct.insert(u);
    }
    QVERIFY2(first[0] != first[1], "two re-seeds with the same reading drew the same number");
    QCOMPARE(distinct.size(), 1000);

    // Nor does a re-seed replay the sequence that followed an earlier re-seed.
    const auto drawsAfterReseed = [] {
        platform::randomize(12.0);
        QList<double> draws;
        for (int n = 0; n < 20; ++n)
            draws.append(platform::rnd());
        return draws;
    };
    QVERIFY(drawsAfterReseed() != drawsAfterReseed());
}

// One attempt written out as the fill rule reads, from draws given by `draw`: a fresh
// random order per cell, each candidate tested against the 27 cells of the cell's
// row, column and box. Returns the grid (complete or not) and how many draws it took.
static std::pair<game::Grid, long> attemptAsWritten(const std::function<double(long)> &draw)
{
    game::Grid grid{};
    long draws = 0;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            QList<int> order;
            while (order.size() < 9) {
                const int v = int(9 * draw(draws++)) + 1;
                if (!order.contains(v))
                    order.append(v);
            }
            const int boxRow = y < 4 ? 1 : y > 6 ? 7 : 4;
            const int boxColumn = x < 4 ? 1 : x > 6 ? 7 : 4;
            for (int d : order) {
                bool clash = false;
                for (int i = 1; i <= 9; ++i)
                    clash = clash || grid[i][x] == d || grid[y][i] == d;
                for (int r = boxRow; r < boxRow + 3; ++r)
                    for (int c = boxColumn; c < boxColumn + 3; ++c)
                        clash = clash || grid[r][c] == d;
                if (!clash) {
                    grid[y][x] = qint16(d);
                    break;
                }
            }
            if (grid[y][x] == 0)
                return {grid, draws};
        }
    }
    return {grid, draws};
}

// Over many attempts, the generator draws exactly the numbers the rule draws, stops
// at the same cell and keeps the same grids.
void tst_Generator::attemptsFollowTheFillRuleAsWritten()
{
    // Numbers in [0, 1) hashed from the attempt and the draw, so the rule can replay them.
    const auto source = [](int reseeds, long draw) {
        std::uint64_t z = (std::uint64_t(reseeds) << 32 ^ std::uint64_t(draw)) * 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return double((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    };
    random->script = source;
    int filled = 0;
    game::Grid solution{};
    for (int attempt = 1; attempt <= 3000; ++attempt) {
        const auto [expected, draws] = attemptAsWritten([&](long draw) { return source(attempt, draw); });
        const game::Grid before = solution;
        const bool complete = generate(solution);
        QCOMPARE(random->reseeds, attempt);
        QCOMPARE(random->drawsSinceReseed, draws);
        QCOMPARE(complete, grids::isComplete(expected));
        QCOMPARE(solution, complete ? expected : before);
        filled += complete;
    }
    QVERIFY2(filled > 0, "no attempt filled the grid");
}

void tst_Generator::makingProgress_data()
{
    QTest::addColumn<int>("foundAt");
    QTest::addColumn<int>("textsShown");    // how many of the status texts were set, in order
    QTest::addColumn<int>("barAtLastText"); // bar width (twips) when the last of them was painted
    QTest::addColumn<int>("finalBar");

    QTest::newRow("first attempt") << 1 << 0 << 0 << 4000;
    QTest::newRow("second attempt") << 2 << 1 << 1 << 4000;
    QTest::newRow("attempt 51") << 51 << 1 << 1 << 4000;
    QTest::newRow("attempt 52") << 52 << 2 << 250 << 4000;
    QTest::newRow("attempt 300") << 300 << 4 << 1000 << 4000;
    QTest::newRow("attempt 801") << 801 << 8 << 3500 << 4000;
    QTest::newRow("attempt 802") << 802 << 8 << 3500 << 3995;
    QTest::newRow("attempt 900") << 900 << 8 << 3500 << 3995;
    QTest::newRow("attempt 902") << 902 << 9 << 3995 << 3995;
}

void tst_Generator::makingProgress()
{
    QFETCH(int, foundAt);
    QFETCH(int, textsShown);
    QFETCH(int, barAtLastText);
    QFETCH(int, finalBar);

    scriptFoundAt(*random, foundAt);
    Form5 &progress = form5();
    StatusLog log(progress);
    Make_puzzle();

    QCOMPARE(random->reseeds, foundAt);
    QCOMPARE(game::current().solution, grids::known());

    QStringList shown;
    for (const StatusLog::Shown &s : log.shown)
        shown.append(s.text);
    QCOMPARE(shown, QStringList{"This could take from a while."} + statusTexts.mid(0, textsShown));
    if (textsShown > 0)
        QCOMPARE(log.shown.last().bar, barAtLastText);
    QCOMPARE(progress.barWidth(), finalBar);

    QCOMPARE(progress.status_bar->text(), QString("I've solved it.  Now here's the puzzle."));
    QVERIFY(!progress.isVisible());
    QVERIFY(existingForm2() && existingForm2()->isVisible());
}

void tst_Generator::laterRunStartsWithTheLastText()
{
    scriptFoundAt(*random, 1);
    Make_puzzle();
    Form5 &progress = form5();
    // The player is at the board between the two runs; the window system has
    // answered the progress window's hiding by then.
    QTRY_VERIFY(!progress.windowHandle()->isExposed());
    random->reseeds = 0;
    scriptFoundAt(*random, 3);
    StatusLog log(progress);
    Make_puzzle();
    QCOMPARE(log.shown.size(), 2);
    QCOMPARE(log.shown[0].text, QString("I've solved it.  Now here's the puzzle."));
    QCOMPARE(log.shown[1].text, statusTexts[0]);
    // The bar starts again from its least width on every run.
    QCOMPARE(log.shown[1].bar, 1);
}

void tst_Generator::makingForgetsTheOpenedGameName()
{
    game::game_name = "Tuesday.sku";
    game::game_path = "/home/player/Tuesday.sku";
    scriptFoundAt(*random, 2);
    Make_puzzle();
    QCOMPARE(game::game_name, QString());
    QCOMPARE(game::game_path, QString("/home/player/Tuesday.sku"));
}

QTEST_MAIN(tst_Generator)
#include "tst_generator.moc"
