// Installs the game into a scratch prefix and plays it as a player would: Start, type
// digits, Check and show the mistakes, save through the real file dialog, quit, start
// again with the saved game on the command line, and quit for good.
#include "driver.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

using namespace e2e;

class tst_E2ePlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void playSaveAndReopen();
    void cleanup();

private:
    void launch(const QStringList &arguments);
    Window waitForBoard();
    void quitWithYes(const Window &board);

    QTemporaryDir scratch;
    QString binary;
    QProcess game;
};

void tst_E2ePlay::initTestCase()
{
    QVERIFY(scratch.isValid());
    QProcess install;
    install.start("cmake", {"--install", TESSARO_BUILD_DIR, "--prefix", scratch.filePath("prefix")});
    QVERIFY(install.waitForFinished(120000));
    QCOMPARE(install.exitCode(), 0);
    binary = scratch.filePath("prefix/bin/sudoku-tessaro");
    QVERIFY(QFile::exists(binary));
    QVERIFY(QFile::exists(scratch.filePath("prefix/share/sudoku-tessaro/title.avi")));
}

void tst_E2ePlay::cleanup()
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(5000);
    }
}

void tst_E2ePlay::launch(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", scratch.path());
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(scratch.path());
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(binary, arguments);
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
}

Window tst_E2ePlay::waitForBoard()
{
    std::optional<Window> board;
    [&] { QTRY_VERIFY_WITH_TIMEOUT((board = window("Sudoku Tessaro", BoardWidth)).has_value(), 60000); }();
    return board.value_or(Window{});
}

void tst_E2ePlay::quitWithYes(const Window &board)
{
    xdotool({"windowfocus", "--sync", board.id});
    key("F8"); // QUIT: Ctrl+X in a cell cuts its digit
    QTRY_VERIFY_WITH_TIMEOUT(window("Quit").has_value(), 10000);
    key("Return");
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(!anyGameWindowShown());
}

void tst_E2ePlay::playSaveAndReopen()
{
    launch({});
    const std::optional<Window> start = startWindow();
    QVERIFY(start.has_value());
    QVERIFY(start->place.height() >= StartHeight);
    click(start->at(3000 + 2775 / 2, 2160 + 1095 / 2, StartHeight));
    const Window board = waitForBoard();
    QVERIFY(!window("Sudoku Tessaro", StartWidth));
    QTRY_COMPARE_WITH_TIMEOUT(boardPicture(board), patternPicture(), 10000);

    // Row 1 has six open cells; a 5 in each is wrong in at least five of them.
    click(board.at(360 + 840 + 300, 360 + 300, BoardHeight));
    for (int i = 0; i < 6; ++i) {
        type("5");
        key("Tab");
    }

    // CHECK, OK to the report, Yes to "Shall I show you where?".
    click(board.at(9120 + 400, 3960 + 90, BoardHeight));
    QTRY_VERIFY_WITH_TIMEOUT(window("The puzzle is incorrect.").has_value(), 10000);
    key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(window("Mistakes").has_value(), 10000);
    key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(!window("Mistakes").has_value(), 10000);
    QString marked;
    QTRY_VERIFY_WITH_TIMEOUT((marked = boardPicture(board)).count('M') >= 5, 10000);
    QCOMPARE(marked.count('G'), 30);

    // Ctrl+S through the real file dialog; a bare name gets ".sku".
    xdotool({"windowfocus", "--sync", board.id});
    key("ctrl+s");
    QTRY_VERIFY_WITH_TIMEOUT(window("Save As").has_value(), 10000);
    key("ctrl+a");
    type(scratch.filePath("e2e game"));
    key("Return");
    const QString saved = scratch.filePath("e2e game.sku");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 10000);

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray()); // every line, the last too, ends with CR LF
    QCOMPARE(lines.size(), 163);
    QList<int> values;
    for (const QByteArray &line : lines) {
        QVERIFY2(line.endsWith('\r'), line.constData());
        values << line.chopped(1).toInt();
    }
    QVERIFY(values[0] >= 30000);
    const auto solution = [&](int row, int column) { return values[1 + 9 * (row - 1) + column - 1]; };
    const auto code = [&](int row, int column) { return values[82 + 9 * (row - 1) + column - 1]; };
    for (int i = 1; i <= 9; ++i) {
        std::set<int> row, column, box;
        for (int j = 1; j <= 9; ++j) {
            row.insert(solution(i, j));
            column.insert(solution(j, i));
            box.insert(solution((i - 1) / 3 * 3 + (j - 1) / 3 + 1, (i - 1) % 3 * 3 + (j - 1) % 3 + 1));
        }
        QCOMPARE(row, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(column, row);
        QCOMPARE(box, row);
    }
    // Givens on the pattern cells, and every marked cell of the screen stored as a mistake.
    const QString pattern = patternPicture().remove('\n');
    const QString shown = QString(marked).remove('\n');
    for (int k = 0; k < 81; ++k) {
        const int r = k / 9 + 1, c = k % 9 + 1;
        if (pattern[k] == 'G')
            QCOMPARE(code(r, c), 10 + solution(r, c));
        else if (shown[k] == 'M')
            QCOMPARE(code(r, c), 25);
    }
    quitWithYes(board);

    // The saved game on the command line: after the intro, the same board.
    launch({saved});
    QVERIFY(startWindow().has_value());
    const Window reopened = waitForBoard();
    QTRY_COMPARE_WITH_TIMEOUT(boardPicture(reopened), marked, 20000);
    quitWithYes(reopened);
}

QTEST_MAIN(tst_E2ePlay)
#include "tst_e2e_play.moc"
