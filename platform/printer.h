#pragma once
#include "platform/service.h"
#include <QByteArray>
#include <QList>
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

// Prints worksheets. The sheets of one printing go out as one worksheet, and the player
// hears about them once: whatever happens, the player ends up with the sheets or with
// one message saying why not and where they were kept instead.
class Printer {
public:
    virtual ~Printer() = default;
    // Draws the sheets in their order, each once, before it returns, so that a sheet
    // may set up what it draws when it is drawn (the worksheet page holds one sheet at
    // a time). Sending them may still be under way when it returns.
    virtual void print(const QList<Sheet> &sheets) = 0;
};

inline void print(const QList<Sheet> &sheets) { Service<Printer>::get().print(sheets); }

// Draws the sheet into `area` of the painter's device, which has `dotsPerInch`: at
// the sheet's own size when it fits, scaled down to fit otherwise, centred.
void drawSheet(QPainter &painter, const Sheet &sheet, const QRect &area, int dotsPerInch);

// How long the print server has for a worksheet, from the connection to the last sheet
// accepted, before it counts as not answering.
inline constexpr int answerSeconds = 5;

// No printer prints closer to the paper's edge than this, in millimetres (a quarter inch).
inline constexpr double paperMargin = 6.35;

// The sheet as a one-page PDF on the paper of the player's region (Letter where the
// US measures are used, A4 elsewhere), centred inside margins of paperMargin on every
// side, scaled down slightly when it does not fit between them. Empty if it fails.
QByteArray sheetPdf(const Sheet &sheet);

// The system's printer. Each sheet is drawn as sheetPdf at once; the sheets then go to
// the default printer of the CUPS server that the environment names (CUPS_SERVER, or
// the local one) on a thread of their own, one job per sheet, so that the game stays
// usable, with a busy window when that takes more than a second. The exchange with the
// server gives up once it has taken `seconds` in all. A sheet counts as printed only
// once CUPS has accepted the whole job. A sheet that is not printed (no server, a
// silent one, no printer, a printer that refuses the job) is saved as that PDF in the
// player's documents folder (made when missing), named with the date and time. Once
// CUPS is done with the worksheet, one message box says what went wrong and where the
// PDFs are, or that they could not be written either; a printer that is paused keeps
// the jobs in its queue, and the message box says so.
std::unique_ptr<Printer> cupsPrinter(int seconds = answerSeconds);

// Called as the game ends: waits until the worksheets still on their way to the printer
// are done with, the busy window showing, and tells the player what came of them as it
// would have while the game ran. Every exchange with the server is bounded, so this is too.
void finishPrinting();

} // namespace platform
