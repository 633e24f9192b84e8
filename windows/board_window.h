#pragma once
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <array>

class QAction;
class QLabel;
class QMenu;
class MarkPicker;
class PictureButton;
class RecordsWindow;

// One cell of the board: a one-character field that hands its key presses, clicks
// and changes to the board window with its index.
class BoardCell : public QLineEdit {
    Q_OBJECT
public:
    BoardCell(int index, QWidget *parent);
    int index() const { return index_; }
    // A given, or a hint, which counts as one: disabled in the given colour.
    bool isGiven() const;

    // The pencil marks, bit d for digit d; drawn while the cell holds no entry.
    quint16 marks() const { return marks_; }
    void setMarks(quint16 marks);
    // What the board points out here (highlight::Flag), and a clash in words.
    void setHighlights(quint8 flags, const QString &clash);
    // In pencil mode a plain digit switches its mark instead of being entered.
    bool pencil = false;
    // The givens read out at the player's asking, said in the description until the
    // focus leaves the cell.
    void readOut(const QString &givens);

signals:
    void keyTyped(int index, int code);
    void clicked(int index);
    void moveRequested(int index, int dRow, int dColumn);
    // The player changed the entry (typing, pasting, dropping); `before` is what it held.
    void edited(int index, const QString &before);
    void markToggled(int index, int digit);
    // A right-click: the mark picker instead of the field's edit menu.
    void pickerRequested(int index);
    void marksChanged(int index, quint16 marks);
    // A key the player typed or moved with in this cell, before it takes effect.
    void playerKeyPressed(int index);
    // F9: the player asks which givens share this cell's row, column or region.
    void givensAsked(int index);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();
    // Runs the field's own handling of a player's edit and reports the change it made.
    template <class Handle>
    void editing(Handle handle);
    int index_;
    quint16 marks_ = 0;
    quint8 highlights_ = 0;
    QString clash_;
    QString givens_;
};

// The board window: 81 cells, the clock and the picture buttons, and the File and
// Help menus. It shows the game and keeps its clock's label; what the player asks of
// its buttons and menu items reaches the commands through shell/'s wiring.
//
// From the keyboard: Tab, Shift+Tab and the arrows go round the open cells, wrapping
// (the arrows within the row or column); each button runs on its own key (F2 DONE,
// F3 HINT, F4 CHECK, F5 SOLVE, F7 NEW PUZZLE, F8 QUIT) and takes no focus from a
// click; F6 moves the focus to the buttons and back, as desktop programs move between
// panes. F9 in a cell has a screen reader read the givens of its row, then of its
// column, then of its region.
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
    // The records window, made when first asked for.
    RecordsWindow &recordsWindow();
    MarkPicker *picker = nullptr;
    QLabel *pencilSign = nullptr;

    // A fresh board: every cell cleared, the givens laid, the clock from zero.
    void load();
    void make_hints();
    void showActionButtons();
    // SOLVE's end of play: only NEW PUZZLE and QUIT remain.
    void hideActionButtons();

    // The clock on this board; its rules are in clock/game_clock.
    void pause_clock();
    void resume_clock();
    void show_clock();
    void resetClock(qint64 base = 0);
    void timerOn();
    void timerOff();
    void Timer1_Timer();
    // A mouse move over the board's own surface: the player is back at the board.
    void surfaceMouseMove();

signals:
    // The title bar's close box: the program asks as QUIT does.
    void closeRequested();
    // The player's moves on the cells, for the commands that keep marks and history.
    void entryEdited(int index, const QString &before);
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
    void showPicker(int index);
    void refreshHighlights();
    int focusedCell_ = -1; // the board cell that last had the focus; F6 goes back to it
    RecordsWindow *records_ = nullptr;
    // The player steps away from the board (a menu, a minimised or hidden window) or
    // comes back to it (a click, a mouse move or a key at the board).
    void playerLeft();
    void playerBack();
    void Number_Change(int index);
    void Number_KeyPress(int index, int code);
    void Number_Click(int index);
    void moveFocus(int index, int dRow, int dColumn);
    QList<PictureButton *> shownButtons() const;
    void switchPane();
    void readGivens(int index);

    int givensCell_ = -1; // the cell whose givens were read last, and which group
    int givensGroup_ = 0;
};

// The board, laid out on first use.
Form2 &form2();
// The board in use, if any.
Form2 *existingForm2();
