#pragma once
#include "engine/game.h"
#include "platform/units.h"
#include "windows/board_cell.h"
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class MarkPicker;
class PictureButton;
class PuzzleMenu;
class RecordsWindow;
class BoardSurface;

// The board window: 81 cells, the clock and the picture buttons, and the File, Play and
// Help menus, and the View menu's sizes. It draws the game it is handed and keeps its clock's label; what the
// player asks of its cells, buttons and menu items reaches the commands through shell/'s
// wiring. Its parts live in files of their own: the cells (board_cell), what is painted
// over them (cell_painting), what a screen reader hears of them (cell_words), the menus
// (board_menus), the keyboard's moves (board_moves), the clock (board_clock) and its
// sizes (board_zoom).
//
// From the keyboard: Tab, Shift+Tab and the arrows go round the open cells, wrapping
// (the arrows within the row or column); each button runs on its own key (F2 DONE,
// F3 HINT, F4 CHECK, F5 SOLVE, F7 NEW PUZZLE, F8 QUIT) and takes no focus from a
// click; F6 moves the focus to the buttons and back, as desktop programs move between
// panes. F9 in a cell has a screen reader read the givens of its row, then of its
// column, then of its region; F12 shows the next digit everywhere when Highlight Same
// Digits is on. After every command the keyboard is back on a cell (focusBoard()).
class Form2 : public QMainWindow {
    Q_OBJECT
public:
    Form2();

    std::array<BoardCell *, 81> Number{};
    QLabel *Timelapse = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *menu_back = nullptr;
    QWidget *Picture2 = nullptr;
    PictureButton *Done_but = nullptr;
    PictureButton *hint_but = nullptr;
    PictureButton *check_but = nullptr;
    PictureButton *solve_but = nullptr;
    PictureButton *newpuzzle_but = nullptr;
    PictureButton *quit_but = nullptr;
    QTimer Timer1;
    QMenu *fileMenu = nullptr;
    QMenu *helpMenu = nullptr;
    // The menu items. Each one, and each menu opened, pauses the clock first.
    QAction *Restart = nullptr;
    QAction *NewGame = nullptr;
    QAction *Open = nullptr;
    QAction *Save = nullptr;
    QAction *PrintWorksheet = nullptr;
    QAction *Exit = nullptr;
    QAction *Rules = nullptr;
    QAction *Tutorial = nullptr;
    QAction *History = nullptr;
    QAction *About = nullptr;
    // The Play menu: the aids a player may use or leave alone. The toggles are remembered.
    QMenu *playMenu = nullptr;
    QAction *Undo = nullptr;
    QAction *Redo = nullptr;
    QAction *PencilMode = nullptr;
    QAction *FillMarks = nullptr;
    QAction *ClearMarks = nullptr;
    QAction *RemoveMarksOnEntry = nullptr;
    QAction *HighlightUnits = nullptr;
    QAction *HighlightDigits = nullptr;
    QAction *ShowClashes = nullptr;
    QAction *Records = nullptr;
    // Explain a Step (Shift+F3) and the Puzzle submenu of the puzzle to make next.
    QAction *ExplainStep = nullptr;
    PuzzleMenu *puzzleMenu = nullptr;
    // Explain a Step's words, shown under the panel while a step is explained.
    QLabel *explanation = nullptr;
    // Shows Explain a Step's words and what it points out in each cell; both go when the
    // game drawn next differs from the one shown.
    void explain(const QString &words, const std::array<cell_painting::Teaching, 81> &signs);
    void clearExplanation();
    // The View menu: the board, and every window built from then on, at a size factor.
    QMenu *viewMenu = nullptr;
    QAction *ZoomIn = nullptr;
    QAction *ZoomOut = nullptr;
    QAction *ActualSize = nullptr;
    // The size factor the board is shown at, in percent (zoom::Steps).
    int zoomShown() const { return zoom_.percent; }
    // The records window, made when first asked for.
    RecordsWindow &recordsWindow();
    MarkPicker *picker = nullptr;
    QLabel *pencilSign = nullptr;

    // Shows `game`: every cell, and the buttons that still have something to do (after
    // SOLVE only NEW PUZZLE and QUIT; once HINT found nothing left to fill, not HINT,
    // CHECK or SOLVE either).
    void draw(const model::Game &game);
    // One pass of the completion's animation: each cell in its colour, taking no input.
    void flash(const std::array<quint32, 81> &colours);
    // Puts the keyboard on cell `index` when it is open.
    void focusCell(int index);
    // The cell that last had the keyboard, or -1.
    int cellInUse() const { return focusedCell_; }
    // Says `text` to a screen reader: it becomes the description of the cell the player
    // is in, as F9's reading does, until the focus leaves that cell.
    void tell(const QString &text);
    // Puts the keyboard back on the board after a command: on the cell the player was
    // in, or the first open one; with no cell open, on the clock, so that no button
    // holds the keyboard where a stray Space or Return would press it.
    void focusBoard();

    // The clock on this board; its rules are in clock/game_clock.
    void startClock(qint64 base = 0);
    void pause_clock();
    void resume_clock();
    void show_clock();
    void resetClock(qint64 base = 0);
    void timerOn();
    void timerOff();
    void Timer1_Timer();
    // A mouse move over the board's own surface: the player is back at the board.
    void surfaceMouseMove();
    // The surface's size changed: the board takes the largest step that fits it, centred.
    void fitContent();
    // A click on given cell `index`: with Highlight Same Digits on, its digit is shown everywhere.
    void givenClicked(int index);

signals:
    // The title bar's close box: the program asks as QUIT does.
    void closeRequested();
    // The player's moves on the cells: an entry (0 empties the cell) and a pencil mark.
    void entryRequested(int index, int digit);
    void markToggled(int index, int digit);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createCells(QWidget *surface);
    void createPanel(QWidget *surface);
    void createMenus();
    PictureButton *createButton(QWidget *surface, const char *word, int left, int top, int width, int height,
                                Qt::Key key);
    QAction *addItem(QMenu *menu, const char *caption, const char *keys);
    QAction *addPlayItem(const char *caption, const QList<QKeySequence> &keys);
    QAction *addSetting(const char *caption, const char *keys, const char *setting, bool byDefault);
    void createPlayMenu();
    void createExplanation(QWidget *surface);
    void showPicker(int index);
    void refreshHighlights();
    void showButtons();
    // The player steps away from the board (a menu, a minimised or hidden window) or
    // comes back to it (a click, a mouse move or a key at the board).
    void playerLeft();
    void playerBack();
    void Number_Change(int index, const QString &text);
    void Number_KeyPress(int index, int code);
    void Number_Click(int index);
    void moveFocus(int index, int dRow, int dColumn);
    QList<PictureButton *> shownButtons() const;
    void switchPane();
    BoardCell *cellToGoBackTo() const;
    void activated();
    void readGivens(int index);
    void showNextDigit(int index);
    // The parts of the board are placed in twips and lettered in points once, and laid
    // out again at each size factor.
    void place(QWidget *part, int left, int top, int width, int height);
    void letter(QWidget *part, const char *family, qreal points);
    void layOut(int percent);
    void createViewMenu();
    void zoomTo(int percent);
    void showZoomSteps();
    bool fitsScreen(int percent) const;

    model::Game shown_;    // the game last drawn
    int focusedCell_ = -1; // the board cell that last had the focus; F6 goes back to it
    // The button the player moved to with F6 or Tab: it keeps the keyboard when the board
    // is active again, until a command runs or the focus goes elsewhere.
    QPointer<PictureButton> chosenButton_;
    RecordsWindow *records_ = nullptr;
    // The digit the player picked to see everywhere (a given clicked, F12), until the
    // focus moves or the cell changes; 0: the focused cell's own.
    int pickedDigit_ = 0;
    int givensCell_ = -1; // the cell whose givens were read last, and which group
    int givensGroup_ = 0;
    struct Placed {
        QWidget *part;
        QRect twips;
    };
    struct Lettered {
        QWidget *part;
        const char *family;
        qreal points;
    };
    std::vector<Placed> placed_;
    std::vector<Lettered> lettered_;
    std::vector<std::pair<PictureButton *, QString>> buttonWords_;
    BoardSurface *surface_ = nullptr;
    units::Scale zoom_{0}; // none until first laid out
    QPoint origin_;        // where the board's top-left corner lies on its surface
};

// The board, laid out on first use, showing the game being played.
Form2 &form2();
// The board in use, if any.
Form2 *existingForm2();
