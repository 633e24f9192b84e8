#include "windows/cell_words.h"
#include "engine/marks.h"
#include <QCoreApplication>
#include <QStringList>

namespace cell_words {

QString name(int k, const model::Cell &c)
{
    QString state;
    if (!c.digit)
        state = QCoreApplication::translate("Form2", "empty");
    else if (c.locked())
        state = QCoreApplication::translate("Form2", "given %1").arg(c.digit);
    else if (c.wrong)
        state = QCoreApplication::translate("Form2", "%1, marked wrong").arg(c.digit);
    else
        state = QString::number(c.digit);
    return QCoreApplication::translate("Form2", "row %1, column %2: %3").arg(cell::rowOf(k)).arg(cell::columnOf(k)).arg(state);
}

QString marks(quint16 set)
{
    QStringList digits;
    for (int d = 1; d <= 9; ++d)
        if (marks::has(set, d))
            digits << QString::number(d);
    //: What a screen reader says of a cell's pencil marks; %1 is the digits, "2, 5, 7", and the form
    //: follows how many there are.
    return digits.isEmpty()
        ? QString()
        : QCoreApplication::translate("Form2", "marks %1", nullptr, int(digits.size())).arg(digits.join(", "));
}

QString clash(int k, int digit, const highlight::Repeats &repeats)
{
    QStringList units;
    if (repeats.row)
        units << QCoreApplication::translate("Form2", "row %1").arg(cell::rowOf(k));
    if (repeats.column)
        units << QCoreApplication::translate("Form2", "column %1").arg(cell::columnOf(k));
    if (repeats.box)
        units << QCoreApplication::translate("Form2", "box %1").arg(cell::boxOf(k));
    if (units.isEmpty())
        return {};
    const QString last = units.takeLast();
    //: A list's last two parts: "column 3 and box 1".
    const QString where =
        units.isEmpty() ? last : QCoreApplication::translate("Form2", "%1 and %2").arg(units.join(", "), last);
    //: What a screen reader says of a clash: "repeats the 4 in row 2 and box 1".
    return QCoreApplication::translate("Form2", "repeats the %1 in %2").arg(digit).arg(where);
}

QString givens(const model::Game &game, int k, int group)
{
    const int row = cell::rowOf(k);
    const int column = cell::columnOf(k);
    QStringList found;
    for (int j = 0; j < 81; ++j) {
        const model::Cell &c = game.cells[j];
        if (!c.locked() || !c.digit)
            continue;
        const int r = cell::rowOf(j);
        const int col = cell::columnOf(j);
        if (group == 0 && r == row)
            found << QCoreApplication::translate("Form2", "column %1: %2").arg(col).arg(c.digit);
        else if (group == 1 && col == column)
            found << QCoreApplication::translate("Form2", "row %1: %2").arg(r).arg(c.digit);
        else if (group == 2 && cell::boxOf(j) == cell::boxOf(k))
            found << QCoreApplication::translate("Form2", "row %1, column %2: %3").arg(r).arg(col).arg(c.digit);
    }
    return group == 0   ? QCoreApplication::translate("Form2", "Row %1 givens: %2").arg(row).arg(found.join(", "))
           : group == 1 ? QCoreApplication::translate("Form2", "Column %1 givens: %2").arg(column).arg(found.join(", "))
                        : QCoreApplication::translate("Form2", "Region givens: %1").arg(found.join("; "));
}

namespace {

QString place(int k, int digit)
{
    return QCoreApplication::translate("Form2", "row %1, column %2: %3")
        .arg(cell::rowOf(k))
        .arg(cell::columnOf(k))
        .arg(digit);
}

} // namespace

QString hinted(int k, int digit)
{
    //: What a screen reader hears after HINT; %1 is the cell and its digit, "row 3, column 5: 7".
    return QCoreApplication::translate("Form2", "Hint: %1").arg(place(k, digit));
}

QString markedWrong(const model::Game &game)
{
    QStringList cells;
    for (int k = 0; k < 81; ++k)
        if (game.cells[k].wrong)
            cells << place(k, game.cells[k].digit);
    //: What a screen reader hears once CHECK has shown the mistakes; %1 lists the cells,
    //: "row 1, column 2: 7; row 4, column 5: 3".
    return QCoreApplication::translate("Form2", "Marked wrong: %1").arg(cells.join("; "));
}

} // namespace cell_words
