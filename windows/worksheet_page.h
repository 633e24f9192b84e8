#pragma once
#include "platform/printer.h"
#include <QWidget>
#include <array>

class QDateTime;
class QLabel;
class QLineEdit;
class QPainter;

// The worksheet page. It is laid out like a window but never shown: Print_it fills it
// with the puzzle as it stands on the board and/or with its solution and prints one
// sheet for each, the puzzle first, as one worksheet. The page lives until the program
// closes, so what it holds carries over from one printing to the next.
class printable : public QWidget {
    Q_OBJECT
public:
    printable();

    QLabel *title = nullptr;
    QWidget *Shape5 = nullptr; // the black backing that shows between the boxes
    std::array<QLineEdit *, 81> Number{};
    QLabel *Date = nullptr;
    QLabel *puzzle_no = nullptr;
    QLabel *copyright = nullptr;

    // Prints the pages that the print settings ask for.
    void Print_it();

private:
    // A sheet that fills the page with `layOut` and then draws it, as the printer
    // draws each sheet in turn.
    platform::Sheet sheet(const QString &name, const std::function<void()> &layOut);
    void fill_puzzle_page();
    void fill_solution_page();
    void paintSheet(QPainter &painter) const;
    QLabel *createLabel(const QRect &place, const QFont &font, const QColor &background);
};

printable &printable_page();
printable *existingPrintable();

namespace worksheet {

// The page's fixed texts in English; the page shows them translated (printable::tr).
inline constexpr const char *puzzleSheet = QT_TRANSLATE_NOOP("printable", "Sudoku Tessaro puzzle");
inline constexpr const char *solutionSheet = QT_TRANSLATE_NOOP("printable", "Sudoku Tessaro solution");
inline constexpr const char *solutionTitle = QT_TRANSLATE_NOOP("printable", "Sudoku Tessaro : Solution");
inline constexpr const char *notice = QT_TRANSLATE_NOOP(
    "printable", "Puzzles printed from Sudoku Tessaro are yours to solve and to copy for family, friends or a "
                 "classroom. Please do not sell them or publish them without the makers' permission.");

// "Produced at 14:05:09,  03/07/2006" (two blanks after the comma).
QString puzzleDateLine(const QDateTime &when);
// "Date produced: 14:05:09, 03/07/2006 Puzzle Number:_______".
QString solutionDateLine(const QDateTime &when);

} // namespace worksheet
