#pragma once
#include "platform/units.h"
#include "savedgame/records.h"
#include <QDialog>

class QLabel;
class QTableWidget;

// The player's records: best time, best score, games finished and the last 20 games,
// shown modal over the board; Close or Escape closes it.
class RecordsWindow : public QDialog {
    Q_OBJECT
public:
    explicit RecordsWindow(QWidget *parent);
    void show(const records::Records &r);
    // Its text and size at a size factor of the game's windows.
    void setScale(const units::Scale &scale);

    QLabel *summary = nullptr;
    QTableWidget *games = nullptr;

    // The name of a kind and grade of puzzle, as the records count them: "Classic",
    // "Hard", "Daily Puzzle, Hard".
    static QString puzzleName(int kind, int grade);

private:
    // Once a graded or daily puzzle is finished: the records of each kind and grade, the
    // daily streak, and each game's puzzle in a column of its own.
    void showPuzzles(const records::Records &r);
};
