#include "windows/board_window.h"
#include "clock/clock_text.h"
#include "clock/game_clock.h"
#include "engine/game_state.h"
#include "platform/clock.h"
#include <QEvent>
#include <QLabel>
#include <cmath>

// The board's clock: its label and its timer, over the rules of clock/game_clock. The
// clock pauses when the player steps away from the board and runs again on their return.

// A fresh board's clock: from `base` seconds, counting from now.
void Form2::startClock(qint64 base)
{
    timerOn();
    resetClock(base);
    Timelapse->clear();
    game_clock::start(platform::now());
}

void Form2::playerLeft()
{
    if (!game::clock_paused)
        pause_clock();
}

void Form2::playerBack()
{
    if (game::paused_elapsed != 0)
        resume_clock();
    timerOn();
}

// A minimised or hidden board is a board the player has left.
void Form2::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        playerLeft();
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

void Form2::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    playerLeft();
}

void Form2::pause_clock()
{
    game_clock::pause(platform::now());
    Timelapse->setText(tr(game_clock::pausedText));
}

void Form2::resume_clock()
{
    game_clock::resume(platform::now());
    Timer1.start(0);
}

void Form2::show_clock()
{
    const double now = platform::now();
    game_clock::settle(now);
    Timelapse->setText(convert_time(game_clock::reading(now)));
}

void Form2::resetClock(qint64 base)
{
    game_clock::reset(platform::now(), base);
    Timer1.start(0);
}

void Form2::timerOn()
{
    if (!Timer1.isActive())
        Timer1.start(0);
}

void Form2::timerOff() { Timer1.stop(); }

// The tick refreshes the label and sleeps until the reading next changes; while the
// clock is paused it only looks in once a second.
void Form2::Timer1_Timer()
{
    if (game::clock_paused) {
        Timer1.start(1000);
        return;
    }
    const double now = platform::now();
    Timelapse->setText(convert_time(game_clock::reading(now)));
    Timer1.start(int(std::ceil(game_clock::untilNextSecond(now) * 1000.0)));
}

void Form2::surfaceMouseMove() { playerBack(); }
