#pragma once
#include "fakes.h"
#include "worked_board.h"
#include "engine/game_state.h"
#include "platform/lazy_window.h"
#include "shell/wiring.h"
#include "windows/board_window.h"
#include "windows/progress_window.h"
#include "windows/start_window.h"
#include <QStandardPaths>

// Where the check and completion tests start: the doubles in place and the windows
// wired, the game state at its start with the worked grid as the solution, and a
// fresh board laid from it. Call setUp() from
// init() and tearDown() from cleanup().
struct BoardFixture {
    Form2 *board = nullptr;
    fakes::MessageBoxes *boxes = nullptr;
    fakes::Clock *clock = nullptr;
    fakes::Random *random = nullptr;

    void setUp()
    {
        QStandardPaths::setTestModeEnabled(true);
        boxes = &fakes::MessageBoxes::install();
        clock = &fakes::Clock::install(36000.0);
        random = &fakes::Random::install();
        shell::wire_windows();
        game::reset();
        game::install(model::newGame(worked::grid(worked::rows)));
        board = &form2();
    }

    void tearDown()
    {
        delete existingForm2();
        delete existingForm1();
        delete platform::existingWindow<Form5>();
    }
};
