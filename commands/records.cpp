/*
 * Builds a records entry for the game just finished from the clock, the hints taken and the
 * puzzle's parameters, and hands it to records::record. The outcome becomes a message: nothing on
 * success, otherwise one of three texts chosen by the kind of failure. Records_Click loads the
 * file and shows it. Both paths tell the player when a damaged records file was set aside.
 */
#include "commands/records.h"
#include "clock/game_clock.h"
#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "savedgame/records.h"
#include "windows/board_window.h"
#include "windows/records_window.h"

namespace {

// A damaged records file is put aside, once, with a word to the player.
void tellSetAside(const records::Loaded &loaded)
{
    // An empty setAside means nothing was put aside, so no message appears.
    if (!loaded.setAside.isEmpty())
        platform::ask(RecordsWindow::tr("Your records could not be read, so a new record has been started.\r"
                                        "The old file was kept as %1.")
                          .arg(loaded.setAside),
                      platform::OkCancel, RecordsWindow::tr("Records"));
}

// The kind and grade of the puzzle finished, and a daily puzzle's date.
void recordKind(records::Game &finished, const puzzle::game_params &params)
{
    if (params.kind == puzzle::Kind::Classic)
        return;
    // Kind 1 is a graded puzzle and 2 a daily one; a classic game returns early and leaves kind
    // and grade untouched.
    finished.kind = params.kind == puzzle::Kind::Daily ? 2 : 1;
    finished.grade = int(params.grade) + 1;
    if (params.kind == puzzle::Kind::Daily)
        finished.daily = QDate(params.date / 10000, params.date / 100 % 100, params.date % 100);
}

// The records on disk.
records::Records current()
{
    // Loading may itself set a damaged file aside, so the result goes through tellSetAside before
    // the records are returned.
    const records::Loaded loaded = records::load(records::path(), platform::currentDateTime());
    tellSetAside(loaded);
    return loaded.records;
}

} // namespace

void record_finished_game(double difficulty, int score)
{
    const QString file = records::path();
    records::Game finished;
    finished.date = platform::currentDateTime();
    finished.seconds = game_clock::reading(platform::now());
    finished.hints = game::current().hints_taken;
    finished.score = score;
    finished.difficulty = difficulty;
    recordKind(finished, game::current().params);
    const records::Recorded recorded = records::record(file, finished, platform::currentDateTime());
    // record hands back what it loaded before adding the game, so a damaged file it found is
    // reported here too.
    tellSetAside(recorded.loaded);
    const auto &[failure, why] = recorded.saved;
    QString text;
    switch (failure) {
    case records::Failure::None: return;
    case records::Failure::NoRoom:
        //: %1 is the system's reason, %2 the records file's path.
        text = RecordsWindow::tr("This game was not added to your records: %1.\rMake room in %2; the next "
                                 "finished game is recorded again.");
        break;
    case records::Failure::NotWritable:
        //: %1 is the system's reason, %2 the records file's path.
        text = RecordsWindow::tr("This game was not added to your records: %1.\rSudoku Tessaro may not write %2. "
                                 "Make that file and its folder yours to write; the next finished game is recorded "
                                 "again.");
        break;
    case records::Failure::Other:
        //: %1 is the system's reason, %2 the records file's path.
        text = RecordsWindow::tr("This game was not added to your records: %1.\rYour records in %2 are kept as they "
                                 "were; the next finished game is recorded again.");
        break;
    }
    platform::ask(text.arg(why, file), platform::OkCancel, RecordsWindow::tr("Records not saved"));
}

// The records are read afresh from disk each time the window opens, so a game just recorded shows.
void Records_Click(Form2 &board) { board.recordsWindow().show(current()); }
