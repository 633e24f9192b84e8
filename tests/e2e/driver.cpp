#include "driver.h"
#include <QGuiApplication>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

namespace e2e {

QString xdotool(const QStringList &arguments)
{
    QProcess run;
    run.start("xdotool", arguments);
    run.waitForFinished(10000);
    return QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed();
}

QPoint Window::at(int left, int top, int clientHeight) const
{
    const int menuBar = place.height() - clientHeight;
    return place.topLeft() + QPoint(twips(left), menuBar + twips(top));
}

std::optional<Window> window(const QString &caption, int width)
{
    const QStringList ids =
        xdotool({"search", "--onlyvisible", "--name", "^" + caption + "$"}).split('\n', Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        QMap<QString, int> shell;
        for (const QString &line : xdotool({"getwindowgeometry", "--shell", id}).split('\n')) {
            const QStringList pair = line.split('=');
            if (pair.size() == 2)
                shell[pair[0]] = pair[1].toInt();
        }
        if (width < 0 || shell.value("WIDTH") == width)
            return Window{id, QRect(shell.value("X"), shell.value("Y"), shell.value("WIDTH"), shell.value("HEIGHT"))};
    }
    return std::nullopt;
}

bool anyGameWindowShown() { return !xdotool({"search", "--onlyvisible", "--name", "Sudoku Tessaro"}).isEmpty(); }

void click(QPoint onScreen)
{
    xdotool({"mousemove", "--sync", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "1"});
}

void key(const QString &keys) { xdotool({"key", "--delay", "60", keys}); }

void type(const QString &text) { xdotool({"type", "--delay", "60", text}); }

QImage screenshot() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// A cell's background, read near three of its corners (its digit sits in the middle).
static QChar cellLook(const QImage &screen, QPoint topLeft)
{
    const int size = twips(615);
    std::optional<QRgb> seen;
    for (QPoint p : {QPoint(3, 3), QPoint(size - 4, 3), QPoint(3, size - 4)}) {
        const QRgb rgb = screen.pixel(topLeft + p) & 0xFFFFFF;
        if (seen && *seen != rgb)
            return '?';
        seen = rgb;
    }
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
