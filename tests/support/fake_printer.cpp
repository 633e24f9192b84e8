/*
 * Renders each sheet onto a white image at 96 dots per inch and keeps it; one print call counts as
 * one worksheet.
 */
#include "fake_printer.h"
#include "fakes.h"
#include "platform/units.h"
#include <QPainter>

namespace fakes {

Printer &Printer::install() { return installDouble<Printer, platform::Printer>(); }

void Printer::print(const QList<platform::Sheet> &worksheet)
{
    ++worksheets;
    for (const platform::Sheet &sheet : worksheet) {
        QImage image(units::twipsSize(sheet.size.width(), sheet.size.height()), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        platform::drawSheet(painter, sheet, image.rect(), 96);
        painter.end();
        sheets.append({sheet.name, image});
        // onPrint runs after each sheet is stored, before the next is drawn.
        if (onPrint)
            onPrint(sheets.last());
    }
}

} // namespace fakes
