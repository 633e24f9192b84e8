#include "windows/board_window.h"
#include "platform/menus.h"
#include "windows/menu_item.h"
#include "windows/puzzle_menu.h"
#include "windows/records_window.h"
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>

// The board's menus: File and Help as every window of the game has them, and between
// them the Play menu of aids and the View menu of sizes.

QAction *Form2::addItem(QMenu *menu, const char *caption, const char *keys)
{
    QAction *action = addMenuItem(menu, tr(caption), keys);
    // A menu item chosen, also by its shortcut, takes the player away from the board
    // before its command runs.
    connect(action, &QAction::triggered, this, &Form2::playerLeft);
    return action;
}

void Form2::createMenus()
{
    platform::useDesktopLook(menuBar());
    fileMenu = menuBar()->addMenu(tr("&File"));
    Restart = addItem(fileMenu, QT_TR_NOOP("Restart"), "Ctrl+G");
    NewGame = addItem(fileMenu, QT_TR_NOOP("&New Game"), "Ctrl+N");
    Open = addItem(fileMenu, QT_TR_NOOP("&Open"), "Ctrl+O");
    Save = addItem(fileMenu, QT_TR_NOOP("&Save"), "Ctrl+S");
    PrintWorksheet = addItem(fileMenu, QT_TR_NOOP("Print Worksheet"), "Ctrl+P");
    Exit = addItem(fileMenu, QT_TR_NOOP("E&xit"), "Ctrl+X");
    helpMenu = menuBar()->addMenu(tr("&Help"));
    Rules = addItem(helpMenu, QT_TR_NOOP("&Rules"), "Ctrl+R");
    Tutorial = addItem(helpMenu, QT_TR_NOOP("&Tutorial"), "Ctrl+T");
    History = addItem(helpMenu, QT_TR_NOOP("Sudoku &History"), "Ctrl+H");
    About = addItem(helpMenu, QT_TR_NOOP("&About"), "Ctrl+A");
    createPlayMenu();
    createViewMenu();
    // Any menu opened takes the player away from the board.
    for (QMenu *menu : {fileMenu, playMenu, viewMenu, helpMenu})
        connect(menu, &QMenu::aboutToShow, this, &Form2::playerLeft);
}

// The Play menu stands between File and Help. Opening it pauses the clock as any menu
// does, but its items' shortcuts leave the clock running: they are part of play.
QAction *Form2::addPlayItem(const char *caption, const QList<QKeySequence> &keys)
{
    QAction *action = playMenu->addAction(tr(caption));
    action->setShortcuts(keys);
    return action;
}

// A toggle remembered from one run to the next.
QAction *Form2::addSetting(const char *caption, const char *keys, const char *setting, bool byDefault)
{
    QAction *action = addPlayItem(caption, {QKeySequence(keys)});
    action->setCheckable(true);
    action->setChecked(QSettings().value(setting, byDefault).toBool());
    connect(action, &QAction::toggled, this, [setting](bool on) { QSettings().setValue(setting, on); });
    return action;
}

void Form2::createPlayMenu()
{
    playMenu = new QMenu(tr("&Play"), this);
    menuBar()->insertMenu(helpMenu->menuAction(), playMenu);
    // Like every Ctrl shortcut these reach the menu before the cell: they neither empty
    // the cell as other non-digit keys do nor run the field's own undo.
    Undo = addPlayItem(QT_TR_NOOP("&Undo"), {QKeySequence("Ctrl+Z")});
    Redo = addPlayItem(QT_TR_NOOP("&Redo"), {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    playMenu->addSeparator();
    PencilMode = addPlayItem(QT_TR_NOOP("&Pencil Mode"), {QKeySequence("Ctrl+M")});
    PencilMode->setCheckable(true);
    connect(PencilMode, &QAction::toggled, this, [this](bool on) {
        for (BoardCell *c : Number)
            c->pencil = on;
        pencilSign->setVisible(on);
    });
    FillMarks = addPlayItem(QT_TR_NOOP("&Fill In Candidate Marks"), {QKeySequence("Ctrl+Shift+F")});
    ClearMarks = addPlayItem(QT_TR_NOOP("C&lear All Marks"), {QKeySequence("Ctrl+Shift+L")});
    RemoveMarksOnEntry = addSetting(QT_TR_NOOP("Remove Marks on &Entry"), "", "play/removeMarksOnEntry", true);
    playMenu->addSeparator();
    HighlightUnits =
        addSetting(QT_TR_NOOP("Highlight Row, Column and &Box"), "Ctrl+Shift+H", "play/highlightUnits", false);
    HighlightDigits = addSetting(QT_TR_NOOP("Highlight Same &Digits"), "Ctrl+Shift+D", "play/highlightDigits", false);
    ShowClashes = addSetting(QT_TR_NOOP("Show &Clashes"), "Ctrl+Shift+C", "play/showClashes", false);
    playMenu->addSeparator();
    ExplainStep = addPlayItem(QT_TR_NOOP("E&xplain a Step"), {QKeySequence("Shift+F3")});
    puzzleMenu = new PuzzleMenu(this);
    playMenu->addMenu(puzzleMenu);
    playMenu->addSeparator();
    Records = addPlayItem(QT_TR_NOOP("Rec&ords"), {QKeySequence("Ctrl+Shift+R")});
    // Like the help pages, the records take the player away from the board.
    connect(Records, &QAction::triggered, this, &Form2::playerLeft);
    for (QAction *toggle : {HighlightUnits, HighlightDigits, ShowClashes})
        connect(toggle, &QAction::toggled, this, &Form2::refreshHighlights);
}

RecordsWindow &Form2::recordsWindow()
{
    if (!records_)
        records_ = new RecordsWindow(this);
    return *records_;
}
