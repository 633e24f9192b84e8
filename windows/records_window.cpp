#include "windows/records_window.h"
#include "clock/clock_text.h"
#include <QApplication>
#include <QDialogButtonBox>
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
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Like the help pages, the records are read before the player goes back to the board.
    setModal(true);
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
    showPuzzles(r);
    // With no game there is no empty table to land on.
    games->setVisible(games->rowCount() > 0);
    QDialog::show();
    raise();
    activateWindow();
    // The keyboard starts on what there is to read: the last games, or the summary.
    if (games->rowCount() > 0)
        games->setFocus(Qt::ActiveWindowFocusReason);
    else
        summary->setFocus(Qt::ActiveWindowFocusReason);
}
