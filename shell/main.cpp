#include "shell/form1.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(assets);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Sudoku Tessaro");
    QApplication::setApplicationVersion(TESSARO_VERSION);
    QApplication::setDesktopFileName("sudoku-tessaro");
    QApplication::setWindowIcon(QIcon(":/sudoku-tessaro.svg"));

    QCommandLineParser parser;
    parser.setApplicationDescription("Sudoku Tessaro, a Sudoku game for one player.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("game", "A saved game (.sku) to open after the intro.", "[game]");
    parser.process(app);

    // The program ends only by its own closing, which closes every window; a hidden
    // start window behind the board must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    form1().startUp();
    return app.exec();
}
