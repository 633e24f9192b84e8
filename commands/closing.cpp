/*
 * Closes the program: close_program closes each top-level window that is not a menu and then asks
 * the event loop to quit. The board's QUIT and Exit ask first, while the start window's Exit only
 * says goodbye.
 */
#include "commands/closing.h"
#include "platform/message_box.h"
#include "windows/board_window.h"
#include "windows/start_window.h"
#include <QApplication>
#include <QMenu>

void close_program()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow() && !qobject_cast<QMenu *>(w))
            w->close();
    QCoreApplication::quit();
}

bool quit_command()
{
    // Only a board that already exists has its clock paused during the question.
    if (Form2 *board = existingForm2())
        board->pause_clock();
    if (platform::ask(Form2::tr("Are you sure?"), platform::YesNo, Form2::tr("Quit")) != platform::Answer::Yes)
        return false;
    close_program();
    return true;
}

void Exit_Click(Form2 &) { quit_command(); }

void Exit_Click(Form1 &)
{
    platform::ask(Form1::tr("Thank you for using Sudoku Tessaro"), platform::OkCancel, Form1::tr("Goodbye"));
    close_program();
}
