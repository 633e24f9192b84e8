// Plays the game on a German desktop: the rules page opened from the start window, the
// message boxes behind the board's DONE button and the quit question all speak German.
#include "driver.h"
#include <QProcess>
#include <QtTest>

using namespace e2e;

class tst_E2eLanguage : public QObject {
    Q_OBJECT

private slots:
    void germanDesktop();
    void cleanup();

private:
    QTemporaryDir home;
    QProcess game;
};

void tst_E2eLanguage::cleanup()
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(5000);
    }
}

void tst_E2eLanguage::germanDesktop()
{
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // C.UTF-8 is present on every machine; LANGUAGE picks the player's language.
    env.insert("LANG", "C.UTF-8");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANGUAGE", "de");
    env.insert("HOME", home.path());
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(TESSARO_BINARY, {});
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));

    const std::optional<Window> start = startWindow();
    QVERIFY(start.has_value());
    xdotool({"windowfocus", "--sync", start->id});
    key("ctrl+r");
    std::optional<Window> rules;
    QTRY_VERIFY_WITH_TIMEOUT((rules = window("Sudoku Tessaro - Regeln")).has_value(), 10000);
    QVERIFY(!window("Sudoku Tessaro - Rules"));
    // The page's Return label; the page may be scaled down as a whole, its width standing for 11805 twips.
    const double perTwip = rules->place.width() / 11805.0;
    click(rules->place.topLeft() + QPoint(qRound((5760 + 735 / 2) * perTwip), qRound((8640 + 375 / 2) * perTwip)));
    QTRY_VERIFY_WITH_TIMEOUT(!window("Sudoku Tessaro - Regeln").has_value(), 10000);

    click(start->at(3000 + 2775 / 2, 2160 + 1095 / 2, StartHeight));
    std::optional<Window> board;
    QTRY_VERIFY_WITH_TIMEOUT((board = window("Sudoku Tessaro", BoardWidth)).has_value(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(boardPicture(*board), patternPicture(), 10000);
    click(board->at(9120 + 340, 3240 + 90, BoardHeight)); // DONE on a board with blanks
    QTRY_VERIFY_WITH_TIMEOUT(window("Das Rätsel ist unvollständig. ").has_value(), 10000);
    key("Return");
    for (const char *title : {"Lösung des Rätsels", "Neues Rätsel"}) {
        QTRY_VERIFY_WITH_TIMEOUT(window(QString::fromUtf8(title)).has_value(), 10000);
        key("Escape");
        QTRY_VERIFY_WITH_TIMEOUT(!window(QString::fromUtf8(title)).has_value(), 10000);
    }

    xdotool({"windowfocus", "--sync", board->id});
    key("F8"); // QUIT: Ctrl+X in a cell cuts its digit
    QTRY_VERIFY_WITH_TIMEOUT(window("Beenden").has_value(), 10000);
    key("Return");
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitCode(), 0);
}

QTEST_MAIN(tst_E2eLanguage)
#include "tst_e2e_language.moc"
