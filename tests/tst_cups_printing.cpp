// Worksheet pages through a real CUPS server that the test runs itself, in a temporary
// folder with its own configuration and socket: a printer that takes the job, one
// that refuses it, a paused one, a server without printers, a server that takes the
// connection and never answers, and no server at all.
#include "engine/game_state.h"
#include "platform/printer.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "support/worksheet_printing.h"
#include "windows/board_window.h"
#include "windows/worksheet_page.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// A print server at a socket that takes every connection and never says a word.
class SilentServer {
public:
    explicit SilentServer(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(std::size_t(name.size()) < sizeof(address.sun_path));
        std::copy(name.cbegin(), name.cend(), address.sun_path);
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(listener_ >= 0);
        QVERIFY(bind(listener_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(listen(listener_, 8) == 0);
        notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            if (const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0)
                accepted_.append(connection);
        });
    }
    ~SilentServer()
    {
        notifier_.reset();
        for (int connection : accepted_)
            close(connection);
        if (listener_ >= 0)
            close(listener_);
    }

private:
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QList<int> accepted_;
};

// How long the printer gives a silent server here, rather than the game's answerSeconds:
// long enough for the busy window to show, short enough not to hold up the tests.
constexpr int silentServerSeconds = 3;

// Installs the game's printer, giving the server `seconds` for a worksheet.
void useCupsPrinter(int seconds) { platform::Service<platform::Printer>::install(platform::cupsPrinter(seconds)); }

// Whether the window that says a worksheet is on its way is up.
bool progressShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return w->isVisible() && w->windowTitle() == "Sudoku Tessaro - Printing";
    });
}

} // namespace

class tst_CupsPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void acceptedJobsArrive();
    void unprintedWorksheetIsKeptAsPdf_data();
    void unprintedWorksheetIsKeptAsPdf();
    void pausedPrinterHoldsTheWorksheet();
    void quittingWaitsForTheWorksheet();

private:
    QString documents() const { return home->filePath("Documents"); }
    QStringList jobs() const { return QDir(jobsFolder()).entryList(QDir::Files, QDir::Name); }
    QString jobsFolder() const { return serverFolder.filePath("jobs"); }
    QString socket() const { return serverFolder.filePath("cups.sock"); }
    // Prints the worksheet, which is only handed over by then: nothing has been said yet.
    void printPages(bool puzzle, bool solution)
    {
        game::print_puzzle = puzzle;
        game::print_solution = solution;
        printable_page().Print_it();
        QVERIFY2(messages->asked.isEmpty(), "the message came before Print_it returned");
    }
    // Waits for the one message a worksheet gets, once the printer is done with it.
    void waitForTheMessage()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!messages->asked.isEmpty(), 60000);
        QCOMPARE(messages->asked.size(), 1);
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
    qputenv("CUPS_SERVER", socket().toUtf8());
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
    qputenv("CUPS_SERVER", socket().toUtf8());
    server.reset();
    // The silent server's socket is a system entry.
    const QDir folder(serverFolder.path());
    for (const QString &entry : folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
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
    QVERIFY2(messages->asked.isEmpty(), qPrintable(messages->asked.value(0).prompt));
    QVERIFY(!QFileInfo::exists(documents()) || QDir(documents()).isEmpty());
}

void tst_CupsPrinting::unprintedWorksheetIsKeptAsPdf_data()
{
    QTest::addColumn<QString>("server"); // "none", "no printer", "refusing" or "silent"
    QTest::addColumn<QString>("why");    // how the message starts; %1 is the server's address
    QTest::addColumn<bool>("slow");      // whether the answer takes longer than a second
    QTest::newRow("printer refuses jobs")
        << "refusing"
        << QString::fromUtf8("The printer desk refused the worksheet, saying \u201CDestination \"desk\" is not "
                             "accepting jobs\u201D.\r")
        << false;
    QTest::newRow("server without printers")
        << "no printer" << "No printer is set up: the print server at %1 has no default printer.\r" << false;
    // What the system says about a socket that is not there ("Host is down") is no help.
    QTest::newRow("no server") << "none"
                               << "No printer could be reached: the connection to the print server at %1 failed.\r"
                               << false;
    QTest::newRow("server that never answers")
        << "silent"
        << "No printer could be reached: the print server at %1 did not answer within "
               + QString::number(silentServerSeconds) + " seconds.\r"
        << true;
}

// The game goes on while the printer is tried. Then one message says why the
// worksheet did not print and where its pages were kept in Documents, one PDF each. A
// silent server gets the time the message names, in all, and no longer.
void tst_CupsPrinting::unprintedWorksheetIsKeptAsPdf()
{
    QFETCH(QString, server);
    QFETCH(QString, why);
    QFETCH(bool, slow);
    std::unique_ptr<SilentServer> silent;
    if (server == "silent") {
        const QString address = serverFolder.filePath("silent.sock");
        silent = std::make_unique<SilentServer>(address);
        qputenv("CUPS_SERVER", address.toUtf8());
        useCupsPrinter(silentServerSeconds);
        why.replace("%1", address);
    } else {
        why.replace("%1", socket());
    }
    if (server == "refusing" || server == "no printer")
        this->server->start();
    if (server == "refusing") {
        this->server->addDefaultPrinter("desk", jobsFolder());
        this->server->admin("cupsreject", {"desk"});
    }
    QVERIFY(!QTest::currentTestFailed());

    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&] { ++ticks; });
    ticking.start(50);
    int ticksWhenTold = -1;
    bool progressWhenTold = true;
    messages->onAsk = [&](const fakes::MessageBoxes::Asked &) {
        ticksWhenTold = ticks;
        progressWhenTold = progressShown();
    };
    printPages(true, true);
    QVERIFY(!QTest::currentTestFailed());
    QElapsedTimer waited;
    waited.start();
    if (slow)
        QTRY_VERIFY_WITH_TIMEOUT(progressShown() || !messages->asked.isEmpty(), 30000);
    const bool progressWhileWaiting = progressShown();
    waitForTheMessage();
    QVERIFY(!QTest::currentTestFailed());
    const qint64 waitedMs = waited.elapsed();
    const QString &prompt = messages->asked[0].prompt;

    const QStringList kept = QDir(documents()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 2);
    QVERIFY2(prompt.startsWith(why), qPrintable(prompt));
    QVERIFY2(prompt.endsWith("\rThe worksheet was saved as PDF files instead:\r"
                             + QDir::toNativeSeparators(QDir(documents()).filePath(kept[0])) + "\r"
                             + QDir::toNativeSeparators(QDir(documents()).filePath(kept[1]))),
             qPrintable(prompt));
    for (const QString &pdf : kept)
        QVERIFY2(run("pdfinfo", {QDir(documents()).filePath(pdf)}).contains(QRegularExpression(R"(Pages:\s+1\n)")),
                 qPrintable(pdf));
    QVERIFY(kept[0].startsWith(worksheet::puzzleSheet));
    QVERIFY(kept[1].startsWith(worksheet::solutionSheet));
    QVERIFY(!progressWhenTold);
    if (slow) {
        QVERIFY2(ticksWhenTold > 0, "the game stood still while the printer was tried");
        QVERIFY2(progressWhileWaiting, "nothing showed that the worksheet was on its way");
        QVERIFY2(waitedMs > silentServerSeconds * 1000 - 250 && waitedMs < silentServerSeconds * 1000 + 600,
                 qPrintable(QString("the message came after %1 ms").arg(waitedMs)));
    }
    QVERIFY(form2().isEnabled());
    QVERIFY(jobs().isEmpty());
}

// A paused printer takes the jobs and holds them: nothing is kept as a PDF, and the
// player learns where the sheets are.
void tst_CupsPrinting::pausedPrinterHoldsTheWorksheet()
{
    server->start();
    server->addDefaultPrinter("desk", jobsFolder());
    server->admin("cupsdisable", {"desk"});
    QVERIFY(!QTest::currentTestFailed());
    printPages(true, true);
    QVERIFY(!QTest::currentTestFailed());

    waitForTheMessage();
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(messages->asked[0].prompt, QString("The printer desk is paused: the worksheet waits in its queue, and "
                                                "will print once the printer is resumed in the system's printer "
                                                "settings."));
    const QStringList queued = run("lpstat", {"-h", socket(), "-o", "desk"}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(queued.size(), 2);
    QVERIFY(jobs().isEmpty());
    QVERIFY(!QFileInfo::exists(documents()) || QDir(documents()).isEmpty());
}

// A game that ends while a worksheet is on its way ends only once the printer is done
// with it, and the player still hears what came of it.
void tst_CupsPrinting::quittingWaitsForTheWorksheet()
{
    const QString address = serverFolder.filePath("silent.sock");
    SilentServer silent(address);
    qputenv("CUPS_SERVER", address.toUtf8());
    useCupsPrinter(silentServerSeconds);
    printPages(true, false);
    QVERIFY(!QTest::currentTestFailed());

    platform::finishPrinting();
    QCOMPARE(messages->asked.size(), 1);
    QVERIFY2(messages->asked[0].prompt.startsWith("No printer could be reached"), qPrintable(messages->asked[0].prompt));
    QCOMPARE(QDir(documents()).entryList(QDir::Files).size(), 1);
}

QTEST_MAIN(tst_CupsPrinting)
#include "tst_cups_printing.moc"
