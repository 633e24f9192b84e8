#include "windows/start_window.h"
#include "assets/artwork.h"
#include "platform/lazy_window.h"
#include "platform/menus.h"
#include "platform/paint_ahead.h"
#include "platform/picture_box.h"
#include "platform/screen_fit.h"
#include "platform/units.h"
#include "platform/video_player.h"
#include "windows/board_window.h"
#include "windows/intro_window.h"
#include "windows/menu_item.h"
#include "windows/picture_button.h"
#include "windows/progress_window.h"
#include "windows/puzzle_menu.h"
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <utility>


Form1 &form1() { return platform::window<Form1>(); }
Form1 *existingForm1() { return platform::existingWindow<Form1>(); }

Form1::Form1() : QMainWindow(nullptr, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sudoku Tessaro");
    setFont(units::zoomed().font("Arial", 20.25));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    auto *scene = new QWidget(this);
    scene->setFixedSize(units::zoomed().size(7785, 5400));
    setCentralWidget(scene);
    scene->setAccessibleName(tr("Sudoku Tessaro"));
    const QRect startArea = units::zoomed().rect(3000, 2160, 2775, 1095);
    Picture = new PictureBox(scene);
    Picture->setGeometry(scene->rect());
    Picture->setAccessibleName(tr("Sudoku Tessaro"));
    auto *start = new PictureButton(tr("Start"), QPixmap(), scene);
    start->setGeometry(startArea);
    connect(start, &PictureButton::clicked, this, &Form1::startRequested);
    Start_mask = start;

    createMenus();
    adjustSize();
    setFixedSize(sizeHint());
    platform::centre_on_screen(*this);
}

void Form1::createMenus()
{
    platform::useDesktopLook(menuBar());
    fileMenu = menuBar()->addMenu(tr("&File"));
    NewGame = addMenuItem(fileMenu, tr("&New Game"), "Ctrl+N");
    puzzleMenu = new PuzzleMenu(this);
    fileMenu->addMenu(puzzleMenu);
    Open = addMenuItem(fileMenu, tr("&Open "), "Ctrl+O");
    Exit = addMenuItem(fileMenu, tr("E&xit"), "Ctrl+X");
    helpMenu = menuBar()->addMenu(tr("Help"));
    Rules = addMenuItem(helpMenu, tr("&Rules"), "Ctrl+R");
    Tutorial = addMenuItem(helpMenu, tr("&Tutorial"), "Ctrl+T");
    History = addMenuItem(helpMenu, tr("Sudoku &history"), "Ctrl+H");
    About = addMenuItem(helpMenu, tr("&About"), "");
}

// The start scene and the program's icon take a while to draw, so the intro goes on
// screen first and they are drawn while its clip plays; this window draws them
// itself if it is shown before. The windows that Start puts up are built ahead too,
// each in its own turn of the event loop so that a playing clip keeps its pace.
void Form1::prepare()
{
    if (Picture->pixmap().isNull()) {
        Picture->setPixmap(art::startScene(Picture->size(), Start_mask->geometry()));
        QApplication::setWindowIcon(QIcon(":/sudoku-tessaro.svg"));
    }
    QTimer::singleShot(0, this, &platform::buildAhead<Form5>);
    QTimer::singleShot(0, this, &platform::buildAhead<Form2>);
}

void Form1::showEvent(QShowEvent *event)
{
    prepare();
    QMainWindow::showEvent(event);
}

// Start-up: the intro plays first and shows this window when it ends. Without a
// video player, or with the clip already at its end, this window is shown at once.
// A game named on the command line is opened once the intro has ended, as File >
// Open would.
void Form1::startUp(const QString &gameToOpen)
{
    gameToOpen_ = gameToOpen;
    Form6 &intro = form6();
    // A clip that failed while the intro was built has ended it already.
    if (intro.finished()) {
        introEnded();
        return;
    }
    connect(&intro, &Form6::ended, this, &Form1::introEnded);
    if (!intro.MediaPlayer1 || intro.MediaPlayer1->position() == art::IntroSeconds) {
        intro.closeIntro();
        return;
    }
    connect(&intro, &Form6::firstPainted, this, &Form1::prepare);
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
        emit openRequested(std::exchange(gameToOpen_, QString()));
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the window from the desktop (Alt+F4) is the same as File > Exit.
    if (event->spontaneous()) {
        event->ignore();
        emit closeRequested();
        return;
    }
    QMainWindow::closeEvent(event);
}
