#pragma once
#include <QMainWindow>

class QAction;
class QLabel;
class PuzzleMenu;

// The borderless start window: the start scene, whose "Start" lettering starts a
// new puzzle, and the File and Help menus. What the player asks of them reaches the
// commands through shell/'s wiring.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();

    QLabel *Picture = nullptr;
    QWidget *Start_mask = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QAction *NewGame = nullptr;
    // The puzzle Start and New Game make.
    PuzzleMenu *puzzleMenu = nullptr;
    QAction *Open = nullptr;
    QAction *Exit = nullptr;
    QAction *Rules = nullptr;
    QAction *Tutorial = nullptr;
    QAction *History = nullptr;
    QAction *About = nullptr;

    // Start-up: the intro plays, then this window is shown and the game named on the
    // command line, if any, is asked for.
    void startUp(const QString &gameToOpen = QString());
    void introEnded();

signals:
    void startRequested();
    void openRequested(const QString &path);
    // Closed from the desktop (Alt+F4): the same as File > Exit.
    void closeRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void prepare();
    void createMenus();
    QString gameToOpen_;
};

Form1 &form1();
Form1 *existingForm1();
