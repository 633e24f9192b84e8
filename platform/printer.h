#pragma once
#include "platform/service.h"
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

namespace platform {

// One printed sheet: its name (the print job's name, and the start of the file's
// name when it is kept as a PDF), its size in twips, and how to draw it on a painter
// whose coordinates are twips from the sheet's top-left corner.
struct Sheet {
    QString name;
    QSize size;
    std::function<void(QPainter &)> draw;
};

// Sends sheets to the printer, one job per sheet. Whatever happens, the player ends up
// with the sheet or with a message saying why not.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void print(const Sheet &sheet) = 0;
};

inline void print(const Sheet &sheet) { Service<Printer>::get().print(sheet); }

// Draws the sheet into `area` of the painter's device, which has `dotsPerInch`: at
// the sheet's own size when it fits, scaled down to fit otherwise, centred.
void drawSheet(QPainter &painter, const Sheet &sheet, const QRect &area, int dotsPerInch);

// No printer prints closer to the paper's edge than this, in millimetres (a quarter inch).
inline constexpr double paperMargin = 6.35;

// The sheet as a one-page PDF on the paper of the player's region (Letter where the
// US measures are used, A4 elsewhere), centred inside margins of paperMargin on every
// side, scaled down slightly when it does not fit between them. Empty if it fails.
QByteArray sheetPdf(const Sheet &sheet);

// The system's printer. Each sheet goes as sheetPdf to the default printer of the CUPS
// server that the environment names (CUPS_SERVER, or the local one), and counts as
// printed only once CUPS has accepted the whole job. With no server, no printer, or a
// printer that refuses the job, the sheet is saved as that PDF in the player's
// documents folder (made when missing), named with the date and time, and a message
// box says why and where; when that file cannot be written either, the message box
// says so.
std::unique_ptr<Printer> cupsPrinter();

} // namespace platform
