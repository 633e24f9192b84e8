// The records file on disk: a full disk, several games finishing at once, a kill while
// writing, and what is not a records file in its place; and how the records read.
#include "commands/records.h"
#include "engine/game_state.h"
#include "support/fakes.h"
#include "savedgame/records.h"
#include "windows/records_window.h"
#include <QDir>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

records::Game finished(int n) { return {QDateTime(QDate(2026, 12, 14), QTime(20, 11)).addDays(n), 300 + n, n % 4, 60, 0.6, 0, 0, {}}; }

records::Records some(int games)
{
    records::Records r;
    for (int n = 0; n < games; ++n)
        records::add(r, finished(n));
    return r;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names in `folder`, sorted.
QStringList names(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden); }

// While it lives, no file of this process may grow past `bytes`: a write past that
// fails as on a full disk (EFBIG) instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

// The child of finishedAtOnce: records `count` games in `file`.
int recordGames(const QString &file, int count)
{
    for (int n = 0; n < count; ++n)
        if (const records::Saved saved = records::record(file, finished(n), QDateTime::currentDateTime()).saved;
            saved.failure != records::Failure::None) {
            std::fprintf(stderr, "game %d not recorded (failure %d): %s\n", n, int(saved.failure),
                         qPrintable(saved.reason));
            return 1;
        }
    return 0;
}

} // namespace

class tst_Records : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fullDiskKeepsTheRecords();
    void finishedAtOnce();
    void leftoversOfAKillCleared();
    void folderNotWritable();
    void onlyRegularFilesRead_data();
    void onlyRegularFilesRead();
    void failures_data();
    void failures();
    void datesAndDecimalsInThePlayersLanguage_data();
    void datesAndDecimalsInThePlayersLanguage();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString file;
};

void tst_Records::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    file = dir->filePath("records.txt");
}

// A disk that fills while the records are written leaves them as they were, and the
// player is told what to do.
void tst_Records::fullDiskKeepsTheRecords()
{
    QVERIFY(records::save(file, some(19)).isEmpty());
    const QByteArray before = contents(file);
    QVERIFY(before.size() > 600);
    {
        const FileSizeLimit limit(400);
        QVERIFY(!records::save(file, some(20)).isEmpty());
        QCOMPARE(contents(file), before);
        const records::Recorded recorded = records::record(file, finished(20), QDateTime::currentDateTime());
        QCOMPARE(recorded.saved.failure, records::Failure::NoRoom);
        QCOMPARE(recorded.saved.reason, qt_error_string(EFBIG));
    }
    QCOMPARE(contents(file), before);
    QCOMPARE(names(dir->path()), QStringList({"records.txt"}));

    // The message the player gets, from the game's own records file.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(records::save(records::path(), some(19)).isEmpty());
    fakes::MessageBoxes &boxes = fakes::MessageBoxes::install();
    {
        const FileSizeLimit limit(400);
        record_finished_game(0.6, 80);
    }
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(boxes.asked[0].title, "Records not saved");
    QCOMPARE(boxes.asked[0].prompt, "This game was not added to your records: " + qt_error_string(EFBIG) + ".\rMake room in "
                                        + records::path() + "; the next finished game is recorded again.");
    QCOMPARE(records::load(records::path(), {}).records, some(19));
    QFile::remove(records::path());
}

// Two games finished at the same moment both count: each adds its game to what the
// other wrote.
void tst_Records::finishedAtOnce()
{
    constexpr int each = 150;
    QProcess children[2];
    for (QProcess &child : children) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TST_RECORDS_CHILD", file);
        environment.insert("TST_RECORDS_COUNT", QString::number(each));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
    }
    for (QProcess &child : children) {
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
    }
    const records::Loaded loaded = records::load(file, {});
    QVERIFY(loaded.setAside.isEmpty());
    QCOMPARE(loaded.records.finished, 2 * each);
    QCOMPARE(loaded.records.last.size(), records::kept);
    QCOMPARE(names(dir->path()), QStringList({"records.txt"}));
}

// A writer stopped by a kill leaves its new file beside the records (this game's and
// earlier versions' names); the next one to write clears them. Files put aside stay.
void tst_Records::leftoversOfAKillCleared()
{
    QVERIFY(records::save(file, some(3)).isEmpty());
    const QStringList leftovers = {"records.txt.Ab3dE9", "records.txt.1x9kq", "records.txt.zzzzzzz"};
    const QStringList kept = {"records.txt.damaged-20261214201100", "records.txt.2025-copy", "records.txt.Ab3dE9x1"};
    for (const QString &name : leftovers + kept) {
        QFile f(dir->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Sudoku Tessaro records 1\n");
    }
    const records::Recorded recorded = records::record(file, finished(3), QDateTime::currentDateTime());
    QCOMPARE(recorded.saved.failure, records::Failure::None);
    QCOMPARE(records::load(file, {}).records, some(4));
    QStringList expected = kept + QStringList{"records.txt"};
    expected.sort();
    QCOMPARE(names(dir->path()), expected);
}

// A folder the player may not write is said to be one, not a full disk. Run as root
// (whom modes do not stop), the game that records runs as nobody.
void tst_Records::folderNotWritable()
{
    QVERIFY(records::save(file, some(2)).isEmpty());
    const QByteArray before = contents(file);
    QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TST_RECORDS_CHILD", file);
    environment.insert("TST_RECORDS_COUNT", "1");
    child.setProcessEnvironment(environment);
    if (::geteuid() == 0)
        child.setChildProcessModifier([] {
            constexpr unsigned nobody = 65534;
            if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0)
                ::_exit(126);
        });
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray said = child.readAllStandardError();
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(said.contains("(failure " + QByteArray::number(int(records::Failure::NotWritable)) + ")"), said);
    QCOMPARE(contents(file), before);
}

void tst_Records::onlyRegularFilesRead_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a file longer than any records") << "long";
    QTest::newRow("a link to a pipe") << "link";
}

// What is not a regular records file is not read (nor waited for): it is put aside as
// damaged, and a new record starts.
void tst_Records::onlyRegularFilesRead()
{
    QFETCH(QString, what);
    const QByteArray name = QFile::encodeName(file);
    if (what == "fifo")
        QCOMPARE(::mkfifo(name, 0600), 0);
    else if (what == "folder")
        QVERIFY(QDir().mkdir(file));
    else if (what == "link")
        QVERIFY(::mkfifo(name + ".pipe", 0600) == 0 && QFile::link(file + ".pipe", file));
    else {
        QByteArray bytes = records::write(some(20));
        bytes += QByteArray(records::maxBytes, '\n');
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    const QDateTime now(QDate(2026, 12, 14), QTime(20, 11));
    const records::Loaded loaded = records::load(file, now);
    QCOMPARE(loaded.records, records::Records{});
    QCOMPARE(loaded.setAside, file + ".damaged-20261214201100");
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(records::record(file, finished(0), now).saved.failure, records::Failure::None);
    QCOMPARE(records::load(file, now).records, some(1));
}

void tst_Records::failures_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<records::Failure>("failure");
    QTest::newRow("disk full") << ENOSPC << records::Failure::NoRoom;
    QTest::newRow("quota") << EDQUOT << records::Failure::NoRoom;
    QTest::newRow("too large") << EFBIG << records::Failure::NoRoom;
    QTest::newRow("permission") << EACCES << records::Failure::NotWritable;
    QTest::newRow("read-only file system") << EROFS << records::Failure::NotWritable;
    QTest::newRow("not permitted") << EPERM << records::Failure::NotWritable;
    QTest::newRow("disk fault") << EIO << records::Failure::Other;
}

// What went wrong decides what the player is told to do.
void tst_Records::failures()
{
    QFETCH(int, error);
    QFETCH(records::Failure, failure);
    QCOMPARE(records::failureOf(error), failure);
}

void tst_Records::datesAndDecimalsInThePlayersLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("difficulty");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "14/12/2026 20:11" << "0.60";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "14.12.26 20:11" << "0,60";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "14/12/2026 20:11" << "0,60";
}

void tst_Records::datesAndDecimalsInThePlayersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, difficulty);
    const QLocale before;
    QLocale::setDefault(locale);
    RecordsWindow window(nullptr);
    records::Records r;
    records::add(r, finished(0));
    window.show(r);
    QLocale::setDefault(before);
    QCOMPARE(window.games->item(0, 0)->text(), date);
    QCOMPARE(window.games->item(0, 4)->text(), difficulty);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("TST_RECORDS_CHILD"))
        return recordGames(qEnvironmentVariable("TST_RECORDS_CHILD"), qEnvironmentVariableIntValue("TST_RECORDS_COUNT"));
    QApplication app(argc, argv);
    tst_Records test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_records.moc"
