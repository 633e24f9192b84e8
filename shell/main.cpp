#include "platform/build_settings.h"
#include "windows/start_window.h"
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char *argv[])
{
    // --help and --version answer without a display, so they are read before the
    // application object exists.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription("Sudoku Tessaro, a Sudoku game for one player.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("game", "A saved game (.sku) to open after the intro.", "[game]");
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText().replace("<executable_name>", "sudoku-tessaro")), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Sudoku Tessaro %s\n", TESSARO_VERSION);
        return 0;
    }

    Q_INIT_RESOURCE(assets);
    // The game draws with QPainter only: OpenGL on X11 would only cost start-up time
    // and memory (with software rendering it loads a whole shader compiler).
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Sudoku Tessaro");
    QApplication::setApplicationVersion(TESSARO_VERSION);
    QApplication::setDesktopFileName("sudoku-tessaro");
    // The program ends only by its own closing, which closes every window; a hidden
    // start window behind the board must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    form1().startUp(parser.positionalArguments().value(0));
    return app.exec();
}
