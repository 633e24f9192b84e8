// The undo stack alone: what goes in comes back whole, and its memory stays bounded
// however long the game, the newest steps kept.
#include "engine/marks.h"
#include "engine/undo.h"
#include "support/grids.h"
#include <QRandomGenerator>
#include <QtTest>

class tst_Undo : public QObject {
    Q_OBJECT

private slots:
    void stepsComeBackWhole();
    void boundedByMemory_data();
    void boundedByMemory();
    void aNewStepDropsTheRedoneSteps();
};

// Random steps over every kind of cell, digit, mistake mark and set of marks: undone
// newest first and redone oldest first, each is the step recorded.
void tst_Undo::stepsComeBackWhole()
{
    QRandomGenerator random(27);
    const auto anyCell = [&] {
        model::Cell c;
        c.digit = random.bounded(10);
        c.kind = model::Kind(random.bounded(4));
        c.wrong = random.bounded(2);
        c.marks = quint16(random.bounded(0x200) << 1);
        return c;
    };
    undo::Stack stack;
    QList<undo::Step> recorded;
    for (int i = 0; i < 300; ++i) {
        undo::Step step;
        for (int k = 0; k < 81; ++k)
            if (random.bounded(81) < 1 + i % 81)
                step.push_back({k, anyCell(), anyCell()});
        if (step.empty())
            continue;
        stack.record(step);
        recorded.append(step);
    }
    for (qsizetype i = recorded.size() - 1; i >= 0; --i) {
        const undo::Step *back = stack.undo();
        QVERIFY(back);
        QVERIFY(*back == recorded[i]);
    }
    QVERIFY(!stack.undo());
    for (const undo::Step &step : recorded) {
        const undo::Step *again = stack.redo();
        QVERIFY(again);
        QVERIFY(*again == step);
    }
    QVERIFY(!stack.redo());
}

void tst_Undo::boundedByMemory_data()
{
    QTest::addColumn<bool>("wholeBoard"); // Fill In Candidate Marks and Clear All Marks in turn, or single entries
    QTest::newRow("whole-board steps") << true;
    QTest::newRow("single entries") << false;
}

// 4,000 whole-board steps (or 100,000 entries) stay within the bound; the oldest are
// forgotten, the newest undo exactly, and a whole-board step is small enough that
// thousands of them are kept.
void tst_Undo::boundedByMemory()
{
    QFETCH(bool, wholeBoard);
    model::Game game = model::newGame(grids::known());
    undo::Stack stack;
    QList<model::Game> lastGames{game};
    const int steps = wholeBoard ? 4000 : 100000;
    for (int i = 0; i < steps; ++i) {
        model::Game next = game;
        if (wholeBoard) {
            next = i % 2 ? marks::cleared(game) : marks::filledCandidates(game);
        } else {
            const int k = cell::index(2, 1);
            next.cells[k] = model::entered(next.cells[k], 1 + i % 9);
        }
        stack.record(undo::changes(game, next));
        game = next;
        lastGames.append(game);
        if (lastGames.size() > 20)
            lastGames.removeFirst();
        QVERIFY(stack.bytes() <= undo::Stack::DefaultLimit);
    }
    int kept = 0;
    for (qsizetype i = lastGames.size() - 2; i >= 0; --i, ++kept) {
        const undo::Step *back = stack.undo();
        QVERIFY(back);
        game = undo::applied(game, *back, true);
        QCOMPARE(game, lastGames[i]);
    }
    while (stack.undo())
        ++kept;
    QVERIFY2(kept < steps, qPrintable(QString::number(kept)));
    QVERIFY2(kept >= (wholeBoard ? 2000 : 10000), qPrintable(QString::number(kept)));
}

// Steps undone and then overtaken by a new step can no longer be redone, and no longer
// count against the bound; a step larger than the bound is still kept, alone.
void tst_Undo::aNewStepDropsTheRedoneSteps()
{
    const model::Game empty = model::newGame(grids::known());
    const undo::Step fill = undo::changes(empty, marks::filledCandidates(empty));
    undo::Stack stack;
    stack.record(fill);
    const std::size_t one = stack.bytes();
    stack.record(fill);
    stack.record(fill);
    QVERIFY(stack.undo() && stack.undo());
    stack.record(fill);
    QVERIFY(!stack.canRedo());
    QCOMPARE(stack.bytes(), 2 * one);
    stack.clear();
    QCOMPARE(stack.bytes(), std::size_t(0));

    undo::Stack tight(16);
    tight.record(fill);
    tight.record(fill);
    QVERIFY(tight.undo());
    QVERIFY(!tight.undo());
}

QTEST_MAIN(tst_Undo)
#include "tst_undo.moc"
