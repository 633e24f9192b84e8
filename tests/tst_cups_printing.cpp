// Worksheet pages through a real CUPS server that the test runs itself, in a temporary
// folder with its own configuration and socket: a printer that takes the job, one
// that refuses it, a server without printers, and no server at all.
#include "engine/game_state.h"
#include "platform/printer.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "support/worksheet_printing.h"
#include "windows/board_window.h"
#include "windows/worksheet_page.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// CUPS's programs, the administrator's ones included when they are not on the PATH.
QString tool(const QString &name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"}) : onPath;
}

QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool(program), arguments);
    const bool finished = p.waitForFinished(60000);
    if (exitCode)
        *exitCode = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

void writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
    QVERIFY(f.setPermissions(permissions));
}

// A backend that keeps each job as the file job-ID in the folder its device URI names.
// Only root may run it, so cupsd runs it as root.
const char *const keepBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct keep "Unknown" "Keeps each job as a file"'; exit 0; fi
cat ${6:+"$6"} > "${DEVICE_URI#keep:}/job-$1"
)";

// cupsd in the foreground, with everything it writes inside `folder`, listening only
// on the socket folder/cups.sock. It stops when this goes.
class CupsServer {
public:
    explicit CupsServer(const QString &folder) : folder_(folder) {}
    ~CupsServer() { stop(); }

    QString socket() const { return folder_ + "/cups.sock"; }

    void start()
    {
        for (const char *sub : {"root", "spool/tmp", "cache", "state", "log", "bin/backend"})
            QVERIFY(QDir().mkpath(folder_ + "/" + sub));
        for (const char *sub : {"daemon", "notifier"})
            QFile::link(QString("/usr/lib/cups/") + sub, folder_ + "/bin/" + sub);
        writeFile(folder_ + "/bin/backend/keep", keepBackend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(folder_ + "/cupsd.conf",
                  QString("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                      .arg(socket())
                      .toUtf8(),
                  QFile::ReadOwner | QFile::WriteOwner);
        QString files = "FileDevice No\n";
        for (const auto &[key, sub] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"ServerRoot", "root"}, {"RequestRoot", "spool"}, {"TempDir", "spool/tmp"}, {"CacheDir", "cache"},
                 {"StateDir", "state"}, {"ServerBin", "bin"}, {"ErrorLog", "log/error_log"},
                 {"AccessLog", "log/access_log"}, {"PageLog", "log/page_log"}, {"Printcap", "printcap"}})
            files += QString("%1 %2/%3\n").arg(key, folder_, sub);
        files += "DataDir /usr/share/cups\n";
        writeFile(folder_ + "/cups-files.conf", files.toUtf8(), QFile::ReadOwner | QFile::WriteOwner);

        cupsd_.setStandardOutputFile(QProcess::nullDevice());
        cupsd_.setStandardErrorFile(folder_ + "/log/stderr");
        cupsd_.start(tool("cupsd"), {"-f", "-c", folder_ + "/cupsd.conf", "-s", folder_ + "/cups-files.conf"});
        QVERIFY2(cupsd_.waitForStarted(), "cupsd would not start");
        int code = -1;
        QTRY_VERIFY2_WITH_TIMEOUT((run("lpstat", {"-h", socket(), "-r"}, &code), code == 0), qPrintable(log()),
                                  20000);
    }

    void stop()
    {
        if (cupsd_.state() == QProcess::NotRunning)
            return;
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished();
        }
    }

    // A queue that keeps its jobs in `jobs`, made the server's default printer.
    void addDefaultPrinter(const QString &name, const QString &jobs)
    {
        admin("lpadmin", {"-p", name, "-v", "keep:" + jobs, "-E"});
        admin("lpadmin", {"-d", name});
    }

    void admin(const QString &program, QStringList arguments)
    {
        arguments.prepend(socket());
        arguments.prepend("-h");
        int code = -1;
        const QString out = run(program, arguments, &code);
        QVERIFY2(code == 0, qPrintable(program + ": " + out));
    }

    QString log() const
    {
        QFile f(folder_ + "/log/error_log");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("(no log)");
    }

private:
    QString folder_;
    QProcess cupsd_;
};

} // namespace

class tst_CupsPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void acceptedJobsArrive();
    void unprintedPageIsKeptAsPdf_data();
    void unprintedPageIsKeptAsPdf();

private:
    QString documents() const { return home->filePath("Documents"); }
    QStringList jobs() const { return QDir(jobsFolder()).entryList(QDir::Files, QDir::Name); }
    QString jobsFolder() const { return serverFolder.filePath("jobs"); }
    void printPages(bool puzzle, bool solution)
    {
        game::print_puzzle = puzzle;
        game::print_solution = solution;
        printable_page().Print_it();
    }

    QTemporaryDir serverFolder;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<CupsServer> server;
    fakes::MessageBoxes *messages = nullptr;
};

// The game's printer asks the server at this socket, whether or not one is running.
void tst_CupsPrinting::initTestCase()
{
    QVERIFY(serverFolder.isValid());
    // cupsd's helpers must find their way into the folder.
    QVERIFY(QFile::setPermissions(serverFolder.path(), QFile::permissions(serverFolder.path()) | QFile::ExeGroup
                                                           | QFile::ReadGroup | QFile::ExeOther | QFile::ReadOther));
    qputenv("CUPS_SERVER", serverFolder.filePath("cups.sock").toUtf8());
}

void tst_CupsPrinting::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    qputenv("HOME", home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home->filePath(".config").toUtf8());
    QDir(jobsFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(jobsFolder()));

    messages = &setUpWorksheetPrinting();
    server = std::make_unique<CupsServer>(serverFolder.path());
}

void tst_CupsPrinting::cleanup()
{
    server.reset();
    for (const QString &entry : QDir(serverFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QVERIFY(QFileInfo(serverFolder.filePath(entry)).isDir() ? QDir(serverFolder.filePath(entry)).removeRecursively()
                                                                : QFile::remove(serverFolder.filePath(entry)));
    delete existingPrintable();
    delete existingForm2();
}

// Each page is one job of one PDF page, the puzzle first; nothing is kept and nothing
// is said.
void tst_CupsPrinting::acceptedJobsArrive()
{
    server->start();
    server->addDefaultPrinter("desk", jobsFolder());
    QVERIFY(!QTest::currentTestFailed());
    printPages(true, true);

    QVERIFY2(messages->asked.isEmpty(), qPrintable(messages->asked.value(0).prompt));
    QTRY_COMPARE_WITH_TIMEOUT(jobs().size(), 2, 20000);
    const QStringList expected{"Sudoku Tessaro :Week 12", worksheet::solutionTitle};
    for (int n = 0; n < 2; ++n) {
        const QString job = QDir(jobsFolder()).filePath(jobs()[n]);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(job).size() > 1000, 20000);
        QFile f(job);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        QVERIFY2(run("pdfinfo", {job}).contains(QRegularExpression(R"(Pages:\s+1\n)")), qPrintable(job));
        QVERIFY2(run("pdftotext", {job, "-"}).simplified().contains(expected[n]), qPrintable(expected[n]));
    }
    QVERIFY(!QFileInfo::exists(documents()) || QDir(documents()).isEmpty());
}

void tst_CupsPrinting::unprintedPageIsKeptAsPdf_data()
{
    QTest::addColumn<QString>("server"); // "none", "no printer" or "refusing"
    QTest::addColumn<QString>("why");
    QTest::newRow("printer refuses jobs") << "refusing"
                                         << "The printer desk could not print (Destination \"desk\" is not accepting "
                                            "jobs)";
    QTest::newRow("server without printers") << "no printer" << "No printer is set up";
    QTest::newRow("no server") << "none" << "No printer could be reached (";
}

// The page is kept in Documents and the message says why and where, page by page.
void tst_CupsPrinting::unprintedPageIsKeptAsPdf()
{
    QFETCH(QString, server);
    QFETCH(QString, why);
    if (server != "none")
        this->server->start();
    if (server == "refusing") {
        this->server->addDefaultPrinter("desk", jobsFolder());
        this->server->admin("cupsreject", {"desk"});
    }
    QVERIFY(!QTest::currentTestFailed());
    printPages(true, true);

    QCOMPARE(messages->asked.size(), 2);
    const QStringList kept = QDir(documents()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 2);
    for (int n = 0; n < 2; ++n) {
        const QString &prompt = messages->asked[n].prompt;
        const QString pdf = QDir(documents()).filePath(kept[n]);
        QVERIFY2(prompt.startsWith(why), qPrintable(prompt));
        QVERIFY2(prompt.endsWith(", so this worksheet page was saved as a PDF file instead:\r"
                                 + QDir::toNativeSeparators(pdf)),
                 qPrintable(prompt));
        QVERIFY2(run("pdfinfo", {pdf}).contains(QRegularExpression(R"(Pages:\s+1\n)")), qPrintable(pdf));
    }
    QVERIFY(kept[0].startsWith(worksheet::puzzleSheet));
    QVERIFY(kept[1].startsWith(worksheet::solutionSheet));
    QVERIFY(form2().isEnabled());
    QVERIFY(jobs().isEmpty());
}

QTEST_MAIN(tst_CupsPrinting)
#include "tst_cups_printing.moc"
