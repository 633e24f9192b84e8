// Starts the real game on an X display, with no window manager and under openbox,
// clicks Start in its start window and checks, from a screenshot, that the board
// shows exactly the 30 givens of the pattern.
#include "driver.h"
#include <QProcess>
#include <QtTest>

using namespace e2e;

class tst_E2eStart : public QObject {
    Q_OBJECT

private slots:
    void startShowsTheGivens_data();
    void startShowsTheGivens();
    void cleanup();

private:
    QProcess game;
};

void tst_E2eStart::cleanup()
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(5000);
    }
}

void tst_E2eStart::startShowsTheGivens_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("openbox") << true;
}

void tst_E2eStart::startShowsTheGivens()
{
    QFETCH(bool, windowManager);
    std::optional<WindowManager> openbox;
    if (windowManager) {
        openbox.emplace();
        QTRY_VERIFY_WITH_TIMEOUT(openbox->managing(), 20000);
    }
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(TESSARO_BINARY, {});
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));

    // The intro may play its clip first.
    std::optional<Window> start;
    QTRY_VERIFY_WITH_TIMEOUT((start = window("Sudoku Tessaro", StartWidth)).has_value(), 60000);
    QVERIFY(start->place.height() >= StartHeight);
    // The middle of the "Start" lettering, below the menu bar.
    click(start->at(3000 + 2775 / 2, 2160 + 1095 / 2, StartHeight));

    std::optional<Window> board;
    QTRY_VERIFY_WITH_TIMEOUT((board = window("Sudoku Tessaro", BoardWidth)).has_value(), 30000);
    QVERIFY(!window("Sudoku Tessaro", StartWidth));
    QTRY_COMPARE_WITH_TIMEOUT(boardPicture(*board), patternPicture(), 10000);

    // Quit: File > Exit by its shortcut, and Yes (the default button) to "Are you sure?".
    xdotool({"windowfocus", "--sync", board->id});
    key("ctrl+x");
    QTRY_VERIFY_WITH_TIMEOUT(window("Quit").has_value(), 10000);
    key("Return");
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

QTEST_MAIN(tst_E2eStart)
#include "tst_e2e_start.moc"
