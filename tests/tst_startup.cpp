/*
 * Tests the start-up flow of the game: the intro window Form6 playing title.avi, its hand-over to
 * the start window Form1, Start laying a puzzle on the board Form2, and the exit and quit prompts.
 * Before each test, init installs fresh fakes for video players, message boxes and a clock set to
 * 1000 seconds, then a game made from a known grid. After each test, cleanup closes every
 * top-level window. The existingFormN accessors are checked for null before use, while formN() is
 * used directly. openWindows reports which windows are still alive.
 */
#include "engine/cell.h"
#include "engine/game_state.h"
#include "platform/lazy_window.h"
#include "support/worked_board.h"
#include "support/commands.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "windows/board_window.h"
#include "windows/intro_window.h"
#include "windows/picture_button.h"
#include "windows/progress_window.h"
#include "windows/start_window.h"
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Windows of the program that still exist (closed ones are deleted once the event
// loop gets round to it).
static QStringList openWindows()
{
    // Closed windows are removed through deferred deletion, so delivering those events first stops
    // a window closed a moment ago from still showing up in the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    // Popup menus are top-level widgets too, so they are skipped to leave only the program's
    // windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu *>(w))
            names.append(QString::fromLatin1(w->metaObject()->className()));
    return names;
}

// QtTest runs each private slot as a test function, calling init before it and cleanup after it.
class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void introHandOver_data();
    void introHandOver();
    void introSkippedByThePlayer_data();
    void introSkippedByThePlayer();
    void startMakesAPuzzle_data();
    void startMakesAPuzzle();
    void startWithABoardOpenLaysTheNewPuzzle_data();
    void startWithABoardOpenLaysTheNewPuzzle();
    void startShowsTheBoardBuiltDuringTheIntro();
    void exitClosesEverything_data();
    void exitClosesEverything();
    void quitAnsweredNoKeepsTheGame();
    void quitAnsweredYesClosesEverything();
    void playerReportsAnUnplayableClip_data();
    void playerReportsAnUnplayableClip();

private:
    // Set by init from each install call and used only within that one test function.
    fakes::VideoPlayers *players = nullptr;
    fakes::MessageBoxes *boxes = nullptr;
    fakes::Clock *clock = nullptr;
};

void tst_Startup::init()
{
    fakes::installAll();
    players = &fakes::VideoPlayers::install();
    boxes = &fakes::MessageBoxes::install();
    // The clock starts at 1000.0, so a later time such as 1125.4 lies 125.4 seconds after the
    // start.
    clock = &fakes::Clock::install(1000.0);
    game::install(model::newGame(grids::known()));
}

void tst_Startup::cleanup()
{
    // Closing and then deleting every window keeps windows from one test out of the next test's
    // openWindows result.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Startup::introHandOver_data()
{
    QTest::addColumn<bool>("player");       // whether a video player can be made
    QTest::addColumn<bool>("endedAlready"); // the clip is at its end when the start window loads
    QTest::addColumn<QString>("report");    // what the player reports while the intro shows
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("handsOver");

    // The intro hands over at a position of 12.2 or later, so 12.19 and 6 keep it open. A
    // play-state report hands over on a non-zero status or at 12.2. An error, a missing player or
    // a clip already at its end also hands over.
    QTest::newRow("position 12.2") << true << false << "position" << 12.2 << 0 << true;
    QTest::newRow("position 12.19") << true << false << "position" << 12.19 << 0 << false;
    QTest::newRow("position 6") << true << false << "position" << 6.0 << 0 << false;
    QTest::newRow("play state, playing") << true << false << "play state" << 3.5 << 0 << false;
    QTest::newRow("play state, status non-zero") << true << false << "play state" << 3.5 << 7 << true;
    QTest::newRow("play state at 12.2") << true << false << "play state" << 12.2 << 0 << true;
    QTest::newRow("error") << true << false << "error" << 0.0 << 0 << true;
    QTest::newRow("no player") << false << false << "" << 0.0 << 0 << true;
    QTest::newRow("clip ended before the start window loaded") << true << true << "" << 12.2 << 0 << true;
}

void tst_Startup::introHandOver()
{
    QFETCH(bool, player);
    QFETCH(bool, endedAlready);
    QFETCH(QString, report);
    QFETCH(double, position);
    QFETCH(int, status);
    QFETCH(bool, handsOver);

    players->available = player;
    if (endedAlready) {
        // form6() builds the intro and its player ahead of startUp, and the clip is put at 12.2 so
        // that startUp finds it already ended.
        form6();
        players->last->pos = 12.2;
    }
    form1().startUp();
    fakes::VideoPlayer *clip = players->last;
    // No clip exists in the row where no player can be made.
    if (clip)
        QVERIFY(clip->playing.endsWith("/title.avi"));

    // Rows with an empty report must have handed over inside startUp itself.
    if (!report.isEmpty()) {
        // While the intro shows, the start window exists but is hidden and disabled.
        QVERIFY(existingForm6() && existingForm6()->isVisible());
        QVERIFY(!existingForm1()->isVisible());
        QVERIFY(!existingForm1()->isEnabled());
        clip->pos = position;
        clip->stat = status;
        if (report == "position")
            emit clip->positionChanged();
        else if (report == "play state")
            emit clip->playStateChanged();
        else
            emit clip->errorOccurred();
    }

    Form1 *start = existingForm1();
    QVERIFY(start);
    QCOMPARE(start->isVisible(), handsOver);
    QCOMPARE(start->isEnabled(), handsOver);
    QCOMPARE(openWindows().contains("Form6"), !handsOver);
    // The fake counts its stop calls: a hand-over stops the clip exactly once, and no hand-over
    // stops it never.
    if (player)
        QCOMPARE(*players->stops, handsOver ? 1 : 0);
}

// A click or one of the skip keys on the intro hands over at once, as the clip's end
// does. Other keys do nothing.
void tst_Startup::introSkippedByThePlayer_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("skips");
    QTest::newRow("click on the clip") << "click clip" << true;
    QTest::newRow("click on the title line") << "click title" << true;
    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("Space") << "Space" << true;
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("a letter") << "A" << false;
    QTest::newRow("Tab") << "Tab" << false;
}

void tst_Startup::introSkippedByThePlayer()
{
    QFETCH(QString, input);
    QFETCH(bool, skips);

    form1().startUp();
    Form6 *intro = existingForm6();
    QVERIFY(intro && intro->isVisible());
    fakes::VideoPlayer *clip = players->last;
    // At 3.5 the clip is well short of 12.2, so only the click or key can cause a hand-over.
    clip->pos = 3.5;
    if (input == "click clip")
        QTest::mouseClick(clip->widget, Qt::LeftButton);
    else if (input == "click title")
        QTest::mouseClick(intro->titleLine, Qt::LeftButton);
    else
        QTest::keyClick(intro, QKeySequence::fromString(input)[0].key());

    Form1 *start = existingForm1();
    QCOMPARE(start->isVisible(), skips);
    QCOMPARE(start->isEnabled(), skips);
    QCOMPARE(*players->stops, skips ? 1 : 0);
    QCOMPARE(openWindows().contains("Form6"), !skips);
}

void tst_Startup::startMakesAPuzzle_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Start lettering") << false;
    QTest::newRow("File > New Game") << true;
}

void tst_Startup::startMakesAPuzzle()
{
    QFETCH(bool, fromMenu);
    // Without a player, startUp hands over at once, so the start window is usable straight away.
    players->available = false;
    form1().startUp();
    Form1 &start = form1();
    QVERIFY(start.isVisible());
    if (fromMenu)
        start.fileMenu->actions().at(0)->trigger();
    else
        QTest::mouseClick(start.Start_mask, Qt::LeftButton);
    QVERIFY(!start.isVisible());
    QVERIFY(!start.isEnabled());
    QVERIFY(!form5().isVisible());
    QVERIFY(existingForm2() && existingForm2()->isVisible());
    // The board's first cell is compared with solution[1][1], so the solution's rows and columns
    // are counted from 1.
    QVERIFY(grids::isComplete(game::current().solution));
    QCOMPARE(existingForm2()->Number[0]->text(), cell::digit(game::current().solution[1][1]));
}

// After a game opened from the start window (which stays on screen behind the board)
// or an earlier game closed by the completion flow, Start begins a fresh game: the
// board's givens come from the new solution, and no hint is carried over.
void tst_Startup::startWithABoardOpenLaysTheNewPuzzle_data()
{
    QTest::addColumn<bool>("boardOpen");
    QTest::newRow("board still open") << true;
    QTest::newRow("board closed before") << false;
}

void tst_Startup::startWithABoardOpenLaysTheNewPuzzle()
{
    QFETCH(bool, boardOpen);
    players->available = false;
    form1().startUp();
    Form2 &earlier = form2();
    // A digit typed on the earlier board must be gone after Start: the loop below requires every
    // open cell to be empty.
    earlier.Number[1]->setText("7");
    if (!boardOpen)
        delete &earlier;
    // A hint count of 5 lets the test see it reset to 0 by the new game.
    worked::changeGame([](model::Game &g) { g.hint_count = 5; });
    const game::Grid before = game::current().solution;

    Start_Click(form1());
    QVERIFY(game::current().solution != before);
    QCOMPARE(game::current().hint_count, 0);
    Form2 *board = existingForm2();
    QVERIFY(board && board->isVisible());
    // Disabled cells are the givens and show the new solution's digit; enabled cells are left for
    // the player and must be blank.
    for (int k = 0; k < 81; ++k) {
        const BoardCell &c = *board->Number[k];
        if (!c.isEnabled())
            QCOMPARE(c.text(), cell::digit(game::current().solution[cell::rowOf(k)][cell::columnOf(k)]));
        else
            QVERIFY(c.text().isEmpty());
    }
    QVERIFY(!form1().isVisible());
}

// The board and the progress window are built while the clip plays. The board counts
// as open, and holds a puzzle, only once Start has laid one out on it.
void tst_Startup::startShowsTheBoardBuiltDuringTheIntro()
{
    form1().startUp();
    // The spare windows are built while the clip plays, so the event loop must run before they
    // appear.
    QTRY_VERIFY(platform::spareSlot<Form2>() && platform::spareSlot<Form5>());
    Form2 *ahead = platform::spareSlot<Form2>();
    QVERIFY(!ahead->isVisible());
    // A board built ahead sits in its spare slot and does not count as open yet.
    QVERIFY(!existingForm2());

    // An error ends the intro, as in the "error" row of introHandOver.
    emit players->last->errorOccurred();
    QVERIFY(form1().isVisible());
    QVERIFY(!existingForm2());
    Start_Click(form1());
    // Start puts the board built ahead into use instead of making a second one.
    QCOMPARE(existingForm2(), ahead);
    QVERIFY(ahead->isVisible());
    QVERIFY(!form5().isVisible());
    for (int k = 0; k < 81; ++k) {
        const bool given = !ahead->Number[k]->isEnabled();
        QCOMPARE(ahead->Number[k]->text(),
                 given ? cell::digit(game::current().solution[cell::rowOf(k)][cell::columnOf(k)]) : QString());
    }
}

void tst_Startup::exitClosesEverything_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("OK") << false;
    QTest::newRow("Cancel") << true;
}

void tst_Startup::exitClosesEverything()
{
    QFETCH(bool, cancel);
    players->available = false;
    form1().startUp();
    // A puzzle made earlier leaves a hidden progress window and a board behind.
    Start_Click(form1());
    // Bringing the start window back lets its Exit action run while the board and progress window
    // from that game still exist.
    form1().show();
    form1().setEnabled(true);
    QVERIFY(openWindows().contains("Form5"));

    // The fake answers queued prompts in order. Both OK and Cancel must end with every window
    // closed.
    boxes->answers = {cancel ? platform::Answer::Cancel : platform::Answer::Ok};
    form1().Exit->trigger();
    QCOMPARE(boxes->asked.size(), 1);
    QCOMPARE(boxes->asked[0].prompt, QString("Thank you for using Sudoku Tessaro"));
    QCOMPARE(boxes->asked[0].style, platform::OkCancel);
    QCOMPARE(boxes->asked[0].title, QString("Goodbye"));
    QCOMPARE(openWindows(), QStringList());
}

void tst_Startup::quitAnsweredNoKeepsTheGame()
{
    // No startUp here: form2() builds the board straight away.
    Form2 &board = form2();
    BoardCell *entry = board.Number[cell::index(1, 2)];
    QTest::keyClicks(entry, "7");
    // 125.4 seconds after the clock's start at 1000.0.
    clock->now = 1125.4;
    boxes->answers = {platform::Answer::No};
    QTest::mouseClick(board.quit_but, Qt::LeftButton);
    QCOMPARE(boxes->asked.size(), 1);
    QCOMPARE(boxes->asked[0].prompt, QString("Are you sure?"));
    QCOMPARE(boxes->asked[0].style, platform::YesNo);
    QCOMPARE(boxes->asked[0].title, QString("Quit"));

    QCOMPARE(existingForm2(), &board);
    QVERIFY(board.isVisible());
    QCOMPARE(entry->text(), QString("7"));
    QCOMPARE(board.Number[0]->text(), cell::digit(game::current().solution[1][1]));
    // Asking to quit pauses the timer even when the answer is No.
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));
    clock->now = 1725.9;
    // A timer tick during the pause keeps " Paused ", and the 600.5 seconds between 1125.4 and
    // 1725.9 are not counted.
    board.Timer1_Timer();
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));
    QTest::mouseClick(entry, Qt::LeftButton);
    // Clicking a cell resumes play. The timer shows only the 125.4 seconds played before the
    // pause, cut to whole seconds as 00:02:05, and QTRY waits for a tick to show it.
    QTRY_COMPARE(board.Timelapse->text(), QString("00:02:05"));
}

void tst_Startup::quitAnsweredYesClosesEverything()
{
    players->available = false;
    form1().startUp();
    Start_Click(form1());
    QVERIFY(!form1().isVisible());
    Form2 *board = existingForm2();
    board->activateWindow();
    // The shortcut only reaches the board once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(board));
    boxes->answers = {platform::Answer::Yes};
    QTest::keyClick(board, Qt::Key_F6); // away from the cells, where Ctrl+X cuts
    QTest::keySequence(board, QKeySequence("Ctrl+X"));
    QCOMPARE(boxes->asked.size(), 1);
    QCOMPARE(openWindows(), QStringList());
}

void tst_Startup::playerReportsAnUnplayableClip_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << false;
    QTest::newRow("not a video") << true;
}

// The game's video player turns a clip it cannot play into an error or a non-zero
// status, either of which ends the intro. It opens the clip once its area is on screen.
void tst_Startup::playerReportsAnUnplayableClip()
{
    QFETCH(bool, exists);
    // With no service installed, createVideoPlayer makes the game's own player instead of a fake.
    platform::Service<platform::VideoPlayers>::install(nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath("title.avi");
    if (exists) {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("This is not a video clip.\n");
    }
    QWidget parent;
    platform::VideoPlayer *player = platform::createVideoPlayer(&parent);
    QVERIFY(player);
    parent.show();
    bool ended = false;
    connect(player, &platform::VideoPlayer::errorOccurred, this, [&] { ended = true; });
    connect(player, &platform::VideoPlayer::playStateChanged, this, [&] { ended = ended || player->status() != 0; });
    player->play(file);
    // A real player may take a while to reject the file, so this waits up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
