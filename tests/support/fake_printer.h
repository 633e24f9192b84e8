#pragma once
#include "platform/printer.h"
#include <QImage>
#include <QList>
#include <functional>

namespace fakes {

// A printer that keeps each sheet as an image, one pixel to 15 twips (96 dots per inch),
// at once and in order, and counts the worksheets.
class Printer : public platform::Printer {
public:
    struct Printed {
        QString name;
        QImage image;
    };
    static Printer &install();
    void print(const QList<platform::Sheet> &worksheet) override;

    QList<Printed> sheets;
    int worksheets = 0;
    std::function<void(const Printed &)> onPrint; // runs as each sheet comes out
};

} // namespace fakes
