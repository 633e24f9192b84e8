// The game's command line, answered before any window: run without a display, so a
// run that went on to open a window would fail instead of answering.
#include <QProcess>
#include <QtTest>

class tst_E2eCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void helpListsOnlyWorkingOptions();
};

struct Run {
    int exitCode;
    QString out;
    QString err;
};

static Run runGame(const QStringList &arguments)
{
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    game.setProcessEnvironment(env);
    game.start(TESSARO_BINARY, arguments);
    game.waitForFinished(30000);
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1, QString::fromLocal8Bit(game.readAllStandardOutput()),
            QString::fromLocal8Bit(game.readAllStandardError())};
}

void tst_E2eCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: sudoku-tessaro" << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: sudoku-tessaro" << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Sudoku Tessaro " << "";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 2 << "" << "Unknown option 'help-all'";
    QTest::newRow("two games") << QStringList{"a.sku", "b.sku"} << 2 << "" << "only one game file";
    QTest::newRow("three games") << QStringList{"a.sku", "b.sku", "c.sku"} << 2 << "" << "only one game file";
    QTest::newRow("unknown option") << QStringList{"--fullscreen"} << 2 << "" << "Unknown option";
}

void tst_E2eCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);
    const Run run = runGame(arguments);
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

QTEST_GUILESS_MAIN(tst_E2eCommandLine)
#include "tst_e2e_command_line.moc"
