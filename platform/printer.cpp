#include "platform/printer.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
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

const char *const messageTitle = "Print Worksheet";

// The CUPS library is loaded on the first print rather than at start-up: it brings
// some twenty libraries with it (TLS, Kerberos, service discovery) that would slow
// every start and stay in memory for a game that seldom prints.
struct Cups {
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpClose) httpClose;
    decltype(&::cupsServer) cupsServer;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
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
        bind(c.cupsServer, "cupsServer");
        bind(c.ippPort, "ippPort");
        bind(c.cupsEncryption, "cupsEncryption");
        bind(c.cupsLastErrorString, "cupsLastErrorString");
        bind(c.cupsGetNamedDest, "cupsGetNamedDest");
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

// Why a job did not print, as CUPS put it, without its closing full stop.
QString cupsReason(const Cups &cups)
{
    QString reason = QString::fromUtf8(cups.cupsLastErrorString());
    if (reason.endsWith('.'))
        reason.chop(1);
    return reason;
}

// Hands the PDF to the default printer as one job. Returns what went wrong, for the
// start of the player's message, or an empty string once CUPS has accepted the job.
QString submit(const QByteArray &pdf, const QString &title)
{
    const Cups *lib = cups();
    if (!lib)
        return QString("No printer could be reached (the printing library %1 could not be loaded)").arg(cupsLibrary);
    // A connection of our own for each sheet: nothing is left over from a server that
    // has gone away since the last one.
    using Http = std::unique_ptr<http_t, decltype(&httpClose)>;
    const Http http(
        lib->httpConnect2(lib->cupsServer(), lib->ippPort(), nullptr, AF_UNSPEC, lib->cupsEncryption(), 1, 30000, nullptr),
        lib->httpClose);
    if (!http)
        return "No printer could be reached (" + cupsReason(*lib) + ")";
    const auto freeDest = [lib](cups_dest_t *d) { lib->cupsFreeDests(1, d); };
    using Dest = std::unique_ptr<cups_dest_t, decltype(freeDest)>;
    const Dest dest(lib->cupsGetNamedDest(http.get(), nullptr, nullptr), freeDest);
    if (!dest)
        return "No printer is set up";

    const QString printer = QString::fromUtf8(dest->name);
    const QByteArray name = title.toUtf8();
    const int job = lib->cupsCreateJob(http.get(), dest->name, name.constData(), dest->num_options, dest->options);
    if (job == 0)
        return "The printer " + printer + " could not print (" + cupsReason(*lib) + ")";
    const auto refused = [&] {
        const QString why = "The printer " + printer + " could not print (" + cupsReason(*lib) + ")";
        lib->cupsCancelJob2(http.get(), dest->name, job, 0);
        return why;
    };
    if (lib->cupsStartDocument(http.get(), dest->name, job, name.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        return refused();
    const bool written =
        lib->cupsWriteRequestData(http.get(), pdf.constData(), std::size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    if (lib->cupsFinishDocument(http.get(), dest->name) != IPP_STATUS_OK || !written)
        return refused();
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

// Keeps a sheet that could not be printed as a PDF file and tells the player where it
// is; `what` says what went wrong with the printer.
void keepAsPdf(const Sheet &sheet, const QByteArray &pdf, const QString &what)
{
    const QString folder = documentsFolder();
    const QString base = sheet.name + currentDateTime().toString(" yyyy-MM-dd HH.mm.ss");
    const QString path = freePath(QDir(folder), base);
    if (QFileInfo(folder).isDir() && writeFile(path, pdf)) {
        ask(what + ", so this worksheet page was saved as a PDF file instead:\r" + QDir::toNativeSeparators(path),
            OkCancel, messageTitle);
        return;
    }
    ask(what + ", and this worksheet page could not be saved as a PDF file in\r" + QDir::toNativeSeparators(folder)
            + "\reither. Set up a printer, or check that this folder can be written to, then print the worksheet again.",
        OkCancel, messageTitle);
}

class CupsPrinter final : public Printer {
public:
    void print(const Sheet &sheet) override
    {
        const QByteArray pdf = sheetPdf(sheet);
        const QString what = pdf.isEmpty() ? QStringLiteral("The worksheet page could not be laid out")
                                           : submit(pdf, sheet.name);
        if (!what.isEmpty())
            keepAsPdf(sheet, pdf, what);
    }
};

} // namespace

std::unique_ptr<Printer> cupsPrinter() { return std::make_unique<CupsPrinter>(); }

template <>
std::unique_ptr<Printer> Service<Printer>::makeDefault()
{
    return cupsPrinter();
}

} // namespace platform
