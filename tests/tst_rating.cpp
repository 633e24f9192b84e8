/*
 * Table-driven Qt tests of the rating engine. Each `_data` slot fills rows, and its partner slot
 * fetches one row per run and checks an engine result against it. `candidateTotal` checks
 * `candidate_total` and `rate_difficulty` on whole solved grids. `difficultyOfTotal` checks the
 * total-to-difficulty mapping on its own. The two score tests run `compute_score` against a fake
 * random source and count its draws, which separates on-scale scores from off-scale ones.
 */
#include "engine/rating.h"
#include "support/fakes.h"
#include "support/worked_board.h"
#include <QTest>

// Registering `game::Grid` as a metatype lets `addColumn` and `QFETCH` carry whole grids in test
// rows.
Q_DECLARE_METATYPE(game::Grid)

using worked::grid;

class tst_Rating : public QObject {
    Q_OBJECT
private slots:
    void candidateTotal_data();
    void candidateTotal();
    void difficultyOfTotal_data();
    void difficultyOfTotal();
    void score_data();
    void score();
    void scoreOffTheScale_data();
    void scoreOffTheScale();
};

// The worked grid tells the rating's own pattern, its box order and its row-and-column
// candidates apart from the near misses: the board's givens pattern gives 91, reading
// order 89, and consulting the box 82.
void tst_Rating::candidateTotal_data()
{
    QTest::addColumn<game::Grid>("solution");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("difficulty");

    // The difficulties here match the `difficultyOfTotal` rows (92 gives 0.6), so both tests pin
    // the same mapping.
    QTest::newRow("worked grid") << grid(worked::rows) << 92 << 0.6;
    QTest::newRow("near 80") << grid({"249368715", "356971824", "781542639", "512783496", "874629153", "693154278",
                                      "967415382", "425837961", "138296547"})
                             << 81 << 0.05;
    QTest::newRow("three above 80") << grid({"852697413", "419283576", "763415298", "371962854", "928154367",
                                             "645378129", "134729685", "596831742", "287546931"})
                                    << 83 << 0.15;
    QTest::newRow("hard") << grid({"961374285", "375982461", "284156379", "723869514", "498521637", "516743892",
                                   "839215746", "142637958", "657498123"})
                          << 98 << 0.9;
}

void tst_Rating::candidateTotal()
{
    QFETCH(game::Grid, solution);
    QFETCH(int, total);
    QFETCH(double, difficulty);
    QCOMPARE(rating::candidate_total(solution), total);
    // Difficulties are doubles, which `QCOMPARE` compares fuzzily rather than bit for bit.
    QCOMPARE(rating::rate_difficulty(solution), difficulty);
}

void tst_Rating::difficultyOfTotal_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("difficulty");
    // These rows fix the shape of the mapping: 80 gives 0, and each point away from 80 adds 0.05
    // (89 gives 0.45, 61 and 99 give 0.95). Totals of 100, or 60 and below, stop at 0.99.
    QTest::newRow("80") << 80 << 0.0;
    QTest::newRow("89") << 89 << 0.45;
    QTest::newRow("92") << 92 << 0.6;
    QTest::newRow("99") << 99 << 0.95;
    QTest::newRow("100") << 100 << 0.99;
    QTest::newRow("61") << 61 << 0.95;
    QTest::newRow("60") << 60 << 0.99;
    QTest::newRow("55") << 55 << 0.99;
    QTest::newRow("0") << 0 << 0.99;
}

void tst_Rating::difficultyOfTotal()
{
    QFETCH(int, total);
    QFETCH(double, difficulty);
    QCOMPARE(rating::difficulty_of(total), difficulty);
}

// Scores on the scale draw no random number.
void tst_Rating::score_data()
{
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("hints");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("score");

    QTest::newRow("d 0.6, 2 hints, 900 s") << 0.6 << 2 << 900.0 << 86;
    QTest::newRow("d 0.99, no hint, 0 s") << 0.99 << 0 << 0.0 << 88;
    QTest::newRow("d 0") << 0.0 << 3 << 412.5 << 83;
    QTest::newRow("81 hints") << 0.6 << 81 << 900.0 << 83;
    // 80 hints scores one point more than 81, so hints still lower the score at counts this high.
    QTest::newRow("80 hints still count") << 0.6 << 80 << 900.0 << 84;
    QTest::newRow("d 0.6, 2 hints, 20000 s") << 0.6 << 2 << 20000.0 << 78;
    // s = 150 - 580.16 / 3 < 0: a negative s scores 0 rather than its size.
    QTest::newRow("days of play") << 0.99 << 0 << 200000.0 << 0;
}

void tst_Rating::score()
{
    QFETCH(double, difficulty);
    QFETCH(int, hints);
    QFETCH(double, elapsed);
    QFETCH(int, score);
    // No values are queued, and the check after the call shows the on-scale path consumed none.
    fakes::Random random;
    QCOMPARE(rating::compute_score(difficulty, hints, elapsed, random), score);
    QCOMPARE(random.drawsSinceReseed, 0L);
}

// E = -85200, d = 0.45, no hint: s is about 111.29, over 99, so the score is
// floor(50 u) + 40 for the next draw u.
void tst_Rating::scoreOffTheScale_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("score");
    // Tracing the stated formula: a draw of 0.419 gives floor(20.95) + 40 = 60, and a draw of
    // 0.99999 gives 49 + 40 = 89. Off-scale scores therefore fall between 40 and 89.
    QTest::newRow("u 0") << 0.0 << 40;
    QTest::newRow("u 0.5") << 0.5 << 65;
    QTest::newRow("u 0.419") << 0.419 << 60;
    QTest::newRow("u just under 1") << 0.99999 << 89;
}

void tst_Rating::scoreOffTheScale()
{
    QFETCH(double, draw);
    QFETCH(int, score);
    fakes::Random random;
    // Exactly one draw is queued, and the check after the call confirms exactly one was used.
    random.values = {draw};
    QCOMPARE(rating::compute_score(0.45, 0, -85200, random), score);
    QCOMPARE(random.drawsSinceReseed, 1L);
}

// Builds `main` on a `QCoreApplication`, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_Rating)
#include "tst_rating.moc"
