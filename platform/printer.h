#pragma once
#include "platform/service.h"
#include <QPrinterInfo>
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

// The Qt printer. It prints on the printer that `findPrinter` names, the system's
// default printer when none is given. With no printer, or when the job fails, the
// sheet is saved as a PDF in the player's documents folder (made when missing), named
// with the date and time, and a message box says where; when that file cannot be
// written either, the message box says so.
std::unique_ptr<Printer> qtPrinter(std::function<QPrinterInfo()> findPrinter = {});

} // namespace platform
