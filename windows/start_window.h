#pragma once
#include <QMainWindow>

class QLabel;

// The borderless start window: the start scene, whose "Start" lettering starts a
// new puzzle, and the File and Help menus. Its members are defined where the
// comment above each group says.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();

    QLabel *Picture = nullptr;
    QWidget *Start_mask = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *helpMenu = nullptr;

    // Start-up: windows/start_window.cpp.
    void startUp(const QString &gameToOpen = QString());
    void introEnded();

    // Start and File > New Game: commands/new_game.cpp.
    void Start_Click();
    // File > Open: commands/open_save.cpp.
    void Open_Click();
    void open_game(const QString &path);
    // File > Exit: commands/closing.cpp.
    void Exit_Click();
    // The Help menu: commands/help.cpp.
    void Rules_Click();
    void Tutorial_Click();
    void History_Click();
    void About_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void prepare();
    // The menu bar: shell/menus.cpp.
    void createMenus();
    QString gameToOpen_;
};

Form1 &form1();
Form1 *existingForm1();
