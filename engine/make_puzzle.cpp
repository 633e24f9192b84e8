#include "engine/make_puzzle.h"
#include "board/form2.h"
#include "engine/form5.h"
#include "engine/game_state.h"
#include "engine/generator.h"
#include "shell/form1.h"
#include <QElapsedTimer>
#include <QLabel>

static constexpr qint64 BarRefreshMs = 16;

const char *making_status(int count)
{
    switch (count) {
    case 1: return "I won't be long...";
    case 51: return "A little longer than I thought.";
    case 101: return "I'm trying my best, please be patient.";
    case 201: return "This is quite a hard one to solve. Hmmm.";
    case 301: return "Maybe you should go and get a drink.";
    case 401: return "I only have a small brain, please bear with me.";
    case 501: return "I'm almost there. The answer is just around the corner.";
    case 701: return "This is proving very tough.  Just hang on another minute.";
    case 901: return "I'm sweating now.  I think I'm going into overdrive.  Ahh yes that's it, eureka. :-)";
    default: return nullptr;
    }
}

// Everything runs inside one event, so the progress window is repainted explicitly.
void Make_puzzle()
{
    game::game_name = "";
    Form5 &progress = form5();
    progress.setBarWidth(1);
    progress.showCentred();
    progress.repaint();
    QElapsedTimer sinceBarShown;
    sinceBarShown.start();
    int counter = 1;
    while (!generate()) {
        if (const char *text = making_status(counter)) {
            progress.status_bar->setText(text);
            progress.status_bar->repaint();
        }
        if (progress.barWidth() < 3995) {
            progress.setBarWidth(5 * counter);
            // Attempts follow each other within microseconds and each grows the bar
            // by a third of a pixel: repainting it more often than a screen refreshes
            // would only slow the making down.
            if (sinceBarShown.elapsed() >= BarRefreshMs) {
                progress.Shape1->repaint();
                sinceBarShown.restart();
            }
        }
        ++counter;
    }
    if (progress.barWidth() < 4000)
        for (int i = counter - 1; i <= 800; ++i)
            progress.setBarWidth(5 * i);
    progress.status_bar->setText("I've solved it.  Now here's the puzzle.");
    progress.hide();
    form2().show();
    if (Form1 *start = existingForm1()) {
        start->repaint();
        start->hide();
    }
}
