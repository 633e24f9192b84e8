#include "platform/build_settings.h"
#include "platform/cursor_blink.h"
#include "platform/printer.h"
#include "platform/settings_file.h"
#include "platform/text_rendering.h"
#include "platform/translations.h"
#include "shell/wiring.h"
#include "windows/start_window.h"
#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <optional>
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

namespace {

// Qt's own options, which QApplication and its platforms take out of the arguments: those
// that take a value, then those that do not.
constexpr const char *qtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                          "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
                                          "stylesheet", "display", "name", "visual", "qmljsdebugger"};
constexpr const char *qtSwitches[] = {"reverse", "testability", "widgetcount", "nograb", "dograb", "qdevel", "qdebug"};

// The command line, as --help describes it in the player's language. Before the
// application object exists, Qt's options are still among the arguments: the parser
// then knows them too (unlisted), so that the game's own arguments are judged without
// a display.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum QtOptions { WithQtOptions, QtOptionsTakenOut };

    explicit CommandLine(QtOptions qtOptions)
    {
        parser.setApplicationDescription(tr("Sudoku Tessaro, a Sudoku game for one player."));
        // An option is a word after one dash, as Qt's own are: "-reverse" is one option,
        // not seven letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // Only the options the game answers are listed: Qt's own help option would also
        // offer --help-all, which this parser does not answer.
        parser.addOption({{"h", "help"}, tr("Displays this help.")});
        parser.addVersionOption();
        //: The name of the saved game in the command line's usage, "Usage: sudoku-tessaro [options] [game]".
        const QString game = tr("game");
        parser.addPositionalArgument(game, tr("A saved game (.sku) to open after the intro."), '[' + game + ']');
        if (qtOptions == QtOptionsTakenOut)
            return;
        const auto unlisted = [this](const char *name, const QString &valueName) {
            QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        };
        for (const char *name : qtValueOptions)
            unlisted(name, QStringLiteral("value"));
        for (const char *name : qtSwitches)
            unlisted(name, QString());
    }
    bool isSet(const char *option) const { return parser.isSet(QString::fromLatin1(option)); }
    QString helpText() const { return parser.helpText().replace("<executable_name>", "sudoku-tessaro"); }
    // Whether the arguments parse, with no more than one game.
    bool parse(const QStringList &arguments)
    {
        return parser.parse(arguments) && parser.positionalArguments().size() <= 1;
    }

    QCommandLineParser parser;
};

enum class Answer { Help, UsageError };

// Says the help text, or what is wrong with `arguments` read as `qtOptions` says, in the
// player's language, with a core application only for that; returns the exit status.
int answer(const QStringList &arguments, Answer what, CommandLine::QtOptions qtOptions)
{
    // Named as the usage line names the game, whatever path started it.
    char name[] = "sudoku-tessaro";
    char *coreArguments[] = {name, nullptr};
    int coreCount = 1;
    QCoreApplication core(coreCount, coreArguments);
    platform::loadTranslations();
    CommandLine commandLine(qtOptions);
    const bool parsed = commandLine.parser.parse(arguments);
    if (what == Answer::Help) {
        std::fputs(qPrintable(commandLine.helpText()), stdout);
        return 0;
    }
    const QString error = parsed ? CommandLine::tr("only one game file can be opened.") : commandLine.parser.errorText();
    std::fprintf(stderr, "sudoku-tessaro: %s\n%s", qPrintable(error), qPrintable(commandLine.helpText()));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // The game's own arguments are judged before the application object connects to a
    // display, so that --help, --version and a usage error answer without one. Qt's
    // options are judged again once Qt has taken out those it answers on this platform
    // ("-geometry" is X11's only).
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QStringList games;
    {
        CommandLine commandLine(CommandLine::WithQtOptions);
        const bool parsed = commandLine.parse(arguments);
        if (commandLine.isSet("help"))
            return answer(arguments, Answer::Help, CommandLine::WithQtOptions);
        if (commandLine.isSet("version")) {
            std::printf("Sudoku Tessaro %s\n", TESSARO_VERSION);
            return 0;
        }
        if (!parsed)
            return answer(arguments, Answer::UsageError, CommandLine::WithQtOptions);
    }

    Q_INIT_RESOURCE(assets);
    // The game draws with QPainter only: OpenGL on X11 would only cost start-up time
    // and memory (with software rendering it loads a whole shader compiler).
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    platform::keepLargeGlyphs();
    std::vector<char *> qtArguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char x11[] = "xcb";
    // First, so that a platform the player names on the command line wins.
    if (preferX11())
        qtArguments.insert(qtArguments.begin() + std::min(argc, 1), {platformOption, x11});
    int qtArgc = int(qtArguments.size());
    qtArguments.push_back(nullptr);
    std::optional<QApplication> app(std::in_place, qtArgc, qtArguments.data());
    {
        arguments = QApplication::arguments();
        CommandLine commandLine(CommandLine::QtOptionsTakenOut);
        if (!commandLine.parse(arguments)) {
            app.reset();
            return answer(arguments, Answer::UsageError, CommandLine::QtOptionsTakenOut);
        }
        games = commandLine.parser.positionalArguments();
    }
    QApplication::setApplicationName("Sudoku Tessaro");
    QApplication::setApplicationVersion(TESSARO_VERSION);
    QApplication::setDesktopFileName("sudoku-tessaro");
    // The program ends only by its own closing, which closes every window; a hidden
    // start window behind the board must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::loadTranslations();
    platform::setAsideUnreadableSettings();
    platform::CursorBlink::install();
    shell::wire_windows();
    form1().startUp(games.value(0));
    const int status = app->exec();
    platform::finishPrinting();
    return status;
}
