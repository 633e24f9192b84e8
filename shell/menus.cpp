/*
 * Builds the File and Help menu bars of the start window (Form1) and the board window (Form2),
 * giving each item a caption passed through tr, a shortcut and a member command. On the board
 * every item first runs menuOpened, and opening either menu runs it too, so a running game clock
 * stops before any board command acts and while the player only looks through a menu. menuOpened
 * reads the shared game::clock_paused flag and calls pause_clock only when the clock is not
 * already paused.
 */
#include "engine/game_state.h"
#include "platform/menus.h"
#include "windows/board_window.h"
#include "windows/start_window.h"
#include <QMenuBar>

// The menu bars of the start and board windows, each item wired to its command.

void Form1::createMenus()
{
    // The connection's context is this window, so it ends when the window is destroyed; the
    // command is a member pointer called on this window.
    const auto add = [this](QMenu *menu, const char *caption, QKeySequence keys, void (Form1::*command)()) {
        QAction *action = menu->addAction(tr(caption));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, command);
    };
    platform::useDesktopLook(menuBar());
    fileMenu = menuBar()->addMenu("&File");
    add(fileMenu, "&New Game", QKeySequence("Ctrl+N"), &Form1::Start_Click);
    add(fileMenu, "&Open ", QKeySequence("Ctrl+O"), &Form1::Open_Click);
    add(fileMenu, "E&xit", QKeySequence("Ctrl+X"), &Form1::Exit_Click);
    helpMenu = menuBar()->addMenu("Help");
    add(helpMenu, "&Rules", QKeySequence("Ctrl+R"), &Form1::Rules_Click);
    add(helpMenu, "&Tutorial", QKeySequence("Ctrl+T"), &Form1::Tutorial_Click);
    add(helpMenu, "Sudoku &history", QKeySequence("Ctrl+H"), &Form1::History_Click);
    // An empty QKeySequence leaves About without a shortcut on the start window, while the board
    // gives it Ctrl+A.
    add(helpMenu, "&About", QKeySequence(), &Form1::About_Click);
}

void Form2::createMenus()
{
    // A menu opened, or one of its shortcuts pressed, takes the player away from the board.
    const auto add = [this](QMenu *menu, const char *caption, QKeySequence keys, void (Form2::*command)()) {
        QAction *action = menu->addAction(tr(caption));
        action->setShortcut(keys);
        // menuOpened runs before the command, so a command that reads or saves the clock sees it
        // already stopped.
        connect(action, &QAction::triggered, this, [this, command] {
            menuOpened();
            (this->*command)();
        });
    };
    platform::useDesktopLook(menuBar());
    fileMenu = menuBar()->addMenu("&File");
    add(fileMenu, "Restart", QKeySequence("Ctrl+G"), &Form2::Restart_Click);
    add(fileMenu, "&New Game", QKeySequence("Ctrl+N"), &Form2::NewGame_Click);
    add(fileMenu, "&Open", QKeySequence("Ctrl+O"), &Form2::open_from_form2);
    add(fileMenu, "&Save", QKeySequence("Ctrl+S"), &Form2::Save_Click);
    add(fileMenu, "Print Worksheet", QKeySequence("Ctrl+P"), &Form2::PrintWorksheet_Click);
    add(fileMenu, "E&xit", QKeySequence("Ctrl+X"), &Form2::Exit_Click);
    helpMenu = menuBar()->addMenu("&Help");
    add(helpMenu, "&Rules", QKeySequence("Ctrl+R"), &Form2::Rules_Click);
    add(helpMenu, "&Tutorial", QKeySequence("Ctrl+T"), &Form2::Tutorial_Click);
    add(helpMenu, "Sudoku &History", QKeySequence("Ctrl+H"), &Form2::History_Click);
    add(helpMenu, "&About", QKeySequence("Ctrl+A"), &Form2::About_Click);
    // aboutToShow is sent as the menu opens, before any item is chosen, so the clock also stops
    // for a menu that is closed again with nothing picked.
    connect(fileMenu, &QMenu::aboutToShow, this, &Form2::menuOpened);
    connect(helpMenu, &QMenu::aboutToShow, this, &Form2::menuOpened);
}

void Form2::menuOpened()
{
    // pause_clock is called only while the clock runs, so opening a menu on a paused board changes
    // nothing.
    if (!game::clock_paused)
        pause_clock();
}
