// A save killed at any moment leaves either the previous complete game or the new one.
#include "crash/crash_games.h"
#include "savedgame/game_storage.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <thread>

class tst_SaveCrash : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSaving();
};

void tst_SaveCrash::killedWhileSaving()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("game.sku");
    QCOMPARE(game_storage::save(path, crash_game(0)), QString());

    QRandomGenerator random(1905);
    long long last = 0;
    int advanced = 0;
    for (int round = 0; round < 200; ++round) {
        QProcess child;
        child.start(SAVE_LOOP, {path, QString::number(last + 1)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead());
        // The moment of the kill is what is random here: no condition is waited for.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(0, 10000)));
        QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const game_file::ReadResult r = game_file::read(std::string_view(bytes.constData(), bytes.size()));
        QVERIFY2(r.game, qPrintable(QString("round %1: %2").arg(round).arg(r.problem.c_str())));
        const long long n = r.game->seconds;
        QVERIFY2(n >= last, qPrintable(QString("round %1: game %2 after game %3").arg(round).arg(n).arg(last)));
        QCOMPARE(bytes, QByteArray::fromStdString(game_file::write(crash_game(n))));
        advanced += n > last;
        last = n;
    }
    // A kill between naming the finished temporary file and renaming it over the game
    // can leave that file beside the game: a spare copy of a complete game, never a cut one.
    const QStringList spare = QDir(dir.path()).entryList({"game.sku.*"}, QDir::Files | QDir::Hidden);
    for (const QString &name : spare) {
        QFile copy(dir.filePath(name));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY2(game_file::read(copy.readAll().toStdString()).game, qPrintable(name));
    }
    qInfo("%d of 200 kills came after at least one new game was complete; %lld games saved in all; "
          "%lld spare temporary files",
          advanced, last, qint64(spare.size()));
    QVERIFY(advanced > 0);
}

QTEST_GUILESS_MAIN(tst_SaveCrash)
#include "tst_save_crash.moc"
