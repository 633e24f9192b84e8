#include "windows/records_window.h"
#include "clock/clock_text.h"
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

RecordsWindow::RecordsWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Records"));
    auto *layout = new QVBoxLayout(this);
    summary = new QLabel(this);
    summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    layout->addWidget(summary);
    games = new QTableWidget(0, 5, this);
    games->setHorizontalHeaderLabels({tr("Date"), tr("Time"), tr("Hints"), tr("Score"), tr("Difficulty")});
    games->setEditTriggers(QAbstractItemView::NoEditTriggers);
    games->verticalHeader()->hide();
    games->setAccessibleName(tr("Last games"));
    games->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(games);
    setScale(units::zoomed());
}

// At 100 % the window keeps the desktop's own font.
void RecordsWindow::setScale(const units::Scale &scale)
{
    QFont font;
    if (scale.percent != 100)
        font.setPointSizeF(QApplication::font(this).pointSizeF() * scale.factor());
    setFont(scale.percent != 100 ? font : QFont());
    resize(scale.pixels(520), scale.pixels(420));
}

// Newest game first.
void RecordsWindow::show(const records::Records &r)
{
    summary->setText(r.finished == 0 ? tr("No game finished yet.")
                                     : tr("Games finished: %1\nBest time: %2\nBest score: %3")
                                           .arg(r.finished)
                                           .arg(convert_time(r.bestSeconds))
                                           .arg(r.bestScore));
    games->setRowCount(int(r.last.size()));
    for (int row = 0; row < r.last.size(); ++row) {
        const records::Game &g = r.last[r.last.size() - 1 - row];
        // Dates and decimals as the player's language writes them.
        const QLocale locale;
        const QStringList cells = {locale.toString(g.date, QLocale::ShortFormat), convert_time(g.seconds),
                                   QString::number(g.hints), QString::number(g.score),
                                   locale.toString(g.difficulty, 'f', 2)};
        for (int column = 0; column < cells.size(); ++column)
            games->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // The keyboard starts on what there is to read: the games, or the word that there are none.
    games->setVisible(!r.last.isEmpty());
    QDialog::show();
    raise();
    if (r.last.isEmpty()) {
        summary->setFocus(Qt::OtherFocusReason);
    } else {
        games->setCurrentCell(0, 0);
        games->setFocus(Qt::OtherFocusReason);
    }
}
