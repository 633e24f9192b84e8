#pragma once
#include <QMainWindow>

class QLabel;

// The borderless start window: the start scene, whose "Start" lettering starts a
// new puzzle, and the File and Help menus.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1();

    QLabel *Picture = nullptr;
    QWidget *Start_mask = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *helpMenu = nullptr;

    void startUp(const QString &gameToOpen = QString());
    void introEnded();
    void Start_Click();
    void Exit_Click();
    void Open_Click();
    void open_game(const QString &path);
    void Rules_Click();
    void Tutorial_Click();
    void History_Click();
    void About_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    QString gameToOpen_;
};

Form1 &form1();
Form1 *existingForm1();
