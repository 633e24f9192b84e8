#pragma once
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <array>

class QLabel;
class QMenu;
class PictureButton;

// One cell of the board: a one-character field that hands its key presses, clicks
// and changes to the board window with its index.
class BoardCell : public QLineEdit {
    Q_OBJECT
public:
    BoardCell(int index, QWidget *parent);
    int index() const { return index_; }

signals:
    void keyTyped(int index, int code);
    void clicked(int index);
    void moveRequested(int index, int dRow, int dColumn);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void describe();
    int index_;
};

// The board window: 81 cells, the clock and the picture buttons. Its members are
// defined where the comment above each group says.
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

    // Board set-up and entry: windows/board_window.cpp.
    void load();
    void make_hints();
    void Number_Change(int index);
    void Number_KeyPress(int index, int code);
    void Number_Click(int index);
    void showActionButtons();

    // The clock on this board: windows/board_window.cpp.
    void pause_clock();
    void resume_clock();
    void show_clock();
    void resetClock(qint64 base = 0);
    void timerOn();
    void timerOff();
    void Timer1_Timer();
    void surfaceMouseMove();

    // Restart, New Game and NEW PUZZLE: commands/new_game.cpp.
    void Restart_Click();
    void newpuzzle_but_Click();
    void NewGame_Click();

    // Check, hint and solve: commands/check_hint_solve.cpp. They and DONE first take
    // the completion closest to the board as the solution (take_closest_answer).
    void take_closest_answer();
    void check_but_Click();
    void hint_but_Click();
    void solve_but_Click();
    void Solve_it();
    void solve_and_stop();
    void show_mistakes(const std::array<std::array<QString, 10>, 10> &table);

    // DONE and completion: commands/completion.cpp.
    void Done_but_Click();
    void finish_puzzle();
    void compute_score();

    // Saved games: commands/open_save.cpp.
    void Save_Click();
    void ask_save();
    void Save_file(const QString &fileName);
    void open_from_form2();

    // Print Worksheet: commands/print.cpp.
    void PrintWorksheet_Click();

    // The Help menu: commands/help.cpp.
    void Rules_Click();
    void Tutorial_Click();
    void History_Click();
    void About_Click();

    // QUIT and Exit: commands/closing.cpp.
    void Exit_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The menu bar: shell/menus.cpp.
    void createMenus();
    void menuOpened();

    // The rest: windows/board_window.cpp.
    void createCells(QWidget *surface);
    void createPanel(QWidget *surface);
    PictureButton *createButton(QWidget *surface, const char *word, int left, int top, int width, int height,
                                void (Form2::*command)());
    void moveFocus(int index, int dRow, int dColumn);

    bool loaded_ = false;
    friend Form2 &form2();
    friend Form2 *existingForm2();
};

// The board, laid out on first use.
Form2 &form2();
// The board in use, if any.
Form2 *existingForm2();
