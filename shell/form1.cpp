#include "shell/form1.h"
#include "assets/artwork.h"
#include "board/form2.h"
#include "board/picture_button.h"
#include "engine/game_state.h"
#include "engine/make_puzzle.h"
#include "platform/lazy_window.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/units.h"
#include "platform/video_player.h"
#include "shell/closing.h"
#include "shell/form6.h"
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <utility>

using units::twipsRect;

Form1 &form1() { return platform::window<Form1>(); }
Form1 *existingForm1() { return platform::existingWindow<Form1>(); }

Form1::Form1() : QMainWindow(nullptr, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sudoku Tessaro");
    setFont(units::font("Arial", 20.25));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    auto *scene = new QWidget(this);
    scene->setFixedSize(units::twipsSize(7785, 5400));
    setCentralWidget(scene);
    const QRect startArea = twipsRect(3000, 2160, 2775, 1095);
    Picture = new QLabel(scene);
    Picture->setGeometry(scene->rect());
    Picture->setPixmap(art::startScene(scene->size(), startArea));
    auto *start = new PictureButton("Start", QPixmap(), scene);
    start->setGeometry(startArea);
    connect(start, &PictureButton::clicked, this, &Form1::Start_Click);
    Start_mask = start;

    createMenus();
    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Form1::createMenus()
{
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
    add(helpMenu, "&About", QKeySequence(), &Form1::About_Click);
}

// Start-up: the intro plays first and shows this window when it ends. Without a
// video player, or with the clip already at its end, this window is shown at once.
// A game named on the command line is opened once the intro has ended, as File >
// Open would.
void Form1::startUp(const QString &gameToOpen)
{
    gameToOpen_ = gameToOpen;
    Form6 &intro = form6();
    if (!intro.MediaPlayer1 || intro.finished() || intro.MediaPlayer1->position() == 12.2) {
        intro.closeIntro();
        return;
    }
    hide();
    setEnabled(false);
    intro.show();
    intro.setEnabled(true);
    repaint();
}

void Form1::introEnded()
{
    show();
    setEnabled(true);
    if (!gameToOpen_.isEmpty())
        open_game(std::exchange(gameToOpen_, QString()));
}

// A new game starts with no hints taken. A board still open (a game opened from
// here stays on screen in front of this window) makes and lays out the new puzzle
// itself, as its NEW PUZZLE does, so its givens belong to the new solution.
void Form1::Start_Click()
{
    setEnabled(false);
    game::hint_count = 0;
    if (Form2 *board = existingForm2())
        board->newpuzzle_but_Click();
    else
        Make_puzzle();
}

void Form1::Exit_Click()
{
    platform::ask("Thank you for using Sudoku Tessaro", platform::OkCancel, "Goodbye");
    close_program();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the window from the desktop (Alt+F4) is the same as File > Exit.
    if (event->spontaneous()) {
        event->ignore();
        Exit_Click();
        return;
    }
    QMainWindow::closeEvent(event);
}
