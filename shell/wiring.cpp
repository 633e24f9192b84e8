#include "shell/wiring.h"
#include "commands/check_hint_solve.h"
#include "commands/closing.h"
#include "commands/completion.h"
#include "commands/explain.h"
#include "commands/help.h"
#include "commands/new_game.h"
#include "commands/open_save.h"
#include "commands/play_aids.h"
#include "commands/print.h"
#include "commands/puzzle_ahead.h"
#include "commands/records.h"
#include "platform/lazy_window.h"
#include "windows/accessibility.h"
#include "windows/board_window.h"
#include "windows/picture_button.h"
#include "windows/print_options.h"
#include "windows/puzzle_menu.h"
#include "windows/start_window.h"
#include <QAction>
#include <QPointer>
#include <type_traits>

// Every wire between a window and the commands. A window's own reactions (the board
// pausing its clock when a menu is opened) are connected when it is built, so they
// run before the command.
namespace shell {

namespace {

// Runs command(window) on the signal, for as long as the window lives.
template <class W, class Sender, class Signal>
void wire(W &window, Sender *sender, Signal signal, void (*command)(W &))
{
    QObject::connect(sender, signal, &window, [&window, command] { command(window); });
}

template <class W, class Sender, class Signal>
void wire(W &window, Sender *sender, Signal signal, void (*command)())
{
    QObject::connect(sender, signal, &window, command);
}

// The same for a signal whose arguments the command takes after the window.
template <class W, class Sender, class First, class... Args>
void wire(W &window, Sender *sender, void (Sender::*signal)(First, Args...), void (*command)(W &, First, Args...))
{
    QObject::connect(sender, signal, &window,
                     [&window, command](First first, Args... args) { command(window, first, args...); });
}

void wire_start(Form1 &start)
{
    wire(start, &start, &Form1::startRequested, &Start_Click);
    wire(start, start.NewGame, &QAction::triggered, &Start_Click);
    wire(start, start.Open, &QAction::triggered, &Open_Click);
    wire(start, start.Exit, &QAction::triggered, &Exit_Click);
    wire(start, &start, &Form1::closeRequested, &Exit_Click);
    wire(start, start.Rules, &QAction::triggered, &Rules_Click);
    wire(start, start.Tutorial, &QAction::triggered, &Tutorial_Click);
    wire(start, start.History, &QAction::triggered, &History_Click);
    wire(start, start.About, &QAction::triggered, &About_Click);
    QObject::connect(&start, &Form1::openRequested, &start, &open_game);
    QObject::connect(start.puzzleMenu, &PuzzleMenu::choiceMade, &start, &puzzle_ahead::prepare);
    // A graded puzzle is on its way while the player looks at the start window.
    puzzle_ahead::prepare(PuzzleMenu::chosen());
}

// A command of the board's buttons and menus, after which the keyboard is back on a cell
// of the board (when the board is still there): a button keeps it only while the player
// moves among the buttons, never after one ran.
template <class Sender, class Signal, class Command>
void wire_command(Form2 &board, Sender *sender, Signal signal, Command command)
{
    QObject::connect(sender, signal, &board, [&board, command] {
        const QPointer<Form2> still(&board);
        if constexpr (std::is_invocable_v<Command, Form2 &>)
            command(board);
        else
            command();
        if (still)
            still->focusBoard();
    });
}

void wire_board(Form2 &board)
{
    wire_command(board, board.Done_but, &PictureButton::clicked, &Done_but_Click);
    wire_command(board, board.hint_but, &PictureButton::clicked, &hint_but_Click);
    wire_command(board, board.check_but, &PictureButton::clicked, &check_but_Click);
    wire_command(board, board.solve_but, &PictureButton::clicked, &solve_but_Click);
    wire_command(board, board.newpuzzle_but, &PictureButton::clicked, &newpuzzle_but_Click);
    wire_command(board, board.quit_but, &PictureButton::clicked, qOverload<Form2 &>(&Exit_Click));
    wire_command(board, &board, &Form2::closeRequested, qOverload<Form2 &>(&Exit_Click));
    wire_command(board, board.Restart, &QAction::triggered, &Restart_Click);
    wire_command(board, board.NewGame, &QAction::triggered, &NewGame_Click);
    wire_command(board, board.Open, &QAction::triggered, &open_from_form2);
    wire_command(board, board.Save, &QAction::triggered, &Save_Click);
    wire_command(board, board.PrintWorksheet, &QAction::triggered, &PrintWorksheet_Click);
    wire_command(board, board.Exit, &QAction::triggered, qOverload<Form2 &>(&Exit_Click));
    wire_command(board, board.Rules, &QAction::triggered, qOverload<Form2 &>(&Rules_Click));
    wire_command(board, board.Tutorial, &QAction::triggered, &Tutorial_Click);
    wire_command(board, board.History, &QAction::triggered, &History_Click);
    wire_command(board, board.About, &QAction::triggered, &About_Click);
    // The player's own moves in a cell leave the keyboard where it is.
    wire(board, &board, &Form2::entryRequested, &entry_requested);
    wire(board, &board, &Form2::markToggled, &mark_toggled);
    wire_command(board, board.Undo, &QAction::triggered, &Undo_Click);
    wire_command(board, board.Redo, &QAction::triggered, &Redo_Click);
    wire_command(board, board.FillMarks, &QAction::triggered, &FillMarks_Click);
    wire_command(board, board.ClearMarks, &QAction::triggered, &ClearMarks_Click);
    wire_command(board, board.Records, &QAction::triggered, &Records_Click);
    wire_command(board, board.ExplainStep, &QAction::triggered, &ExplainStep_Click);
    QObject::connect(board.puzzleMenu, &PuzzleMenu::choiceMade, &board, &puzzle_ahead::prepare);
}

void wire_print_options(Get_info &options)
{
    wire(options, &options, &Get_info::accepted, &Command1_Click);
}

} // namespace

void wire_windows()
{
    accessibility::install();
    platform::onCreation<Form1>(&wire_start);
    platform::onCreation<Form2>(&wire_board);
    platform::onCreation<Get_info>(&wire_print_options);
}

} // namespace shell
