#include "shell/form1.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Sudoku Tessaro");
    QApplication::setApplicationVersion(TESSARO_VERSION);
    QApplication::setDesktopFileName("sudoku-tessaro");
    // The program ends only by its own closing, which closes every window; a hidden
    // start window behind the board must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    form1().startUp();
    return app.exec();
}
