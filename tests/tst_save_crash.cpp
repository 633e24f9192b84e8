// A save stopped at any moment leaves the previous complete game or the new one: in the
// file itself or, for a file written in place, in the recovery copy kept for it.
#include "crash/crash_games.h"
#include "platform/native_names.h"
#include "savedgame/game_storage.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using game_file::GameRecord;

namespace {

QByteArray bytesOf(const GameRecord &g) { return QByteArray::fromStdString(game_file::write(g)); }

// A game's folder holding game.sku, and a state folder for recovery copies. For a save
// in place the player may write the file but not its folder; a test run as root (whom
// modes do not stop) runs its children as nobody.
class Folders {
public:
    explicit Folders(bool inPlace) : inPlace_(inPlace)
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkdir("games") && QDir(dir_.path()).mkdir("state"));
        path = dir_.filePath("games/game.sku");
        qputenv("XDG_STATE_HOME", dir_.filePath("state").toUtf8());
        QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFile::ExeOther | QFile::ReadOther);
        QFile::setPermissions(dir_.filePath("state"), all);
        reset(crash_game(0));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        if (inPlace_)
            QFile::setPermissions(dir_.filePath("games"), all & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    }
    ~Folders() { QFile::setPermissions(dir_.filePath("games"), all); }

    // Puts `game` in the file and removes everything else that saves left behind.
    void reset(const GameRecord &game)
    {
        for (const QString &other : others())
            QVERIFY2(QFile::remove(other), qPrintable(other));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(bytesOf(game)) > 0);
    }

    void start(QProcess &child, const QStringList &arguments) const
    {
        if (inPlace_ && ::geteuid() == 0)
            child.setChildProcessModifier([] {
                constexpr unsigned nobody = 65534;
                if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0)
                    ::_exit(126);
            });
        child.start(SAVE_LOOP, QStringList{path} + arguments);
    }

    // Every file in the game's folder and the state folder but the game itself: the
    // recovery copy, and what a save stopped part of the way left.
    QStringList others() const
    {
        QStringList found;
        for (const QString &folder : {dir_.filePath("games"), dir_.filePath("state/sudoku-tessaro")})
            for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
                if (f.filePath() != path)
                    found << f.filePath();
        return found;
    }

    // The game the player gets back: the file's, or else the one in its recovery copy.
    std::optional<GameRecord> recoverable() const
    {
        if (const game_storage::Loaded file = game_storage::load(path); file.game)
            return file.game;
        if (const std::optional<game_storage::Recovery> copy = game_storage::recoveryFor(path))
            return copy->game;
        return std::nullopt;
    }

    QByteArray contents() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString path;

private:
    static constexpr QFile::Permissions all = QFile::Permissions::fromInt(0x7777);
    QTemporaryDir dir_;
    bool inPlace_;
};

// Whether every file that saves left behind holds the whole of `game`.
bool allHold(const QStringList &files, const GameRecord &game)
{
    return std::all_of(files.begin(), files.end(), [&](const QString &f) { return game_storage::load(f).game == game; });
}

} // namespace

class tst_SaveCrash : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSaving_data();
    void killedWhileSaving();
    void stoppedAtEveryCall_data();
    void stoppedAtEveryCall();
    void nameGivenOnTheCommandLine();
};

void tst_SaveCrash::killedWhileSaving_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("beside the game") << false;
    QTest::newRow("in place") << true;
}

void tst_SaveCrash::killedWhileSaving()
{
    QFETCH(bool, inPlace);
    Folders folders(inPlace);

    QRandomGenerator random(1905);
    long long last = 0;
    int advanced = 0;
    for (int round = 0; round < 200; ++round) {
        QProcess child;
        folders.start(child, {QString::number(last + 1)});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(), child.readAllStandardError().constData());
        // The moment of the kill is what is random here, over the time of a few saves (each
        // waits for the disk): no condition is waited for.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(0, 50000)));
        QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished());
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());

        const std::optional<GameRecord> game = folders.recoverable();
        QVERIFY2(game, qPrintable(QString("round %1: %2").arg(round).arg(game_storage::load(folders.path).problem)));
        const long long n = game->seconds;
        QVERIFY2(n >= last, qPrintable(QString("round %1: game %2 after game %3").arg(round).arg(n).arg(last)));
        QCOMPARE(*game, crash_game(n));
        if (game_storage::load(folders.path).game)
            QCOMPARE(folders.contents(), bytesOf(crash_game(n)));
        advanced += n > last;
        last = n;
    }
    // A kill between naming a finished file and renaming it over the game or the copy
    // can leave that file behind: a spare copy of a complete game, never a cut one.
    const QStringList spare = folders.others();
    for (const QString &name : spare)
        QVERIFY2(game_storage::load(name).game, qPrintable(name));
    qInfo("%d of 200 kills came after at least one new game was complete; %lld games saved in all; "
          "%lld files left beside",
          advanced, last, qint64(spare.size()));
    QVERIFY(advanced > 0);
}

void tst_SaveCrash::stoppedAtEveryCall_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Game 1 holds pencil marks and game 2, of the same length without them, none.
    const struct {
        const char *name;
        int from, to;
    } saves[] = {{"marks dropped, same length", 1, 2}, {"marks added", 2, 3}, {"other marks", 1, 3}};
    for (const auto &save : saves)
        for (const bool inPlace : {false, true})
            for (const QString fault : {"kill", "fail"})
                QTest::addRow("%s, %s, %s", inPlace ? "in place" : "beside the game",
                              fault == "kill" ? "killed" : "a call fails", save.name)
                    << inPlace << fault << save.from << save.to;
}

// The child saves one game over another once, stopped at the first call that changes a
// file, then at the second, and so on until it saves without being stopped.
void tst_SaveCrash::stoppedAtEveryCall()
{
    QFETCH(bool, inPlace);
    QFETCH(QString, fault);
    QFETCH(int, from);
    QFETCH(int, to);
    Folders folders(inPlace);
    const GameRecord before = crash_game(from);
    const GameRecord after = crash_game(to);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", FAULT_AT_CALL);
    environment.insert("TESSARO_FAULT", fault);
    // A sanitizer build's runtime would otherwise insist on being loaded first.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");

    int at = 1;
    for (;; ++at) {
        QVERIFY2(at < 100, "the save was never left to finish");
        folders.reset(before);
        QProcess child;
        environment.insert("TESSARO_FAULT_AT", QString::number(at));
        child.setProcessEnvironment(environment);
        folders.start(child, {QString::number(to), "1"});
        QVERIFY(child.waitForFinished());
        const QString said = QString::fromLocal8Bit(child.readAllStandardError()).trimmed();
        const QByteArray round = QString("call %1 (%2)").arg(at).arg(said).toLocal8Bit();
        if (!said.contains("fault_at_call:")) {
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, round.constData());
            break;
        }
        const std::optional<GameRecord> game = folders.recoverable();
        QVERIFY2(game == before || game == after, round.constData());
        if (const game_storage::Loaded file = game_storage::load(folders.path); file.game)
            QVERIFY2(folders.contents() == bytesOf(before) || folders.contents() == bytesOf(after), round.constData());
        else // the copy is offered with the reason
            QVERIFY2(file.problem == "Sudoku Tessaro was stopped while saving it.", qPrintable(file.problem));
        QVERIFY2(allHold(folders.others(), after), round.constData());
        if (fault == "kill") {
            QVERIFY2(child.exitStatus() == QProcess::CrashExit, round.constData());
            continue;
        }
        // A failed call is cleaned up after: at most the recovery copy stays.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, round.constData());
        QVERIFY2(folders.others().size() <= 1, qPrintable(folders.others().join(", ")));
        switch (child.exitCode()) {
        case 0: // the call was one the save may do without
            QVERIFY2(folders.contents() == bytesOf(after), round.constData());
            break;
        case 1: // the file was left as it was
            QVERIFY2(folders.contents() == bytesOf(before), round.constData());
            break;
        case 3: { // the file was written part of the way: the new game is in the copy
            const std::optional<game_storage::Recovery> copy = game_storage::recoveryFor(folders.path);
            QVERIFY2(inPlace && copy && copy->game == after, round.constData());
            break;
        }
        default:
            QFAIL(round.constData());
        }
    }
    // Left alone, the save puts the new game in the file and leaves nothing else.
    QCOMPARE(folders.contents(), bytesOf(after));
    QCOMPARE(folders.others(), QStringList());
    qInfo("%d calls that change files", at - 1);
}

// Names that are not valid UTF-8 and give the same text reach the game alike; the one
// given on the command line (as a file manager's double click gives it, relative to
// the folder the game starts in) is the one opened and saved.
void tst_SaveCrash::nameGivenOnTheCommandLine()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray names[] = {"caf\xE9.sku", "caf\xE8.sku", "caf\xEF\xBF\xBD.sku"};
    for (int k = 0; k < 3; ++k) {
        const std::string bytes = game_file::write(crash_game(k + 1));
        const int fd = ::open(folder + '/' + names[k], O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::close(fd) == 0);
    }
    QProcess child;
    child.setWorkingDirectory(dir.path());
    // The name as bytes, which a QString argument could not carry.
    child.start("/bin/sh", {"-c", "exec \"$0\" \"$(printf 'caf\\350.sku')\" 7 1", SAVE_LOOP});
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.readAllStandardOutput(), "saving\nopened 2\n");
    QCOMPARE(child.exitCode(), 0);
    const auto heldIn = [&](const QByteArray &name) {
        QFile file;
        const int fd = ::open(folder + '/' + name, O_RDONLY | O_CLOEXEC);
        const bool opened = file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        return opened ? game_file::read(file.readAll().toStdString()).game : std::nullopt;
    };
    QCOMPARE(heldIn(names[0]), crash_game(1));
    QCOMPARE(heldIn(names[1]), crash_game(7));
    QCOMPARE(heldIn(names[2]), crash_game(3));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size() + platform::undecodableNames(folder).size(), 3);
}

QTEST_GUILESS_MAIN(tst_SaveCrash)
#include "tst_save_crash.moc"
