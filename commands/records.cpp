#include "commands/records.h"
#include "clock/game_clock.h"
#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "savedgame/records.h"
#include "windows/board_window.h"
#include "windows/records_window.h"

namespace {

// The records on disk; a damaged file is put aside, once, with a word to the player.
records::Records current()
{
    const records::Loaded loaded = records::load(records::path(), platform::currentDateTime());
    if (!loaded.setAside.isEmpty())
        platform::ask(RecordsWindow::tr("Your records could not be read, so a new record has been started.\r"
                                        "The old file was kept as %1.")
                          .arg(loaded.setAside),
                      platform::OkCancel, RecordsWindow::tr("Records"));
    return loaded.records;
}

} // namespace

void record_finished_game(double difficulty, int score)
{
    records::Records r = current();
    records::add(r, {platform::currentDateTime(), game_clock::reading(platform::now()), game::current().hint_count,
                     score, difficulty});
    const QString why = records::save(records::path(), r);
    if (!why.isEmpty())
        //: %1 is the system's reason, %2 the records file's path.
        platform::ask(RecordsWindow::tr("This game was not added to your records: %1.\rMake room in %2; the next "
                                        "finished game is recorded again.")
                          .arg(why, records::path()),
                      platform::OkCancel, RecordsWindow::tr("Records not saved"));
}

void Records_Click(Form2 &board) { board.recordsWindow().show(current()); }
