#include "platform/printer.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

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

namespace {

const char *const messageTitle = "Print Worksheet";

bool printOn(const QPrinterInfo &info, const Sheet &sheet)
{
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(sheet.name);
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    drawSheet(painter, sheet, QRect(0, 0, printer.width(), printer.height()), printer.resolution());
    return painter.end() && printer.printerState() != QPrinter::Error
           && printer.printerState() != QPrinter::Aborted;
}

// A PDF page of the paper the player's region uses, without margins: the sheet's own
// white border is its margin.
bool writePdf(const Sheet &sheet, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setTitle(sheet.name);
    writer.setCreator("Sudoku Tessaro");
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    writer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    drawSheet(painter, sheet, QRect(0, 0, writer.width(), writer.height()), writer.resolution());
    return painter.end();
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

// Keeps a sheet that could not be printed as a PDF file and tells the player where it
// is; `what` says what went wrong with the printer.
void keepAsPdf(const Sheet &sheet, const QString &what)
{
    const QString folder = documentsFolder();
    const QString base = sheet.name + currentDateTime().toString(" yyyy-MM-dd HH.mm.ss");
    QString path;
    if (QFileInfo(folder).isDir()) {
        path = freePath(QDir(folder), base);
        if (!writePdf(sheet, path)) {
            QFile::remove(path);
            path.clear();
        }
    }
    if (!path.isEmpty()) {
        ask(what + ", so this worksheet page was saved as a PDF file instead:\r" + QDir::toNativeSeparators(path),
            OkCancel, messageTitle);
        return;
    }
    ask(what + ", and this worksheet page could not be saved as a PDF file in\r" + QDir::toNativeSeparators(folder)
            + "\reither. Set up a printer, or check that this folder can be written to, then print the worksheet again.",
        OkCancel, messageTitle);
}

class QtPrinter final : public Printer {
public:
    explicit QtPrinter(std::function<QPrinterInfo()> findPrinter) : findPrinter_(std::move(findPrinter)) {}

    void print(const Sheet &sheet) override
    {
        const QPrinterInfo info = findPrinter_ ? findPrinter_() : QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            keepAsPdf(sheet, "No printer is set up");
            return;
        }
        if (!printOn(info, sheet))
            keepAsPdf(sheet, "The printer " + info.printerName() + " could not print");
    }

private:
    std::function<QPrinterInfo()> findPrinter_;
};

} // namespace

std::unique_ptr<Printer> qtPrinter(std::function<QPrinterInfo()> findPrinter)
{
    return std::make_unique<QtPrinter>(std::move(findPrinter));
}

template <>
std::unique_ptr<Printer> Service<Printer>::makeDefault()
{
    return qtPrinter();
}

} // namespace platform
