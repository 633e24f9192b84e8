/*
 * Builds the radio menu of puzzle choices and keeps the player's choice in QSettings under one
 * key, one word per choice. Classic is stored as the key's absence. Picking an item stores the
 * choice first and then emits choiceMade, so a listener that calls chosen() already sees the new
 * one. Each menu re-reads the setting whenever it opens, so two menus stay in step.
 */
#include "windows/puzzle_menu.h"
#include <QActionGroup>
#include <QSettings>

namespace {

constexpr char Setting[] = "play/puzzle";

// The words the settings file holds, in the order of puzzle::Choice.
constexpr std::array<const char *, 6> Keys = {"classic", "easy", "medium", "hard", "expert", "daily"};

} // namespace

PuzzleMenu::PuzzleMenu(QWidget *parent) : QMenu(tr("Pu&zzle"), parent)
{
    static constexpr std::array<const char *, 6> captions = {QT_TR_NOOP("&Classic"), QT_TR_NOOP("&Easy"),
                                                             QT_TR_NOOP("&Medium"),  QT_TR_NOOP("&Hard"),
                                                             QT_TR_NOOP("E&xpert"),  QT_TR_NOOP("&Daily Puzzle")};
    group_ = new QActionGroup(this);
    group_->setExclusive(true);
    // A separator after item 0 sets Classic apart from the rest.
    for (std::size_t i = 0; i < items.size(); ++i) {
        QAction *item = addAction(tr(captions[i]));
        item->setCheckable(true);
        group_->addAction(item);
        items[i] = item;
        connect(item, &QAction::triggered, this, [this, i] {
            choose(puzzle::Choice(i));
            emit choiceMade(puzzle::Choice(i));
        });
        if (i == 0)
            addSeparator();
    }
    // The other window's menu may have changed the choice since.
    connect(this, &QMenu::aboutToShow, this, &PuzzleMenu::showChoice);
    showChoice();
}

puzzle::Choice PuzzleMenu::chosen()
{
    // A missing key or an unknown word reads as Classic.
    const QString key = QSettings().value(Setting, Keys[0]).toString();
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (key == QLatin1String(Keys[i]))
            return puzzle::Choice(i);
    return puzzle::Choice::Classic;
}

void PuzzleMenu::choose(puzzle::Choice choice)
{
    if (choice == puzzle::Choice::Classic)
        QSettings().remove(Setting);
    else
        QSettings().setValue(Setting, Keys[std::size_t(choice)]);
}

// Checking one action in the exclusive group unchecks the others.
void PuzzleMenu::showChoice() { items[std::size_t(chosen())]->setChecked(true); }
