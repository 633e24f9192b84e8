// What the board points out, on a small fixture board: the focused cell's row, column
// and box, cells holding its digit, and digits that clash by the rules alone.
#include "engine/highlight.h"
#include "windows/cell_words.h"
#include <QtTest>

namespace {

// An empty board with a few digits: a given 4 at (2, 2), entries 4 at (2, 7) and (3, 1)
// (both clash with the given: same row, same box), an entry 9 at (8, 8) that clashes with
// nothing, and 5s at (5, 5) and (9, 5) clashing in column 5. The solution is never consulted.
model::Game fixture()
{
    model::Game b;
    const auto put = [&b](int row, int column, int digit, bool given = false) {
        b.cells[cell::index(row, column)] = {digit, given ? model::Kind::Given : model::Kind::Entry};
    };
    put(2, 2, 4, true);
    put(2, 7, 4);
    put(3, 1, 4);
    put(8, 8, 9);
    put(5, 5, 5);
    put(9, 5, 5);
    return b;
}

QList<int> cellsWith(const std::array<quint8, 81> &flags, quint8 flag)
{
    QList<int> out;
    for (int k = 0; k < 81; ++k)
        if (flags[k] & flag)
            out << k;
    return out;
}

} // namespace

class tst_Highlight : public QObject {
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void clashesInWords_data();
    void clashesInWords();
};

void tst_Highlight::flags_data()
{
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("units");     // how many cells are tinted
    QTest::addColumn<QList<int>>("same");
    QTest::addColumn<QList<int>>("clashes");
    const int g = cell::index(2, 2), a = cell::index(2, 7), b = cell::index(3, 1);
    const int five1 = cell::index(5, 5), five2 = cell::index(9, 5);
    const QList<int> clashing{g, b, a, five1, five2};
    QList<int> sortedClashes = clashing;
    std::sort(sortedClashes.begin(), sortedClashes.end());
    QTest::newRow("focus on the given 4") << g << 20 << QList<int>{g, a, b} << sortedClashes;
    QTest::newRow("focus on a lone 9") << cell::index(8, 8) << 20 << QList<int>{cell::index(8, 8)} << sortedClashes;
    QTest::newRow("focus on an empty cell") << cell::index(1, 9) << 20 << QList<int>{} << sortedClashes;
    QTest::newRow("no focus") << -1 << 0 << QList<int>{} << sortedClashes;
}

// Each highlight only when it is shown; clashes whatever the focus.
void tst_Highlight::flags()
{
    QFETCH(int, focused);
    QFETCH(int, units);
    QFETCH(QList<int>, same);
    QFETCH(QList<int>, clashes);
    const model::Game board = fixture();
    const auto all = highlight::flags(board, focused, {true, true, true});
    QCOMPARE(cellsWith(all, highlight::Unit).size(), units);
    QVERIFY(!(focused >= 0 && all[focused] & highlight::Unit));
    QCOMPARE(cellsWith(all, highlight::SameDigit), same);
    QCOMPARE(cellsWith(all, highlight::Clash), clashes);
    for (int k = 0; focused >= 0 && k < 81; ++k) {
        const bool inUnit = cell::rowOf(k) == cell::rowOf(focused) || cell::columnOf(k) == cell::columnOf(focused)
            || ((cell::rowOf(k) - 1) / 3 == (cell::rowOf(focused) - 1) / 3
                && (cell::columnOf(k) - 1) / 3 == (cell::columnOf(focused) - 1) / 3);
        QCOMPARE(bool(all[k] & highlight::Unit), inUnit && k != focused);
    }
    const auto none = highlight::flags(board, focused, {});
    QVERIFY(std::all_of(none.begin(), none.end(), [](quint8 f) { return f == 0; }));
    const auto clashesOnly = highlight::flags(board, focused, {false, false, true});
    QCOMPARE(cellsWith(clashesOnly, 0xFF), clashes);
}

void tst_Highlight::clashesInWords_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("words");
    QTest::newRow("given 4: row and box") << cell::index(2, 2) << "repeats the 4 in row 2 and box 1";
    QTest::newRow("entry 4 in row 2") << cell::index(2, 7) << "repeats the 4 in row 2";
    QTest::newRow("entry 4 in box 1") << cell::index(3, 1) << "repeats the 4 in box 1";
    QTest::newRow("5 in column 5") << cell::index(9, 5) << "repeats the 5 in column 5";
    QTest::newRow("lone 9") << cell::index(8, 8) << "";
    QTest::newRow("empty") << cell::index(1, 1) << "";
}

void tst_Highlight::clashesInWords()
{
    QFETCH(int, k);
    QFETCH(QString, words);
    const model::Game board = fixture();
    QCOMPARE(cell_words::clash(k, board.cells[k].digit, highlight::repeats(board, k)), words);
}

QTEST_APPLESS_MAIN(tst_Highlight)
#include "tst_highlight.moc"
