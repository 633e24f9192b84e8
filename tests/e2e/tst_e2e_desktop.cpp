// The game under a real window manager (openbox) on a small screen, 1366 x 768, at
// 125 % scale: every window lies whole on the screen, centred where it is meant to
// be, and the controls at the bottom of the help pages can be clicked.
#include "driver.h"
#include "savedgame/game_file.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QtTest>

using namespace e2e;

class tst_E2eDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsFitASmallScaledScreen();
    void openWithKeysOnly();
    void cleanup();

private:
    void verifyOnScreen(const Window &w, bool centred);
    QProcess game;
};

static constexpr double Scale = 1.25;

void tst_E2eDesktop::initTestCase() { setScale(Scale); }

void tst_E2eDesktop::cleanup()
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(5000);
    }
}

void tst_E2eDesktop::verifyOnScreen(const Window &w, bool centred)
{
    const QRect outer = outerPlace(w);
    const QRect screen = screenRect();
    const QString where = QString("%1 x %2 at (%3, %4)").arg(outer.width()).arg(outer.height()).arg(outer.x()).arg(outer.y());
    QVERIFY2(screen.contains(outer), qPrintable(where));
    if (centred) {
        const QPoint off = outer.center() - screen.center();
        // The frame is known only once the window is shown; the game allows for a
        // typical one when it centres the window.
        QVERIFY2(qAbs(off.x()) <= 8 && qAbs(off.y()) <= 8, qPrintable(where));
    }
}

void tst_E2eDesktop::windowsFitASmallScaledScreen()
{
    QCOMPARE(screenRect().size(), QSize(1366, 768));
    WindowManager openbox;
    QTRY_VERIFY_WITH_TIMEOUT(openbox.managing(), 20000);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", QString::number(Scale));
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(TESSARO_BINARY, {});
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));

    const std::optional<Window> start = startWindow();
    QVERIFY(start.has_value());
    verifyOnScreen(*start, true);

    // The rules page is the tallest window: its Return label closes it.
    xdotool({"windowfocus", "--sync", start->id});
    key("ctrl+r");
    std::optional<Window> rules;
    QTRY_VERIFY_WITH_TIMEOUT((rules = window("Sudoku Tessaro - Rules")).has_value(), 10000);
    verifyOnScreen(*rules, true);
    const auto onPage = [](const Window &page, int left, int top) {
        // The page may be scaled down as a whole to fit: its width stands for 11805 twips.
        const double perTwip = page.place.width() / 11805.0;
        return page.place.topLeft() + QPoint(qRound(left * perTwip), qRound(top * perTwip));
    };
    click(onPage(*rules, 5760 + 735 / 2, 8640 + 375 / 2));
    QTRY_VERIFY_WITH_TIMEOUT(!window("Sudoku Tessaro - Rules").has_value(), 10000);

    // Tutorial page 1: "forward" leads to page 2, whose heading closes it.
    xdotool({"windowfocus", "--sync", start->id});
    key("ctrl+t");
    std::optional<Window> page1;
    QTRY_VERIFY_WITH_TIMEOUT((page1 = window("Sudoku Tessaro - Tutorial 1")).has_value(), 10000);
    verifyOnScreen(*page1, true);
    click(onPage(*page1, 7560 + 300, 8760 + 150));
    std::optional<Window> page2;
    QTRY_VERIFY_WITH_TIMEOUT((page2 = window("Sudoku Tessaro - Tutorial 2")).has_value(), 10000);
    verifyOnScreen(*page2, false);
    click(onPage(*page2, 6000 + 400, 8640 + 200));
    QTRY_VERIFY_WITH_TIMEOUT(!window("Sudoku Tessaro - Tutorial 2").has_value(), 10000);

    // The board, and a message box over it.
    click(start->at(3000 + 2775 / 2, 2160 + 1095 / 2, StartHeight));
    std::optional<Window> board;
    QTRY_VERIFY_WITH_TIMEOUT((board = window("Sudoku Tessaro", BoardWidth)).has_value(), 30000);
    verifyOnScreen(*board, true);
    QVERIFY(!window("Sudoku Tessaro", StartWidth));
    QTRY_COMPARE_WITH_TIMEOUT(boardPicture(*board), patternPicture(), 10000);
    click(board->at(9120 + 340, 3240 + 90, BoardHeight)); // DONE on a board with blanks
    std::optional<Window> box;
    QTRY_VERIFY_WITH_TIMEOUT((box = window("The puzzle is incomplete. ")).has_value(), 10000);
    verifyOnScreen(*box, false);
    key("Return");
    // No to "Shall I solve it?" and to "New Puzzle?".
    for (const char *title : {"Puzzle solution", "New Puzzle"}) {
        QTRY_VERIFY_WITH_TIMEOUT(window(title).has_value(), 10000);
        key("Escape");
        QTRY_VERIFY_WITH_TIMEOUT(!window(title).has_value(), 10000);
    }

    xdotool({"windowfocus", "--sync", board->id});
    key("F8"); // QUIT: Ctrl+X in a cell cuts its digit
    QTRY_VERIFY_WITH_TIMEOUT(window("Quit").has_value(), 10000);
    key("Return");
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

// With the keys alone: File > Open on the start window, the game's bare file name typed
// into the dialog and Return; the keyboard is then in the board's first open cell, where
// a digit typed is an entry that Ctrl+S saves.
void tst_E2eDesktop::openWithKeysOnly()
{
    WindowManager openbox;
    QTRY_VERIFY_WITH_TIMEOUT(openbox.managing(), 20000);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath("Documents"));
    const QStringList rows = {"123456789", "456789123", "789123456", "234567891", "567891234",
                              "891234567", "345678912", "678912345", "912345678"};
    const QString pattern = patternPicture().remove('\n');
    game_file::GameRecord record;
    for (int k = 0; k < 81; ++k) {
        record.solution[k] = rows[k / 9][k % 9].digitValue();
        record.codes[k] = pattern[k] == 'G' ? 10 + record.solution[k] : 0;
    }
    record.seconds = 65;
    QFile file(home.filePath("Documents/easy.sku"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(game_file::write(record)));
    file.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", QString::number(Scale));
    env.insert("HOME", home.path());
    env.remove("XDG_DOCUMENTS_DIR");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(home.path());
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(TESSARO_BINARY, {});
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
    const std::optional<Window> start = startWindow();
    QVERIFY(start.has_value());
    xdotool({"windowfocus", "--sync", start->id});
    key("ctrl+o");
    QTRY_VERIFY_WITH_TIMEOUT(window("Open").has_value(), 10000);
    type("easy.sku");
    key("Return");
    std::optional<Window> board;
    QTRY_VERIFY_WITH_TIMEOUT((board = window("Sudoku Tessaro", BoardWidth)).has_value(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window("Open").has_value(), 10000);

    // Nothing but keys from here on.
    type("7");
    key("ctrl+s");
    QTRY_VERIFY_WITH_TIMEOUT(window("Save As").has_value(), 10000);
    key("ctrl+a");
    type(home.filePath("Documents/after.sku"));
    key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath("Documents/after.sku")), 10000);
    QFile saved(home.filePath("Documents/after.sku"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const game_file::ReadResult read = game_file::read(saved.readAll().toStdString());
    QVERIFY(read.game.has_value());
    QCOMPARE(read.game->codes[1], 7); // row 1, column 2: the first open cell

    key("F8"); // QUIT: Ctrl+X in a cell cuts its digit
    QTRY_VERIFY_WITH_TIMEOUT(window("Quit").has_value(), 10000);
    key("Return");
    QVERIFY(game.waitForFinished(10000));
}

QTEST_MAIN(tst_E2eDesktop)
#include "tst_e2e_desktop.moc"
