#include "platform/printer.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <type_traits>
#include <cups/cups.h>
#include <dlfcn.h>

namespace platform {

void drawSheet(QPainter &painter, const Sheet &sheet, const QRect &area, int dotsPerInch)
{
    QSizeF natural(sheet.size.width() * dotsPerInch / 1440.0, sheet.size.height() * dotsPerInch / 1440.0);
    if (natural.width() > area.width() || natural.height() > area.height())
        natural.scale(QSizeF(area.size()), Qt::KeepAspectRatio);
    QRectF target(QPointF(), natural);
    target.moveCenter(QRectF(area).center());

    painter.save();
    painter.translate(target.topLeft());
    painter.scale(natural.width() / sheet.size.width(), natural.height() / sheet.size.height());
    painter.setClipRect(QRect(QPoint(), sheet.size));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    sheet.draw(painter);
    painter.restore();
}

QByteArray sheetPdf(const Sheet &sheet)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setTitle(sheet.name);
    writer.setCreator("Sudoku Tessaro");
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    const QMarginsF margins(paperMargin, paperMargin, paperMargin, paperMargin);
    writer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                     margins, QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return QByteArray();
    // The painter starts at the top-left margin; the sheet fills what lies between them.
    drawSheet(painter, sheet, QRect(0, 0, writer.width(), writer.height()), writer.resolution());
    if (!painter.end())
        return QByteArray();
    return pdf;
}

namespace {

const char *const messageTitle = QT_TRANSLATE_NOOP("platform", "Print Worksheet");

// The CUPS library is loaded on the first print rather than at start-up: it brings
// some twenty libraries with it (TLS, Kerberos, service discovery) that would slow
// every start and stay in memory for a game that seldom prints.
struct Cups {
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpClose) httpClose;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::cupsServer) cupsServer;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsSetPasswordCB2) cupsSetPasswordCB2;
    decltype(&::cupsLastError) cupsLastError;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsGetOption) cupsGetOption;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsCreateJob) cupsCreateJob;
    decltype(&::cupsCancelJob2) cupsCancelJob2;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::cupsFinishDocument) cupsFinishDocument;
};

const char *const cupsLibrary = "libcups.so.2";

// The library's functions, or nullptr when it cannot be loaded.
const Cups *cups()
{
    static const std::optional<Cups> loaded = []() -> std::optional<Cups> {
        void *library = dlopen(cupsLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        bool complete = true;
        const auto bind = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
        Cups c{};
        bind(c.httpConnect2, "httpConnect2");
        bind(c.httpClose, "httpClose");
        bind(c.httpSetTimeout, "httpSetTimeout");
        bind(c.cupsServer, "cupsServer");
        bind(c.ippPort, "ippPort");
        bind(c.cupsEncryption, "cupsEncryption");
        bind(c.cupsSetPasswordCB2, "cupsSetPasswordCB2");
        bind(c.cupsLastError, "cupsLastError");
        bind(c.cupsLastErrorString, "cupsLastErrorString");
        bind(c.cupsGetNamedDest, "cupsGetNamedDest");
        bind(c.cupsGetOption, "cupsGetOption");
        bind(c.cupsFreeDests, "cupsFreeDests");
        bind(c.cupsCreateJob, "cupsCreateJob");
        bind(c.cupsCancelJob2, "cupsCancelJob2");
        bind(c.cupsStartDocument, "cupsStartDocument");
        bind(c.cupsWriteRequestData, "cupsWriteRequestData");
        bind(c.cupsFinishDocument, "cupsFinishDocument");
        return complete ? std::optional<Cups>(c) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

// A sheet drawn for the printer.
struct Page {
    QString name;
    QByteArray pdf;
};

// How a worksheet fared with CUPS.
struct Outcome {
    enum Kind { Printed, NoLibrary, Unreachable, Silent, NoPrinter, Refused };
    Kind kind = Printed;
    QString server;   // the print server: its socket, or its host and port
    QString printer;  // the printer's queue, once the server has named one
    QString reason;   // the words of CUPS or of the system, in the system's language
    int accepted = 0; // the sheets that CUPS took before anything went wrong
    bool paused = false;
    int seconds = 0;  // how long the server had in all
};

// The player is never asked for a password from a thread without a window: a server
// that wants one refuses the job instead.
const char *noPassword(const char *, http_t *, const char *, const char *, void *) { return nullptr; }

// One deadline over the whole exchange with the server: CUPS asks after every short
// silence whether to go on waiting, and once the deadline has passed the answer is no.
struct Patience {
    QDeadlineTimer deadline;
    bool ranOut = false;
};

// Seconds of silence between CUPS's questions.
constexpr double silenceStep = 0.1;

int goOnWaiting(http_t *, void *patience)
{
    auto &p = *static_cast<Patience *>(patience);
    p.ranOut = p.ranOut || p.deadline.hasExpired();
    return p.ranOut ? 0 : 1;
}

// Hands the pages to the default printer, one job each, in order, stopping at the first
// that is not accepted. Runs on a thread of its own: CUPS keeps its settings and last
// error for each thread, so the server is read anew for every worksheet.
Outcome submit(const QList<Page> &pages, int seconds)
{
    Outcome out;
    out.seconds = seconds;
    Patience patience{QDeadlineTimer(std::chrono::seconds(seconds))};
    const Cups *lib = cups();
    if (!lib) {
        out.kind = Outcome::NoLibrary;
        return out;
    }
    lib->cupsSetPasswordCB2(noPassword, nullptr);
    out.server = QString::fromUtf8(lib->cupsServer());
    if (!out.server.startsWith('/'))
        out.server += ':' + QString::number(lib->ippPort());
    const auto failed = [&](Outcome::Kind kind) {
        out.kind = patience.ranOut ? Outcome::Silent : kind;
        out.reason = QString::fromUtf8(lib->cupsLastErrorString());
        return out;
    };
    using Http = std::unique_ptr<http_t, decltype(&httpClose)>;
    const Http http(lib->httpConnect2(lib->cupsServer(), lib->ippPort(), nullptr, AF_UNSPEC, lib->cupsEncryption(), 1,
                                      int(patience.deadline.remainingTime()), nullptr),
                    lib->httpClose);
    // CUPS gives "Host is down" for every connection that fails, whatever the cause (no
    // socket, nobody listening, no route), so its words are no help to the player here.
    if (!http) {
        out.kind = Outcome::Unreachable;
        return out;
    }
    lib->httpSetTimeout(http.get(), silenceStep, goOnWaiting, &patience);

    const auto freeDest = [lib](cups_dest_t *d) { lib->cupsFreeDests(1, d); };
    using Dest = std::unique_ptr<cups_dest_t, decltype(freeDest)>;
    const Dest dest(lib->cupsGetNamedDest(http.get(), nullptr, nullptr), freeDest);
    if (!dest) {
        const ipp_status_t status = lib->cupsLastError();
        return failed(status == IPP_STATUS_ERROR_NOT_FOUND ? Outcome::NoPrinter
                      : status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
                          ? Outcome::Unreachable
                          : Outcome::Refused);
    }
    out.printer = QString::fromUtf8(dest->name);
    // A stopped queue takes jobs and holds them until it is resumed.
    const char *state = lib->cupsGetOption("printer-state", dest->num_options, dest->options);
    out.paused = state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED;

    for (const Page &page : pages) {
        const QByteArray name = page.name.toUtf8();
        const int job = lib->cupsCreateJob(http.get(), dest->name, name.constData(), dest->num_options, dest->options);
        if (job == 0)
            return failed(Outcome::Refused);
        const bool sent =
            lib->cupsStartDocument(http.get(), dest->name, job, name.constData(), CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE
            && lib->cupsWriteRequestData(http.get(), page.pdf.constData(), std::size_t(page.pdf.size()))
                   == HTTP_STATUS_CONTINUE;
        if (lib->cupsFinishDocument(http.get(), dest->name) != IPP_STATUS_OK || !sent) {
            const Outcome refused = failed(Outcome::Refused);
            if (!patience.ranOut)
                lib->cupsCancelJob2(http.get(), dest->name, job, 0);
            return refused;
        }
        ++out.accepted;
    }
    return out;
}

// The messages are in the player's language. Words from CUPS or the system go into
// them as quotations, as they were given, less a closing full stop.
QString text(const char *english) { return QCoreApplication::translate("platform", english); }

QString reasonWords(QString words)
{
    words = words.trimmed();
    if (words.endsWith('.'))
        words.chop(1);
    return words;
}

// What went wrong with the printer, as a sentence.
QString whyNotPrinted(const Outcome &out)
{
    const QString reason = reasonWords(out.reason);
    switch (out.kind) {
    case Outcome::NoLibrary:
        return text(QT_TRANSLATE_NOOP("platform",
                                      "No printer could be reached: the printing library %1 could not be loaded."))
            .arg(cupsLibrary);
    case Outcome::Unreachable:
        //: %1 is the print server's address, %2 the system's words: keep them as a quotation.
        return reason.isEmpty()
            ? text(QT_TRANSLATE_NOOP("platform",
                                     "No printer could be reached: the connection to the print server at %1 failed."))
                  .arg(out.server)
            : text(QT_TRANSLATE_NOOP("platform", "No printer could be reached: the connection to the print server at "
                                                 "%1 failed with \u201C%2\u201D."))
                  .arg(out.server, reason);
    case Outcome::Silent:
        return text(QT_TRANSLATE_NOOP("platform", "No printer could be reached: the print server at %1 did not answer "
                                                  "within %2 seconds."))
            .arg(out.server)
            .arg(out.seconds);
    case Outcome::NoPrinter:
        return text(QT_TRANSLATE_NOOP("platform", "No printer is set up: the print server at %1 has no default printer."))
            .arg(out.server);
    case Outcome::Refused:
        //: %1 is the print server's address or the printer's name, %2 CUPS's words: keep them as a quotation.
        if (out.printer.isEmpty())
            return reason.isEmpty()
                ? text(QT_TRANSLATE_NOOP("platform", "The print server at %1 refused the worksheet.")).arg(out.server)
                : text(QT_TRANSLATE_NOOP("platform", "The print server at %1 refused the worksheet, saying \u201C%2\u201D."))
                      .arg(out.server, reason);
        return reason.isEmpty()
            ? text(QT_TRANSLATE_NOOP("platform", "The printer %1 refused the worksheet.")).arg(out.printer)
            : text(QT_TRANSLATE_NOOP("platform", "The printer %1 refused the worksheet, saying \u201C%2\u201D."))
                  .arg(out.printer, reason);
    case Outcome::Printed:
        break;
    }
    return QString();
}

// "name 2006-07-03 14.05.09.pdf", or "name 2006-07-03 14.05.09 (2).pdf" and so on when
// a sheet of that name was already kept in the same second.
QString freePath(const QDir &folder, const QString &base)
{
    QString path = folder.filePath(base + ".pdf");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QString("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::NewOnly))
        return false;
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    file.remove();
    return false;
}

// Keeps the pages that were not printed as PDF files in the documents folder and says
// where, or that they could not be kept. `printedSome` tells whether the worksheet's
// other pages were printed.
QString keepAsPdf(const QList<Page> &pages, bool printedSome)
{
    const QString folder = documentsFolder();
    QStringList kept;
    for (const Page &page : pages) {
        const QString path = freePath(QDir(folder), page.name + currentDateTime().toString(" yyyy-MM-dd HH.mm.ss"));
        if (QFileInfo(folder).isDir() && writeFile(path, page.pdf))
            kept.append(QDir::toNativeSeparators(path));
    }
    // Whole sentences for one file and for several, for the whole worksheet and for the rest of it.
    const bool oneKept = kept.size() == 1;
    if (kept.size() == pages.size()) {
        //: %1 is the file's path, or one path on each line.
        const char *const saved[2][2] = {
            {QT_TRANSLATE_NOOP("platform", "The worksheet was saved as PDF files instead:\r%1"),
             QT_TRANSLATE_NOOP("platform", "The worksheet was saved as a PDF file instead:\r%1")},
            {QT_TRANSLATE_NOOP("platform", "The rest of the worksheet was saved as PDF files instead:\r%1"),
             QT_TRANSLATE_NOOP("platform", "The rest of the worksheet was saved as a PDF file instead:\r%1")}};
        return text(saved[printedSome][oneKept]).arg(kept.join('\r'));
    }
    const QString whatToDo =
        text(QT_TRANSLATE_NOOP("platform",
                               "Set up a printer, or check that this folder can be written to, then print the worksheet "
                               "again."));
    if (kept.isEmpty()) {
        //: %1 is the folder's path.
        const char *const notSaved[2][2] = {
            {QT_TRANSLATE_NOOP("platform", "The worksheet could not be saved as PDF files in this folder either:\r%1"),
             QT_TRANSLATE_NOOP("platform", "The worksheet could not be saved as a PDF file in this folder either:\r%1")},
            {QT_TRANSLATE_NOOP("platform",
                               "The rest of the worksheet could not be saved as PDF files in this folder either:\r%1"),
             QT_TRANSLATE_NOOP("platform",
                               "The rest of the worksheet could not be saved as a PDF file in this folder either:\r%1")}};
        return text(notSaved[printedSome][pages.size() == 1]).arg(QDir::toNativeSeparators(folder)) + '\r' + whatToDo;
    }
    //: %1 is the files' paths, one on each line, %2 the folder's path.
    const char *const partly =
        oneKept ? QT_TRANSLATE_NOOP("platform", "Only part of it could be saved as a PDF file instead:\r%1\rThe rest "
                                                "could not be saved in this folder:\r%2")
                : QT_TRANSLATE_NOOP("platform", "Only part of it could be saved as PDF files instead:\r%1\rThe rest "
                                                "could not be saved in this folder:\r%2");
    return text(partly).arg(kept.join('\r'), QDir::toNativeSeparators(folder)) + '\r' + whatToDo;
}

// Tells the player, once, what came of the worksheet.
void report(const QList<Page> &pages, const Outcome &out)
{
    QStringList parts;
    if (out.kind != Outcome::Printed)
        parts.append(whyNotPrinted(out));
    if (out.paused && out.accepted > 0)
        parts.append(text(out.accepted == int(pages.size())
                              ? QT_TRANSLATE_NOOP("platform", "The printer %1 is paused: the worksheet waits in its "
                                                              "queue, and will print once the printer is resumed in the "
                                                              "system's printer settings.")
                              : QT_TRANSLATE_NOOP("platform", "The printer %1 is paused: the sheets that went to it wait "
                                                              "in its queue, and will print once the printer is resumed "
                                                              "in the system's printer settings."))
                         .arg(out.printer));
    if (out.kind != Outcome::Printed)
        parts.append(keepAsPdf(pages.mid(out.accepted), out.accepted > 0));
    if (!parts.isEmpty())
        ask(parts.join('\r'), OkCancel, text(messageTitle));
}

// A small window saying that the worksheet is on its way, shown once that has taken a
// second. It leaves the focus where it is and the game usable, and it does not keep the
// game open when the player quits.
QWidget *progressLater()
{
    auto *progress = new QProgressDialog(
        QCoreApplication::translate("platform", "Sending the worksheet to the printer\u2026"), QString(), 0, 0);
    progress->setWindowTitle(QCoreApplication::translate("platform", "Sudoku Tessaro - Printing"));
    progress->setWindowModality(Qt::NonModal);
    progress->setAttribute(Qt::WA_ShowWithoutActivating);
    progress->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    progress->setAttribute(Qt::WA_QuitOnClose, false);
    QTimer::singleShot(1000, progress, &QWidget::show);
    return progress;
}

class CupsPrinter final : public Printer {
public:
    explicit CupsPrinter(int seconds) : seconds_(seconds) {}

    void print(const QList<Sheet> &sheets) override
    {
        if (sheets.isEmpty())
            return;
        QList<Page> pages;
        for (const Sheet &sheet : sheets)
            pages.append({sheet.name, sheetPdf(sheet)});
        if (std::any_of(pages.cbegin(), pages.cend(), [](const Page &p) { return p.pdf.isEmpty(); })) {
            ask(QCoreApplication::translate("platform", "The worksheet could not be laid out for printing, so nothing "
                                                        "was printed or saved. Print the worksheet again."),
                OkCancel, text(messageTitle));
            return;
        }
        QWidget *progress = progressLater();
        auto outcome = std::make_shared<Outcome>();
        QThread *worker = QThread::create([pages, outcome, seconds = seconds_] { *outcome = submit(pages, seconds); });
        QObject::connect(worker, &QThread::finished, worker, [worker, progress, pages, outcome] {
            delete progress;
            worker->deleteLater();
            --sending;
            report(pages, *outcome);
        });
        ++sending;
        worker->start();
    }

    // Worksheets handed to a thread and not yet reported on.
    static inline int sending = 0;

private:
    const int seconds_;
};

} // namespace

void finishPrinting()
{
    while (CupsPrinter::sending > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::unique_ptr<Printer> cupsPrinter(int seconds) { return std::make_unique<CupsPrinter>(seconds); }

template <>
std::unique_ptr<Printer> Service<Printer>::makeDefault()
{
    return cupsPrinter();
}

} // namespace platform
