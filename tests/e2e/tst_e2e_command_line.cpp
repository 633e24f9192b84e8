// The game's command line. --help, --version and every usage error are answered without
// a display (a terminal over ssh), so a run that went on to open a window would fail
// instead of answering. Qt's own options are taken by Qt, and the game starts with them.
#include "driver.h"
#include <QProcess>
#include <QtTest>

class tst_E2eCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void helpListsOnlyWorkingOptions();
    void helpInThePlayersLanguage();
    void startsWithQtOptions_data();
    void startsWithQtOptions();
    void cleanup();

private:
    QProcess game;
};

struct Run {
    int exitCode;
    QString out;
    QString err;
};

// Runs the game to its end on `platform`: "xcb" with no display to connect to, where
// only an answer given before the application object exists can come out, or
// "offscreen", where Qt takes out only the options it answers there.
static Run runGame(const QStringList &arguments, const QString &platform = "xcb",
                   QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    QProcess game;
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", platform);
    game.setProcessEnvironment(env);
    game.start(TESSARO_BINARY, arguments);
    game.waitForFinished(30000);
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1, QString::fromLocal8Bit(game.readAllStandardOutput()),
            QString::fromLocal8Bit(game.readAllStandardError())};
}

void tst_E2eCommandLine::cleanup()
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(5000);
    }
}

void tst_E2eCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("--help") << QStringList{"--help"} << "xcb" << 0 << "Usage: sudoku-tessaro" << "";
    QTest::newRow("-h") << QStringList{"-h"} << "xcb" << 0 << "Usage: sudoku-tessaro" << "";
    QTest::newRow("--version") << QStringList{"--version"} << "xcb" << 0 << "Sudoku Tessaro " << "";
    QTest::newRow("--help after Qt options")
        << QStringList{"-reverse", "-style", "fusion", "--help"} << "xcb" << 0 << "Usage: sudoku-tessaro" << "";
    QTest::newRow("--version after Qt options")
        << QStringList{"-style=fusion", "-platform", "xcb", "-v"} << "xcb" << 0 << "Sudoku Tessaro " << "";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << "xcb" << 2 << "" << "Unknown option 'help-all'";
    QTest::newRow("two games") << QStringList{"a.sku", "b.sku"} << "xcb" << 2 << "" << "only one game file";
    QTest::newRow("three games") << QStringList{"a.sku", "b.sku", "c.sku"} << "xcb" << 2 << "" << "only one game file";
    QTest::newRow("two games among Qt options")
        << QStringList{"-style", "fusion", "a.sku", "-reverse", "-display", ":7", "b.sku"} << "xcb" << 2 << ""
        << "only one game file";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "xcb" << 2 << "" << "Unknown option 'bogus'";
    QTest::newRow("a game and an unknown option")
        << QStringList{"a.sku", "-fullscreen"} << "xcb" << 2 << "" << "Unknown option 'fullscreen'";
    QTest::newRow("unknown option among Qt options")
        << QStringList{"-reverse", "-fullscreen", "-style=fusion"} << "xcb" << 2 << "" << "Unknown option 'fullscreen'";
    QTest::newRow("Qt option without its value") << QStringList{"-reverse", "-style"} << "xcb" << 2 << "" << "-style";
    // X11's own option, which Qt leaves to the game on another platform.
    QTest::newRow("X11 option elsewhere")
        << QStringList{"-geometry", "640x480"} << "offscreen" << 2 << "" << "Unknown option 'geometry'";
}

void tst_E2eCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);
    const Run run = runGame(arguments, platform);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(stdoutHas), qPrintable(run.out));
    QVERIFY2(run.err.contains(stderrHas), qPrintable(run.err));
    if (exitCode == 2) {
        QVERIFY(run.out.isEmpty());
        // A usage error shows how the game is called.
        QVERIFY2(run.err.contains("Usage: sudoku-tessaro"), qPrintable(run.err));
    }
}

void tst_E2eCommandLine::helpListsOnlyWorkingOptions()
{
    const Run run = runGame({"--help"});
    QStringList options;
    for (const QString &line : run.out.split('\n')) {
        const QString item = line.trimmed();
        if (item.startsWith('-'))
            options << item.section("  ", 0, 0);
    }
    QCOMPARE(options, (QStringList{"-h, --help", "-v, --version"}));
    // Each listed option is answered, without a display.
    for (const char *option : {"-h", "--help", "-v", "--version"})
        QCOMPARE(runGame({option}).exitCode, 0);
}

// Without a display, the help and a usage error speak the player's language, the name
// of the game file included.
void tst_E2eCommandLine::helpInThePlayersLanguage()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.insert("LANG", "C.UTF-8");
    env.insert("LANGUAGE", "de");
    const Run help = runGame({"--help"}, "xcb", env);
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains("sudoku-tessaro [Optionen] [Spiel]"), qPrintable(help.out));
    QVERIFY2(help.out.contains("  Spiel "), qPrintable(help.out));
    QVERIFY2(!help.out.contains("game"), qPrintable(help.out));
    const Run twoGames = runGame({"a.sku", "b.sku"}, "xcb", env);
    QCOMPARE(twoGames.exitCode, 2);
    QVERIFY2(twoGames.err.contains("[Spiel]"), qPrintable(twoGames.err));
    QVERIFY2(!twoGames.err.contains("only one game file"), qPrintable(twoGames.err));
}

// Options of QApplication and of its X11 platform, with one and with two dashes, with
// their values after "=" or as the next argument, before and after a game file. Where
// the environment names another platform or no display, the window shows only if Qt
// took the option.
void tst_E2eCommandLine::startsWithQtOptions_data()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environmentPlatform");
    QTest::addColumn<QString>("environmentDisplay");
    QTest::newRow("-reverse") << QStringList{"-reverse"} << "xcb" << display;
    QTest::newRow("--reverse") << QStringList{"--reverse"} << "xcb" << display;
    QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << "xcb" << display;
    QTest::newRow("-style fusion and a game") << QStringList{"-style", "fusion", "missing.sku"} << "xcb" << display;
    QTest::newRow("a game and --style fusion") << QStringList{"missing.sku", "--style", "fusion"} << "xcb" << display;
    QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb"} << "offscreen" << display;
    QTest::newRow("-display") << QStringList{"-display", display} << "xcb" << "";
    QTest::newRow("several") << QStringList{"-reverse", "-name", "tessaro", "-nograb", "-widgetcount"}
                             << "xcb" << display;
}

void tst_E2eCommandLine::startsWithQtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environmentPlatform);
    QFETCH(QString, environmentDisplay);
    QVERIFY2(!qEnvironmentVariable("DISPLAY").isEmpty(), "runs on the test's X display");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", environmentPlatform);
    if (environmentDisplay.isEmpty())
        env.remove("DISPLAY");
    else
        env.insert("DISPLAY", environmentDisplay);
    game.setProcessEnvironment(env);
    game.start(TESSARO_BINARY, arguments);
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(e2e::anyGameWindowShown() || game.state() == QProcess::NotRunning, 30000);
    QVERIFY2(game.state() == QProcess::Running, qPrintable(QString::fromLocal8Bit(game.readAllStandardError())));
}

QTEST_GUILESS_MAIN(tst_E2eCommandLine)
#include "tst_e2e_command_line.moc"
