// Starts the real game on an X display, clicks Start in its start window and checks,
// from a screenshot, that the board shows exactly the 30 givens of the pattern.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QtTest>
#include <optional>

namespace {

constexpr int twips(int t) { return (t + 7) / 15; }

// Client widths tell the game's windows apart: they share the caption "Sudoku Tessaro".
constexpr int StartWidth = twips(7785);
constexpr int BoardWidth = twips(11880);
constexpr int BoardHeight = twips(8250);
constexpr int StartHeight = twips(5400);

const QList<QList<int>> givenColumns = {
    {1, 5, 9}, {2, 5, 8}, {3, 5, 7}, {4, 6}, {1, 2, 3, 4, 5, 7, 8, 9}, {5, 6}, {3, 5, 7}, {2, 5, 8}, {1, 5, 9},
};

QString xdotool(const QStringList &arguments)
{
    QProcess run;
    run.start("xdotool", arguments);
    run.waitForFinished(10000);
    return QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed();
}

struct GameWindow {
    QString id;
    QRect place; // on the screen, menu bar included
};

// The shown window of the game with the given width.
std::optional<GameWindow> gameWindow(int width)
{
    const QStringList ids =
        xdotool({"search", "--onlyvisible", "--name", "^Sudoku Tessaro$"}).split('\n', Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        QMap<QString, int> shell;
        for (const QString &line : xdotool({"getwindowgeometry", "--shell", id}).split('\n')) {
            const QStringList pair = line.split('=');
            if (pair.size() == 2)
                shell[pair[0]] = pair[1].toInt();
        }
        if (shell.value("WIDTH") == width)
            return GameWindow{id, QRect(shell.value("X"), shell.value("Y"), shell.value("WIDTH"), shell.value("HEIGHT"))};
    }
    return std::nullopt;
}

enum class Look { Given, White, Other };

// The background of a cell, read near three of its corners (its digit sits in the middle).
Look cellLook(const QImage &screen, QPoint topLeft)
{
    const int size = twips(615);
    std::optional<QRgb> seen;
    for (QPoint p : {QPoint(3, 3), QPoint(size - 4, 3), QPoint(3, size - 4)}) {
        const QRgb rgb = screen.pixel(topLeft + p) & 0xFFFFFF;
        if (seen && *seen != rgb)
            return Look::Other;
        seen = rgb;
    }
    if (*seen == (qRgb(255, 192, 128) & 0xFFFFFF))
        return Look::Given;
    if (*seen == 0xFFFFFF)
        return Look::White;
    return Look::Other;
}

// How the screen shows the board's cells: "G" for a given-coloured cell, "." for a
// white one, "?" for anything else, row by row.
QString boardPicture(QRect board)
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const int menuBar = board.height() - BoardHeight;
    QString picture;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const QPoint topLeft(board.x() + twips(360 + 840 * (column - 1)),
                                 board.y() + menuBar + twips(360 + 840 * (row - 1)));
            const Look look = cellLook(screen, topLeft);
            picture += look == Look::Given ? 'G' : look == Look::White ? '.' : '?';
        }
        picture += '\n';
    }
    return picture;
}

QString patternPicture()
{
    QString picture;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column)
            picture += givenColumns[row - 1].contains(column) ? 'G' : '.';
        picture += '\n';
    }
    return picture;
}

} // namespace

class tst_E2eStart : public QObject {
    Q_OBJECT

private slots:
    void startShowsTheGivens();
    void cleanup();

private:
    QProcess game;
};

void tst_E2eStart::cleanup()
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(5000);
    }
}

void tst_E2eStart::startShowsTheGivens()
{
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(TESSARO_BINARY, {});
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));

    // The intro may play its clip first.
    std::optional<GameWindow> start;
    QTRY_VERIFY_WITH_TIMEOUT((start = gameWindow(StartWidth)).has_value(), 60000);
    const int startMenuBar = start->place.height() - StartHeight;
    QVERIFY(startMenuBar >= 0);

    // The middle of the "Start" lettering, below the menu bar.
    const QPoint click = start->place.topLeft() + QPoint(twips(3000 + 2775 / 2), startMenuBar + twips(2160 + 1095 / 2));
    xdotool({"mousemove", "--sync", QString::number(click.x()), QString::number(click.y()), "click", "1"});

    std::optional<GameWindow> board;
    QTRY_VERIFY_WITH_TIMEOUT((board = gameWindow(BoardWidth)).has_value(), 30000);
    QVERIFY(!gameWindow(StartWidth));
    QTRY_COMPARE_WITH_TIMEOUT(boardPicture(board->place), patternPicture(), 10000);

    // Quit: File > Exit by its shortcut, and Yes (the default button) to "Are you sure?".
    xdotool({"windowfocus", "--sync", board->id});
    xdotool({"key", "ctrl+x"});
    QTRY_VERIFY_WITH_TIMEOUT(!xdotool({"search", "--onlyvisible", "--name", "^Quit$"}).isEmpty(), 10000);
    xdotool({"key", "Return"});
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

QTEST_MAIN(tst_E2eStart)
#include "tst_e2e_start.moc"
