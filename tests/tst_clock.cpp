/*
 * Drives the board window's elapsed-time clock against a fake clock whose `now` each test sets by
 * hand, so every reading is exact. Each test lays a board with openBoard, pauses it through a
 * menu, a command, a shortcut or by minimising or hiding the window, and then brings the player
 * back with a mouse move, a key or a click. The checks read the shared game::clock_paused,
 * game::paused_elapsed, game::start_time and game::elapsed_base alongside the Timelapse label.
 * Timer1_Timer is called directly after the clock is moved, so the label shows the new reading
 * without waiting on real time; convert_time's formatting is tested on its own.
 */
#include "clock/clock_text.h"
#include "clock/game_clock.h"
#include "engine/cell.h"
#include "engine/game_state.h"
#include "support/commands.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "windows/board_window.h"
#include "windows/picture_button.h"
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

// A mouse move with no button held, delivered as the window system delivers it: to
// the widget under the pointer, from where it travels up to a parent that tracks moves.
static void moveMouseTo(QWidget *surface, QPoint at)
{
    // childAt returns the deepest visible child at the point, or null over the bare surface, in
    // which case the surface itself takes the event.
    QWidget *target = surface->childAt(at);
    if (!target)
        target = surface;
    // The local position is in the target's own coordinates while the global one comes from the
    // surface, so both name the same screen point.
    QMouseEvent move(QEvent::MouseMove, target->mapFrom(surface, at), surface->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so checks made right after the call already see its effect.
    QApplication::sendEvent(target, &move);
}

// The middle of a place given in twips on the board's surface.
static QPoint twipsPoint(int left, int top) { return QPoint((left + 7) / 15, (top + 7) / 15); }

// Each slot runs between init and cleanup, so every test gets a fake clock reading 36000 s, fresh
// message boxes and a new game of the known grid.
class tst_Clock : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void convertTime_data();
    void convertTime();

    void newBoardCountsFromZero();
    void pauseAndResumeWorkedExample();
    void everyMenuPauses_data();
    void everyMenuPauses();
    void menuOpenedWhilePausedTakesNoNewReading();
    void quitDeclinedTwiceCountsTheTimeBetween();
    void mouseMoveResumes_data();
    void mouseMoveResumes();
    void playerBackAtTheBoard_data();
    void playerBackAtTheBoard();
    void minimisedOrHiddenBoardPauses_data();
    void minimisedOrHiddenBoardPauses();
    void restartCountsFromZero();
    void longPlay_data();
    void longPlay();
    void pausedForHours();
    void tickWaitsForTheNextWholeSecond_data();
    void tickWaitsForTheNextWholeSecond();
    void menuShortcutPausesFirst_data();
    void menuShortcutPausesFirst();

private:
    Form2 &openBoard(double at);
    // Owned by the fakes; init points these at the freshly installed instances.
    fakes::Clock *clock = nullptr;
    fakes::MessageBoxes *boxes = nullptr;
};

void tst_Clock::init()
{
    fakes::installAll();
    clock = &fakes::Clock::install(36000.0);
    boxes = &fakes::MessageBoxes::install();
    // Any question with no scripted answer gets No, so a quit question is declined and the board
    // stays open.
    boxes->fallback = platform::Answer::No;
    game::install(model::newGame(grids::known()));
}

void tst_Clock::cleanup()
{
    // Closing every top-level window and then delivering pending deferred deletions means no
    // window from one test survives into the next.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A fresh board laid at `at` on the clock, its first tick shown.
Form2 &tst_Clock::openBoard(double at)
{
    // The clock is set before form2() lays the board, so the board's start is `at` and every later
    // reading counts from it.
    clock->now = at;
    Form2 &board = form2();
    // QTRY_COMPARE returns from the enclosing function when it fails, which a function returning
    // Form2& cannot do; the void lambda gives it a place to return from. The wait lets the first
    // tick put 00:00:00 on the label.
    [&] { QTRY_COMPARE(board.Timelapse->text(), QString("00:00:00")); }();
    return board;
}

void tst_Clock::convertTime_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    // Each part is two digits, hours:minutes:seconds; for example 3661 s is 1 h 1 min 1 s and
    // shows 01:01:01.
    QTest::newRow("0") << qint64(0) << "00:00:00";
    QTest::newRow("5") << qint64(5) << "00:00:05";
    QTest::newRow("59") << qint64(59) << "00:00:59";
    QTest::newRow("60") << qint64(60) << "00:01:00";
    QTest::newRow("61") << qint64(61) << "00:01:01";
    QTest::newRow("600") << qint64(600) << "00:10:00";
    QTest::newRow("3599") << qint64(3599) << "00:59:59";
    QTest::newRow("3600") << qint64(3600) << "01:00:00";
    QTest::newRow("3661") << qint64(3661) << "01:01:01";
    QTest::newRow("36000") << qint64(36000) << "10:00:00";
    QTest::newRow("32767") << qint64(32767) << "09:06:07";
    // Past the old 16-bit limit the clock keeps counting; an hours part above 24 shows 00.
    QTest::newRow("32768") << qint64(32768) << "09:06:08";
    QTest::newRow("65536") << qint64(65536) << "18:12:16";
    QTest::newRow("86399") << qint64(86399) << "23:59:59";
    // Exactly 24 hours still shows 24, and 89999 s shows 24:59:59; the hours show 00 only from 25
    // h on.
    QTest::newRow("24 hours") << qint64(86400) << "24:00:00";
    QTest::newRow("24:59:59") << qint64(89999) << "24:59:59";
    QTest::newRow("25 hours") << qint64(90000) << "00:00:00";
    // 100000 s is 27 h 46 min 40 s, so minutes and seconds are kept while the hours show 00; five
    // billion seconds, beyond 32 bits, likewise keeps its 53:20.
    QTest::newRow("100000") << qint64(100000) << "00:46:40";
    QTest::newRow("five billion") << qint64(5000000000) << "00:53:20";
}

void tst_Clock::convertTime()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(convert_time(value), text);
}

void tst_Clock::newBoardCountsFromZero()
{
    Form2 &board = openBoard(36000.0);
    // A new board starts running, with no pause reading and no carried-over seconds.
    QVERIFY(!game::clock_paused);
    QCOMPARE(game::paused_elapsed, 0.0);
    QCOMPARE(game::elapsed_base, qint64(0));
    // Each second is probed a millisecond early and then exactly on it: at 36000.999 the label
    // still shows 00:00:00 and at 36001 it shows 00:00:01, so the label truncates to whole seconds
    // rather than rounding.
    for (int second = 1; second <= 3; ++second) {
        clock->now = 36000.0 + second - 0.001;
        board.Timer1_Timer();
        QCOMPARE(board.Timelapse->text(), QString("00:00:0%1").arg(second - 1));
        clock->now = 36000.0 + second;
        board.Timer1_Timer();
        QCOMPARE(board.Timelapse->text(), QString("00:00:0%1").arg(second));
    }
}

// Laid at 36000.00, File menu opened at 36125.40, mouse back over the board at
// 36725.90: the clock goes on from 00:02:05.
void tst_Clock::pauseAndResumeWorkedExample()
{
    Form2 &board = openBoard(36000.0);
    clock->now = 36125.4;
    board.fileMenu->popup(board.mapToGlobal(QPoint(10, 10)));
    // Opening the menu takes the reading at that moment, 125.4 s, and the label says Paused at
    // once, before any tick.
    QVERIFY(game::clock_paused);
    QCOMPARE(game::paused_elapsed, 36125.4 - 36000.0);
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));
    board.fileMenu->close();

    // Ten minutes pass while paused; the label holds until the mouse comes back.
    clock->now = 36725.9;
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));
    moveMouseTo(board.centralWidget(), twipsPoint(1500, 8100));
    QVERIFY(!game::clock_paused);
    QCOMPARE(game::paused_elapsed, 0.0);
    // Resuming moves the start back by the reading, 36725.9 − 125.4 = 36600.5, so elapsed time
    // goes on from 125.4 s and the paused minutes are not counted.
    QCOMPARE(game::start_time, 36725.9 - (36125.4 - 36000.0));
    clock->now = 36725.91;
    // At 36725.91 the reading is 125.41 s, shown as 00:02:05; QTRY runs the event loop until the
    // label shows it.
    QTRY_COMPARE(board.Timelapse->text(), QString("00:02:05"));
    clock->now = 36735.0;
    board.Timer1_Timer();
    // At 36735.0 the reading is 134.5 s, truncated to 00:02:14.
    QCOMPARE(board.Timelapse->text(), QString("00:02:14"));
}

void tst_Clock::everyMenuPauses_data()
{
    QTest::addColumn<QString>("menu");
    for (const char *menu : {"File", "Play", "View", "Help"})
        QTest::newRow(menu) << QString(menu);
}

// Every menu of the board pauses the clock as soon as it opens.
void tst_Clock::everyMenuPauses()
{
    QFETCH(QString, menu);
    Form2 &board = openBoard(36000.0);
    // Maps the row name to its menu; any name other than the first three falls through to Help.
    QMenu *opened = menu == "File"   ? board.fileMenu
                    : menu == "Play" ? board.playMenu
                    : menu == "View" ? board.viewMenu
                                     : board.helpMenu;
    clock->now = 36042.5;
    // Where the menu pops up does not matter: opening alone pauses.
    opened->popup(QPoint());
    QVERIFY(game::clock_paused);
    QCOMPARE(game::paused_elapsed, 42.5);
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));
    opened->close();
    // Resumed at 36100 with 42.5 s carried, the start becomes 36057.5, so a tick at that same
    // moment shows 00:00:42.
    clock->now = 36100.0;
    moveMouseTo(board.centralWidget(), twipsPoint(1500, 8100));
    board.Timer1_Timer();
    QCOMPARE(board.Timelapse->text(), QString("00:00:42"));
}

void tst_Clock::menuOpenedWhilePausedTakesNoNewReading()
{
    // A menu opened while the clock is already paused keeps the first reading: the menus at 36500
    // leave 10 s, and after the resume the label shows 00:00:10 rather than the 500 s, 00:08:20, a
    // new reading would give.
    Form2 &board = openBoard(36000.0);
    clock->now = 36010.0;
    board.fileMenu->popup(QPoint());
    board.fileMenu->close();
    clock->now = 36500.0;
    board.helpMenu->popup(QPoint());
    board.helpMenu->close();
    board.fileMenu->popup(QPoint());
    board.fileMenu->close();
    QCOMPARE(game::paused_elapsed, 10.0);
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));

    clock->now = 37000.0;
    moveMouseTo(board.centralWidget(), twipsPoint(1500, 8100));
    board.Timer1_Timer();
    QCOMPARE(board.Timelapse->text(), QString("00:00:10"));
}

// A command that pauses takes a fresh reading each time, so the time between two of
// them counts even without the mouse coming back.
void tst_Clock::quitDeclinedTwiceCountsTheTimeBetween()
{
    Form2 &board = openBoard(36000.0);
    clock->now = 36020.0;
    // Exit_Click at 36020 pauses with 20 s; the No fallback declines the quit question, so the
    // board stays open.
    Exit_Click(board);
    QCOMPARE(game::paused_elapsed, 20.0);
    clock->now = 36050.0;
    // The QUIT button at 36050, while still paused, takes a new reading of 50 s, unlike a menu;
    // both quit questions are recorded.
    QTest::mouseClick(board.quit_but, Qt::LeftButton);
    QCOMPARE(boxes->asked.size(), 2);
    QCOMPARE(game::paused_elapsed, 50.0);
    QVERIFY(game::clock_paused);

    clock->now = 36100.0;
    moveMouseTo(board.centralWidget(), twipsPoint(1500, 8100));
    board.Timer1_Timer();
    // 00:00:50: the 30 s between the two commands count.
    QCOMPARE(board.Timelapse->text(), QString("00:00:50"));
}

void tst_Clock::mouseMoveResumes_data()
{
    // Only a point on the bare surface, a gap between cells or a given cell resumes; an open cell,
    // the clock panel, the logo and the QUIT button leave the clock paused. twipsPoint(1500, 8100)
    // gives (1507 / 15, 8107 / 15) = pixel (100, 540).
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("bare surface below the board") << twipsPoint(1500, 8100) << true;
    QTest::newRow("between two cells") << twipsPoint(1075 + 60, 400) << true;
    QTest::newRow("given cell (1,1)") << twipsPoint(660, 660) << true;
    QTest::newRow("open cell (1,2)") << twipsPoint(1500, 660) << false;
    QTest::newRow("clock panel") << twipsPoint(8600, 6500) << false;
    QTest::newRow("logo") << twipsPoint(9800, 2200) << false;
    QTest::newRow("QUIT button") << twipsPoint(9400, 5130) << false;
}

void tst_Clock::mouseMoveResumes()
{
    QFETCH(QPoint, at);
    QFETCH(bool, resumes);
    Form2 &board = openBoard(36000.0);
    clock->now = 36030.0;
    // The pause reading of 30 s is taken at 36030; the move comes 70 s later.
    board.fileMenu->popup(QPoint());
    board.fileMenu->close();
    clock->now = 36100.0;
    moveMouseTo(board.centralWidget(), at);
    QCOMPARE(!game::clock_paused, resumes);
    // Resuming clears the reading; a move that does not resume leaves the 30 s in place.
    QCOMPARE(game::paused_elapsed, resumes ? 0.0 : 30.0);
    board.Timer1_Timer();
    // Resumed at 36100 with the start moved to 36070, a tick at that moment shows 00:00:30.
    QCOMPARE(board.Timelapse->text(), QString(resumes ? "00:00:30" : " Paused "));
}

void tst_Clock::playerBackAtTheBoard_data()
{
    QTest::addColumn<QString>("action"); // a key typed into the open cell (1,2), or a click
    QTest::addColumn<bool>("resumes");
    QTest::newRow("a digit") << "4" << true;
    QTest::newRow("a letter, which empties the cell") << "x" << true;
    QTest::newRow("Backspace") << "Backspace" << true;
    QTest::newRow("an arrow to the next cell") << "Right" << true;
    QTest::newRow("Tab to the next cell") << "Tab" << true;
    QTest::newRow("Shift+Tab to the cell before") << "Backtab" << true;
    QTest::newRow("a click in the cell") << "click" << true;
    QTest::newRow("Shift alone") << "Shift" << false;
    QTest::newRow("the screen reader's Insert alone") << "Insert" << false;
    QTest::newRow("F9, the givens read out") << "F9" << false;
    QTest::newRow("a click on a given") << "click given" << false;
}

// A key typed in a cell or a move between cells brings the player back to the board
// as a click on a cell does: the clock runs on from the reading at the pause.
void tst_Clock::playerBackAtTheBoard()
{
    QFETCH(QString, action);
    QFETCH(bool, resumes);
    Form2 &board = openBoard(36000.0);
    BoardCell *open = board.Number[cell::index(1, 2)];
    // Focus is in open cell (1,2) before the pause, so the keys typed later reach it.
    open->setFocus();
    clock->now = 36040.0;
    board.fileMenu->popup(QPoint());
    board.fileMenu->close();
    clock->now = 36090.0;

    // Named keys are sent as single key presses; any other action string is typed as text, which
    // is how the digit and letter rows are sent.
    static const QHash<QString, Qt::Key> keys = {
        {"Backspace", Qt::Key_Backspace}, {"Right", Qt::Key_Right},   {"Tab", Qt::Key_Tab},
        {"Backtab", Qt::Key_Backtab},     {"Shift", Qt::Key_Shift},   {"Insert", Qt::Key_Insert},
        {"F9", Qt::Key_F9}};
    if (action == "click")
        QTest::mouseClick(open, Qt::LeftButton);
    else if (action == "click given")
        QTest::mouseClick(board.Number[cell::index(1, 1)], Qt::LeftButton);
    else if (keys.contains(action))
        QTest::keyClick(open, keys.value(action));
    else
        QTest::keyClicks(open, action);

    // Keys that change a cell or move between cells, and a click on an open cell, resume; Shift or
    // Insert alone, F9 and a click on a given do not.
    QCOMPARE(!game::clock_paused, resumes);
    if (resumes)
        QTRY_COMPARE(board.Timelapse->text(), QString("00:00:40"));
    else
        QCOMPARE(board.Timelapse->text(), QString(" Paused "));
}

void tst_Clock::minimisedOrHiddenBoardPauses_data()
{
    QTest::addColumn<bool>("hidden"); // else minimised
    QTest::newRow("minimised") << false;
    QTest::newRow("hidden") << true;
}

// The board minimised or hidden pauses the clock as a menu does; it runs again only
// when the player is back at the board, not when the window comes back.
void tst_Clock::minimisedOrHiddenBoardPauses()
{
    QFETCH(bool, hidden);
    Form2 &board = openBoard(36000.0);
    clock->now = 36016.0;
    if (hidden)
        board.hide();
    else
        board.showMinimized();
    // Either way of leaving the screen takes the reading at 36016, 16 s.
    QVERIFY(game::clock_paused);
    QCOMPARE(game::paused_elapsed, 16.0);
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));

    clock->now = 36021.0;
    // Bringing the window back and ticking at 36021 still shows Paused.
    board.showNormal();
    board.Timer1_Timer();
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));
    moveMouseTo(board.centralWidget(), twipsPoint(1500, 8100));
    board.Timer1_Timer();
    // Resumed by the mouse at 36021 with 16 s carried, a tick at that moment shows 00:00:16; the 5
    // s the window was away do not count.
    QCOMPARE(board.Timelapse->text(), QString("00:00:16"));
}

// Restart on an opened game, from the File menu (which paused the clock): the clock
// runs from 00:00:00, not from the stored time, with no mouse move needed.
void tst_Clock::restartCountsFromZero()
{
    Form2 &board = openBoard(36000.0);
    // resetClock(5000) carries 5000 s over, so at 36100 the label shows 5100 s, 01:25:00.
    board.resetClock(5000);
    clock->now = 36100.0;
    board.Timer1_Timer();
    QCOMPARE(board.Timelapse->text(), QString("01:25:00"));
    board.fileMenu->popup(QPoint());
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));
    // The File menu's first action is triggered while the menu is open and the clock paused; it
    // resumes the clock itself and clears the carried seconds.
    board.fileMenu->actions().at(0)->trigger();
    board.fileMenu->close();
    QVERIFY(!game::clock_paused);
    QCOMPARE(game::elapsed_base, qint64(0));
    QTRY_COMPARE(board.Timelapse->text(), QString("00:00:00"));
    clock->now += 61.2;
    board.Timer1_Timer();
    // 61.2 s later the label shows 00:01:01, counted from zero.
    QCOMPARE(board.Timelapse->text(), QString("00:01:01"));
}

void tst_Clock::longPlay_data()
{
    QTest::addColumn<qint64>("base"); // seconds carried over from an opened game
    QTest::addColumn<double>("played");
    QTest::addColumn<QString>("text");
    // The label shows the carried seconds plus the whole seconds played: 32767.5 s truncates to
    // 09:06:07, and 32400 carried plus 3600 played gives 36000 s, 10:00:00.
    QTest::newRow("32767 s") << qint64(0) << 32767.5 << "09:06:07";
    QTest::newRow("32768 s") << qint64(0) << 32768.0 << "09:06:08";
    QTest::newRow("ten hours") << qint64(0) << 36000.2 << "10:00:00";
    QTest::newRow("a day") << qint64(0) << 86399.9 << "23:59:59";
    QTest::newRow("opened at 09:00:00, an hour more") << qint64(32400) << 3600.0 << "10:00:00";
    QTest::newRow("opened at 32767 s") << qint64(32767) << 1.0 << "09:06:08";
}

// The clock runs on through the old 16-bit limit of 09:06:07 and past midnight.
void tst_Clock::longPlay()
{
    QFETCH(qint64, base);
    QFETCH(double, played);
    QFETCH(QString, text);
    Form2 &board = openBoard(80000.0);
    // The carried seconds are set while the clock still reads 80000, so only `played` is added to
    // them.
    board.resetClock(base);
    clock->now = 80000.0 + played;
    board.Timer1_Timer();
    QCOMPARE(board.Timelapse->text(), text);
}

void tst_Clock::pausedForHours()
{
    Form2 &board = openBoard(80000.0);
    // Paused at 125.4 s; the label stays Paused through more than nine hours.
    clock->now = 80125.4;
    board.helpMenu->popup(QPoint());
    board.helpMenu->close();
    clock->now += 9 * 3600 + 0.3;
    board.Timer1_Timer();
    QCOMPARE(board.Timelapse->text(), QString(" Paused "));
    moveMouseTo(board.centralWidget(), twipsPoint(1500, 8100));
    clock->now += 0.01;
    board.Timer1_Timer();
    // A tick 0.01 s after the resume shows 125.41 s, 00:02:05, with the nine hours left out.
    QCOMPARE(board.Timelapse->text(), QString("00:02:05"));
}

void tst_Clock::tickWaitsForTheNextWholeSecond_data()
{
    // The interval is the milliseconds until elapsed time next reaches a whole second: 7.25 s
    // leaves 750 ms and 7.0 a full 1000. At 7.9996 s only 0.4 ms remain and the interval is 1,
    // never 0. While paused the label cannot change, so the tick waits 1000.
    QTest::addColumn<double>("sinceLaid");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("interval");
    QTest::newRow("on a whole second") << 7.0 << false << 1000;
    QTest::newRow("a quarter past") << 7.25 << false << 750;
    QTest::newRow("just before the next") << 7.9996 << false << 1;
    QTest::newRow("paused") << 7.25 << true << 1000;
}

// The label changes once a second, so the tick sleeps until the reading next changes
// instead of waking every millisecond.
void tst_Clock::tickWaitsForTheNextWholeSecond()
{
    QFETCH(double, sinceLaid);
    QFETCH(bool, paused);
    QFETCH(int, interval);
    Form2 &board = openBoard(36000.0);
    if (paused)
        board.pause_clock();
    clock->now = 36000.0 + sinceLaid;
    board.Timer1_Timer();
    // The tick sets Timer1 again each time, so it must still be running after the call.
    QVERIFY(board.Timer1.isActive());
    QCOMPARE(board.Timer1.interval(), interval);
}

void tst_Clock::menuShortcutPausesFirst_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("fromCell");
    QTest::newRow("Ctrl+R") << QKeySequence("Ctrl+R") << false;
    QTest::newRow("Ctrl+T in a cell") << QKeySequence("Ctrl+T") << true;
    QTest::newRow("Ctrl+H") << QKeySequence("Ctrl+H") << false;
    QTest::newRow("Ctrl+A") << QKeySequence("Ctrl+A") << false;
    QTest::newRow("Ctrl+X") << QKeySequence("Ctrl+X") << false;
}

void tst_Clock::menuShortcutPausesFirst()
{
    QFETCH(QKeySequence, keys);
    QFETCH(bool, fromCell);
    Form2 &board = openBoard(36000.0);
    board.activateWindow();
    // Shortcuts reach the board only while its window is active, so the test waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(&board));
    QWidget *target = &board;
    if (fromCell) {
        target = board.Number[cell::index(1, 2)];
        target->setFocus();
    } else {
        // Away from the cells, where Ctrl+A and Ctrl+X select and cut.
        QTest::keyClick(board.focusWidget(), Qt::Key_F6);
        // The test goes on only once F6 has put focus on a picture button.
        QVERIFY(qobject_cast<PictureButton *>(board.focusWidget()));
    }
    QString labelWhenAsked;
    // The label is read while the question is up, to show that the pause came before the message.
    boxes->onAsk = [&](const fakes::MessageBoxes::Asked &) { labelWhenAsked = board.Timelapse->text(); };
    clock->now = 36125.4;
    QTest::keySequence(target, keys);
    QVERIFY(game::clock_paused);
    // The shortcut pauses with the reading taken at 36125.4, 125.4 s.
    QCOMPARE(game::paused_elapsed, 125.4);
    // Only shortcuts that ask something fill the list of questions; for those the label must
    // already say Paused.
    if (!boxes->asked.isEmpty())
        QCOMPARE(labelWhenAsked, QString(" Paused "));
    // Ctrl+T pressed in open cell (1,2) is taken as the shortcut and leaves no text in the cell.
    if (fromCell)
        QCOMPARE(board.Number[cell::index(1, 2)]->text(), QString());
}

QTEST_MAIN(tst_Clock)
#include "tst_clock.moc"
