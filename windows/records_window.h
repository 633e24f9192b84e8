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
};
