/*
 * Drives the game under X11 for end-to-end tests by running the xdotool, xwininfo and xprop tools
 * and reading what they print. Positions given in twips become screen pixels through pixels() and
 * the scale set by setScale, which Window::at, window() and cellLook all read. window() finds a
 * visible window by exact caption and width, and startWindow() waits for the start window,
 * clicking the intro once to skip it. WindowManager runs openbox with a private home for the
 * test's life, and boardPicture reads the board's cells from a screenshot into a nine-line letter
 * grid shaped like patternPicture's.
 */
#include "driver.h"
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace e2e {

static double scaleFactor = 1.0;

void setScale(double factor) { scaleFactor = factor; }

// 15 twips make one pixel at scale 1: 615 twips give 41 pixels at scale 1 and qRound(82.0) = 82 at
// scale 2.
int pixels(int twipsValue) { return qRound(twipsValue * scaleFactor / 15.0); }

QString xdotool(const QStringList &arguments)
{
    QProcess run;
    run.start("xdotool", arguments);
    // Waits up to ten seconds; the trimmed output is empty when the tool found nothing, could not
    // start or had not finished by then.
    run.waitForFinished(10000);
    return QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed();
}

QPoint Window::at(int left, int top, int clientHeight) const
{
    // The window's height minus its scaled client height is taken as the menu bar, and top counts
    // from below it: a 560-pixel window with clientHeight 270 at scale 2 (540) puts top 0 twenty
    // pixels down.
    const int menuBar = place.height() - qRound(clientHeight * scaleFactor);
    return place.topLeft() + QPoint(pixels(left), menuBar + pixels(top));
}

std::optional<Window> window(const QString &caption, int width)
{
    // Anchored, so a window whose caption merely contains this one is not taken.
    const QStringList ids =
        xdotool({"search", "--onlyvisible", "--name", "^" + caption + "$"}).split('\n', Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        // xwininfo gives the client area's place on the screen also inside a window
        // manager's frame, where xdotool's own geometry counts the frame twice.
        QProcess xwininfo;
        xwininfo.start("xwininfo", {"-id", id});
        xwininfo.waitForFinished(10000);
        QMap<QString, int> info;
        // Only lines of the form "name: value" are kept; toInt gives 0 for a value that is not a
        // whole number, and a line with a second colon is dropped.
        for (const QString &line : QString::fromLocal8Bit(xwininfo.readAllStandardOutput()).split('\n')) {
            const QStringList pair = line.split(':');
            if (pair.size() == 2)
                info[pair[0].trimmed()] = pair[1].trimmed().toInt();
        }
        const QRect place(info.value("Absolute upper-left X"), info.value("Absolute upper-left Y"), info.value("Width"),
                          info.value("Height"));
        // A negative width accepts any window; otherwise the scaled width must match within one
        // pixel, which tells windows with the same caption apart.
        if (width < 0 || qAbs(place.width() - width * scaleFactor) <= 1.0)
            return Window{id, place};
    }
    return std::nullopt;
}

QMargins frameExtents(const Window &window)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", window.id, "_NET_FRAME_EXTENTS"});
    xprop.waitForFinished(10000);
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString line = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    const QStringList values = line.section('=', 1).split(',', Qt::SkipEmptyParts);
    // Without the property, or with an unexpected answer, the margins are all zero and outerPlace
    // is the client area itself.
    if (values.size() != 4)
        return {};
    // xprop lists left, right, top, bottom, while QMargins takes left, top, right, bottom, hence
    // the order 0, 2, 1, 3.
    return {values[0].trimmed().toInt(), values[2].trimmed().toInt(), values[1].trimmed().toInt(),
            values[3].trimmed().toInt()};
}

QRect outerPlace(const Window &window) { return window.place.marginsAdded(frameExtents(window)); }

QRect screenRect() { return QGuiApplication::primaryScreen()->geometry(); }

std::optional<Window> startWindow()
{
    bool skipped = false;
    // Polls every 50 ms for up to a minute before giving up with no window.
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        if (std::optional<Window> start = window("Sudoku Tessaro", StartWidth))
            return start;
        // The intro is clicked only once; later polls just wait for the start window to appear.
        if (std::optional<Window> intro = window("Sudoku Tessaro", IntroWidth); intro && !skipped) {
            click(intro->place.center());
            skipped = true;
        }
        QTest::qWait(50);
    }
    return std::nullopt;
}

WindowManager::WindowManager()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    env.insert("XDG_CACHE_HOME", home_.filePath("cache"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The private HOME and XDG folders set above keep openbox from reading the user's own
    // configuration.
    process_.start("openbox", {"--sm-disable"});
    process_.waitForStarted(10000);
}

WindowManager::~WindowManager()
{
    // Asks openbox to stop, kills it if it has not ended within five seconds, then waits again so
    // the process is reaped before the object goes.
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished(5000);
}

// The window manager names its check window on the root window, and the check window
// names itself. A manager that ran before on the same display leaves the root's
// property behind, naming a window that is gone: only a check window that still
// names itself shows that this one is managing.
bool WindowManager::managing() const
{
    if (process_.state() != QProcess::Running)
        return false;
    // Returns the id after "window id # " in xprop's answer (12 is that marker's length), or an
    // empty string when the property is missing.
    const auto checkWindow = [](const QStringList &where) {
        QProcess xprop;
        xprop.start("xprop", where + QStringList{"_NET_SUPPORTING_WM_CHECK"});
        xprop.waitForFinished(10000);
        const QString said = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        const qsizetype at = said.indexOf("window id # ");
        return at < 0 ? QString() : said.mid(at + 12).trimmed();
    };
    const QString id = checkWindow({"-root"});
    return !id.isEmpty() && checkWindow({"-id", id}) == id;
}

// Unlike window(), this matches any visible window whose caption contains the name, not only an
// exact one.
bool anyGameWindowShown() { return !xdotool({"search", "--onlyvisible", "--name", "Sudoku Tessaro"}).isEmpty(); }

void click(QPoint onScreen)
{
    // A synchronous move waits for the pointer to move, so it starts from beside the point.
    xdotool({"mousemove", QString::number(onScreen.x() + 1), QString::number(onScreen.y() + 1)});
    xdotool({"mousemove", "--sync", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "1"});
}

// Sends the keys with 60 ms between them.
void key(const QString &keys) { xdotool({"key", "--delay", "60", keys}); }

void type(const QString &text) { xdotool({"type", "--delay", "60", text}); }

// Window 0 is the root window, so the grab covers the whole primary screen.
QImage screenshot() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// A cell's background, read near three of its corners (its digit sits in the middle).
static QChar cellLook(const QImage &screen, QPoint topLeft)
{
    // The points sit 3 pixels inside the cell's edges; the far ones use size - 4 because the
    // cell's last pixel is at size - 1.
    const int size = pixels(615);
    std::optional<QRgb> seen;
    for (QPoint p : {QPoint(3, 3), QPoint(size - 4, 3), QPoint(3, size - 4)}) {
        // The alpha byte is masked off so only the colour is compared.
        const QRgb rgb = screen.pixel(topLeft + p) & 0xFFFFFF;
        if (seen && *seen != rgb)
            return '?';
        seen = rgb;
    }
    // All three points agree here, so the one colour chooses the letter; any colour not listed
    // reads as '?'.
    switch (*seen) {
    case 0xFFC080: return 'G';
    case 0xC00000: return 'M';
    case 0xFFFFFF: return '.';
    default: return '?';
    }
}

QString boardPicture(const Window &board)
{
    const QImage screen = screenshot();
    QString picture;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column)
            picture += cellLook(screen, board.at(360 + 840 * (column - 1), 360 + 840 * (row - 1), BoardHeight));
        picture += '\n';
    }
    return picture;
}

QString patternPicture()
{
    // For each row, the columns that should hold a given cell; every other cell of that row is
    // '.'.
    static const QList<QList<int>> givenColumns = {
        {1, 5, 9}, {2, 5, 8}, {3, 5, 7}, {4, 6}, {1, 2, 3, 4, 5, 7, 8, 9}, {5, 6}, {3, 5, 7}, {2, 5, 8}, {1, 5, 9},
    };
    QString picture;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column)
            picture += givenColumns[row - 1].contains(column) ? 'G' : '.';
        picture += '\n';
    }
    return picture;
}

} // namespace e2e
