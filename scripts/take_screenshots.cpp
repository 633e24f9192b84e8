// Plays the game on an X display and saves the screenshots shown in the README:
// take_screenshots GAME_BINARY OUTPUT_DIR. Run it through scripts/screenshots.sh.
#include "driver.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>

using namespace e2e;

namespace {

QString output;

// The solution of every game saved here.
const char *const rows[] = {"123456789", "456789123", "789123456", "234567891", "567891234",
                            "891234567", "345678912", "678912345", "912345678"};
int solutionDigit(int k) { return rows[k / 9][k % 9] - '0'; }

void fail(const char *what)
{
    std::fprintf(stderr, "screenshots: %s\n", what);
    std::exit(1);
}

// Waits up to `seconds` for a window and gives it back.
Window waitFor(const QString &caption, int width = -1, int seconds = 60)
{
    const QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        if (auto w = window(caption, width))
            return *w;
        QThread::msleep(100);
    }
    fail(qPrintable("no window " + caption));
    return {};
}

void settle() { QThread::msleep(700); }

void save(const QRect &area, const QString &name)
{
    settle();
    screenshot().copy(area).save(QDir(output).filePath(name));
    std::printf("%s\n", qPrintable(QDir(output).filePath(name)));
}

// A saved game on the worked grid: the givens of the pattern, the entries `entered`
// (cell index to digit) and nothing else.
void writeGame(const QString &path, const QMap<int, int> &entered)
{
    const QString pattern = patternPicture().remove('\n');
    QByteArray bytes = "30415\r\n";
    for (int k = 0; k < 81; ++k)
        bytes += QByteArray::number(solutionDigit(k)) + "\r\n";
    for (int k = 0; k < 81; ++k) {
        const int code = pattern[k] == 'G' ? 10 + solutionDigit(k) : entered.value(k, 0);
        bytes += QByteArray::number(code) + "\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail("cannot write the game file");
}

QProcess *launch(const QString &binary, const QString &home, const QStringList &arguments)
{
    auto *game = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    game->setProcessEnvironment(env);
    game->start(binary, arguments);
    if (!game->waitForStarted(10000))
        fail("the game does not start");
    return game;
}

void quit(QProcess *game, const Window &board)
{
    xdotool({"windowfocus", "--sync", board.id});
    key("F8"); // QUIT: Ctrl+X in a cell cuts its digit
    waitFor("Quit");
    key("Return");
    game->waitForFinished(10000);
    delete game;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        fail("usage: take_screenshots GAME_BINARY OUTPUT_DIR");
    const QString binary = argv[1];
    output = argv[2];
    QTemporaryDir home;

    // The start window, then a board with a mistake marked by CHECK.
    const QString unfinished = home.filePath("unfinished.sku");
    writeGame(unfinished, {{1, 2}, {2, 9}, {3, 4}, {10, 6}, {12, 7}, {19, 1}, {24, 6}});
    QProcess *game = launch(binary, home.path(), {});
    const Window start = waitFor("Sudoku Tessaro", StartWidth);
    save(start.place, "start-window.png");
    xdotool({"windowfocus", "--sync", start.id});
    key("ctrl+o");
    waitFor("Open");
    type(unfinished);
    key("Return");
    Window board = waitFor("Sudoku Tessaro", BoardWidth);
    click(board.at(9120 + 400, 3960 + 90, BoardHeight));
    waitFor("The puzzle is incorrect.");
    key("Return");
    waitFor("Mistakes");
    key("Return");
    click(board.at(8200, 7600, BoardHeight)); // back over the board: the clock runs again
    save(board.place, "board-with-mistake.png");

    // A help page.
    key("ctrl+r");
    const Window rules = waitFor("Sudoku Tessaro - Rules");
    save(rules.place, "help-rules.png");
    xdotool({"windowclose", rules.id});

    // A printed worksheet: with no printer, the sheet is kept as a PDF.
    xdotool({"windowfocus", "--sync", board.id});
    key("ctrl+p");
    const Window options = waitFor("Print Worksheet - Title and Puzzle Number");
    click(options.place.topLeft() + QPoint(twips(2400 + 1800), twips(600 + 180)));
    key("ctrl+a");
    type("Sunday puzzle");
    click(options.place.topLeft() + QPoint(twips(5520 + 420), twips(2520 + 240)));
    waitFor("Print Worksheet", -1, 30);
    key("Return");
    const QStringList sheets = QDir(home.filePath("Documents")).entryList({"*.pdf"}, QDir::Files);
    if (sheets.isEmpty())
        fail("no worksheet was kept");
    QProcess::execute("pdftoppm", {"-png", "-r", "50", "-singlefile", QDir(home.filePath("Documents")).filePath(sheets.first()),
                                   QDir(output).filePath("worksheet")});
    std::printf("%s\n", qPrintable(QDir(output).filePath("worksheet.png")));
    quit(game, board);

    // The completion message: one cell left to fill, then DONE.
    const QString almost = home.filePath("almost.sku");
    QMap<int, int> all;
    for (int k = 0; k < 81; ++k)
        if (k != 1) // row 1, column 2 is left for the player
            all[k] = solutionDigit(k);
    writeGame(almost, all);
    game = launch(binary, home.path(), {almost});
    board = waitFor("Sudoku Tessaro", BoardWidth);
    settle();
    click(board.at(360 + 840 + 300, 360 + 300, BoardHeight));
    type("2");
    click(board.at(9120 + 340, 3240 + 90, BoardHeight));
    const Window done = waitFor("The puzzle has been solved");
    save(board.place.united(done.place), "completion.png");
    key("Return");
    waitFor("Sudoku Tessaro", BoardWidth);
    quit(game, board);
    return 0;
}
