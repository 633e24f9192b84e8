#include "platform/build_settings.h"
#include "platform/cursor_blink.h"
#include "shell/wiring.h"
#include "windows/start_window.h"
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <vector>

// A Wayland session with XWayland at hand runs the game as an X11 client, unless the
// player chose a platform (QT_QPA_PLATFORM): there the intro's clip plays and every
// window takes the place the game gives it, where a Wayland compositor would place
// windows itself. Without XWayland, Qt's own choice stands.
static bool preferX11()
{
    return !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
           && qEnvironmentVariableIsSet("DISPLAY");
}

int main(int argc, char *argv[])
{
    // --help and --version answer without a display, so they are read before the
    // application object exists.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription("Sudoku Tessaro, a Sudoku game for one player.");
    // Only the options the game answers are listed: Qt's own help option would also
    // offer --help-all, which this parser does not answer.
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("game", "A saved game (.sku) to open after the intro.", "[game]");
    const auto usageError = [&parser](const QString &error) {
        std::fprintf(stderr, "sudoku-tessaro: %s\n%s", qPrintable(error),
                     qPrintable(parser.helpText().replace("<executable_name>", "sudoku-tessaro")));
        return 2;
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText().replace("<executable_name>", "sudoku-tessaro")), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Sudoku Tessaro %s\n", TESSARO_VERSION);
        return 0;
    }
    if (parser.positionalArguments().size() > 1)
        return usageError("only one game file can be opened.");

    Q_INIT_RESOURCE(assets);
    // The game draws with QPainter only: OpenGL on X11 would only cost start-up time
    // and memory (with software rendering it loads a whole shader compiler).
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    std::vector<char *> qtArguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char x11[] = "xcb";
    if (preferX11()) {
        qtArguments.push_back(platformOption);
        qtArguments.push_back(x11);
    }
    int qtArgc = int(qtArguments.size());
    qtArguments.push_back(nullptr);
    QApplication app(qtArgc, qtArguments.data());
    QApplication::setApplicationName("Sudoku Tessaro");
    QApplication::setApplicationVersion(TESSARO_VERSION);
    QApplication::setDesktopFileName("sudoku-tessaro");
    // The program ends only by its own closing, which closes every window; a hidden
    // start window behind the board must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::CursorBlink::install();
    shell::wire_windows();
    form1().startUp(parser.positionalArguments().value(0));
    return app.exec();
}
