#include "commands/open_save.h"
#include "clock/game_clock.h"
#include "commands/current_game.h"
#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/keyboard_focus.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "savedgame/game_name.h"
#include "savedgame/game_storage.h"
#include "savedgame/saved_game.h"
#include "windows/board_window.h"
#include "windows/start_window.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <utility>

namespace {

// Where the Open and Save dialogs start: the folder of the game last opened or saved
// in this run, or else the player's documents folder.
QString games_folder()
{
    if (!game::last_folder.isEmpty() && QFileInfo(game::last_folder).isDir())
        return game::last_folder;
    return platform::documentsFolder();
}

// When a copy was saved, as the message says it: "14:05" and "3 July 2006" in English,
// the forms of the player's own locale in a translation.
std::pair<QString, QString> when_saved(const QDateTime &saved)
{
    if (!platform::translated())
        return {QLocale::c().toString(saved, "HH:mm"), QLocale::c().toString(saved, "d MMMM yyyy")};
    const QLocale locale;
    return {locale.toString(saved.time(), QLocale::ShortFormat), locale.toString(saved.date(), QLocale::LongFormat)};
}

void remember_folder(const QString &path) { game::last_folder = QFileInfo(path).absolutePath(); }

} // namespace

void Save_Click(Form2 &board)
{
    ask_save(board);
    board.timerOn();
}

void ask_save(Form2 &board)
{
    if (game::game_path.isEmpty())
        game::game_path = Form2::tr("my game");
    if (!board.isVisible())
        return;
    // "my game" is offered in the games folder; the full path of an opened game stays as it is.
    const QDir folder(games_folder());
    QString name = platform::saveFileName(Form2::tr("SKU Files (*.sku)"), folder.filePath(game::game_path));
    if (name.isEmpty())
        return;
    name = folder.filePath(name);
    // Without the extension the Open dialog would never list the file.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".sku");
    Save_file(board, name);
}

// The clock keeps the reading it had when the player left the board: the time in the
// menu and the dialog is not counted, and a paused clock stays paused.
void Save_file(Form2 &board, const QString &fileName)
{
    board.timerOff();
    const double now = platform::now();
    game_clock::hold(now);
    const game_file::GameRecord game = saved_game::record(game::current(), game_clock::reading(now));
    const auto [why, fileChanged] = game_storage::save(fileName, game);
    board.timerOn();
    if (why.isEmpty()) {
        remember_folder(fileName);
        return;
    }
    const QString before = fileChanged ? Form2::tr("The file may now hold only part of the game; the whole game is kept "
                                                   "in a copy that Sudoku Tessaro offers when the file is next opened.")
                                       : Form2::tr("Any game saved there before is unchanged.");
    //: %1 is the file's path, %2 the system's reason, %3 one of the two sentences on what became of the file.
    platform::ask(Form2::tr("The game was not saved.\rSudoku Tessaro could not write %1: %2.\r%3 Choose another "
                            "folder or name and save again.")
                      .arg(fileName, why, before),
                  platform::OkCancel, Form2::tr("Game not saved"));
}

void open_from_form2(Form2 &board)
{
    form1().hide();
    Open_Click();
    board.timerOn();
}

// The whole file is read and checked before anything changes, so a file that is not a
// saved game leaves the game, the clock and the names as they were.
void Open_Click()
{
    const QString path = platform::openFileName(Form1::tr("Sudoku Files (*.SKU *.sku)"), games_folder());
    if (!path.isEmpty())
        open_game(path);
}

void open_game(const QString &path)
{
    game_storage::Loaded loaded = game_storage::load(path);
    // A file left damaged by a save in place that did not finish: its copy is offered.
    if (const auto copy = loaded.game ? std::nullopt : game_storage::recoveryFor(path)) {
        const auto [time, date] = when_saved(copy->saved);
        //: %1 is the file's path, %2 says what is wrong with it, %3 and %4 are the time and date of the copy.
        if (platform::ask(Form1::tr("The game in %1 could not be opened.\r%2\rA copy saved by Sudoku Tessaro at %3 on %4 "
                                    "is kept. Open that copy?")
                              .arg(path, loaded.problem, time, date),
                          platform::YesNo, Form1::tr("Game not opened"))
            != platform::Answer::Yes)
            return;
        loaded.game = copy->game;
    }
    if (!loaded.game) {
        //: %1 is the file's path, %2 says what is wrong with it.
        platform::ask(Form1::tr("The game in %1 could not be opened.\r%2\rNothing has been changed.")
                          .arg(path, loaded.problem),
                      platform::OkCancel, Form1::tr("Game not opened"));
        return;
    }
    remember_folder(path);
    // A name given on the command line may be relative to the folder the game started in.
    game::game_path = QFileInfo(path).absoluteFilePath();
    game::game_name = trim_name(path);
    play_on(saved_game::opened(*loaded.game), Moves::Clear);

    Form2 &board = form2();
    board.resetClock(loaded.game->seconds);
    board.show();
    // The keyboard on the board, in the cell the player was in or the first open one.
    board.focusBoard();
    platform::giveKeyboardBack(board);
    if (!loaded.game->marks_problem.empty())
        //: %1 is the file's path, %2 says what is wrong with its pencil marks.
        platform::ask(Form1::tr("The game in %1 was opened without its pencil marks: they could not be read.\r%2\r"
                                "Note them again if you need them; the next Save stores them afresh.")
                          .arg(path, game_storage::said(loaded.game->marks_problem)),
                      platform::OkCancel, Form1::tr("Pencil marks not opened"));
    if (!loaded.game->puzzle_problem.empty())
        //: %1 is the file's path, %2 says what is wrong with the section that tells its kind of puzzle.
        platform::ask(Form1::tr("The game in %1 was opened as a classic puzzle: its grade could not be read.\r%2")
                          .arg(path, game_storage::said(loaded.game->puzzle_problem)),
                      platform::OkCancel, Form1::tr("Grade not opened"));
}

void forget_game_name() { game::game_name.clear(); }
