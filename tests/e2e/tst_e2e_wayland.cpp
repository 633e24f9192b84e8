// The game in a Wayland session: a weston compositor of the test's own (headless, with
// XWayland, its own runtime folder and socket). The game runs through XWayland, so the
// compositor's screenshots show the intro's clip playing in the middle of the screen
// and then the start window, centred, exactly as the game draws it; the compositor's
// own account of its windows shows the intro and a message box in the middle too.
#include "assets/artwork.h"
#include "driver.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace e2e;

class tst_E2eWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void introAndStartWindowUnderWeston();
    void windowCentredUnderWeston_data();
    void windowCentredUnderWeston();
    void cleanup();
    void cleanupTestCase();

private:
    void startGame(const QStringList &arguments);
    QImage westonScreenshot();
    std::optional<QRect> shownWindow(const QString &title, QSize size);
    QString xwaylandDisplay();

    QTemporaryDir runtime;
    QProcess weston;
    QProcess game;
    QProcessEnvironment session;
};

static constexpr QSize Output(1280, 1024);
static const QString Socket = "tessaro-e2e";

void tst_E2eWayland::initTestCase()
{
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    session = QProcessEnvironment::systemEnvironment();
    session.insert("XDG_RUNTIME_DIR", runtime.path());
    weston.setProcessEnvironment(session);
    weston.setWorkingDirectory(runtime.path());
    weston.start("weston", {"--backend=headless-backend.so", "--use-pixman", "--xwayland", "--socket=" + Socket,
                            QString("--width=%1").arg(Output.width()), QString("--height=%1").arg(Output.height()),
                            "--idle-time=0", "--debug", "--log=" + runtime.filePath("weston.log")});
    QVERIFY2(weston.waitForStarted(10000), qPrintable(weston.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(!xwaylandDisplay().isEmpty(), 20000);
}

static void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

void tst_E2eWayland::cleanup() { stop(game); }

void tst_E2eWayland::cleanupTestCase()
{
    stop(game);
    stop(weston);
}

// The game as a Wayland session starts it: both displays at hand, no platform chosen.
void tst_E2eWayland::startGame(const QStringList &arguments)
{
    QProcessEnvironment env = session;
    env.remove("QT_QPA_PLATFORM"); // the game chooses for itself
    env.insert("WAYLAND_DISPLAY", Socket);
    env.insert("DISPLAY", xwaylandDisplay());
    env.insert("XDG_SESSION_TYPE", "wayland");
    env.insert("HOME", runtime.path());
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(TESSARO_BINARY, arguments);
    QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
}

// The X display weston's XWayland listens on, from weston's log.
QString tst_E2eWayland::xwaylandDisplay()
{
    QFile log(runtime.filePath("weston.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const auto match = QRegularExpression("xserver listening on display (:\\d+)").match(QString::fromLocal8Bit(log.readAll()));
    return match.hasMatch() ? match.captured(1) : QString();
}

// What the compositor shows, through its screenshot client (enabled by --debug).
QImage tst_E2eWayland::westonScreenshot()
{
    const QDir folder(runtime.path());
    for (const QString &old : folder.entryList({"wayland-screenshot-*.png"}))
        QFile::remove(folder.filePath(old));
    QProcess shooter;
    QProcessEnvironment env = session;
    env.insert("WAYLAND_DISPLAY", Socket);
    shooter.setProcessEnvironment(env);
    shooter.setWorkingDirectory(runtime.path());
    shooter.start("weston-screenshooter", {});
    shooter.waitForFinished(10000);
    const QStringList shots = folder.entryList({"wayland-screenshot-*.png"});
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

// Where the compositor shows a window, from its scene graph (enabled by --debug): the
// first with `title` in its description, or of `size` when no title is given. Its
// place is its opaque area, the client area within a thin border.
std::optional<QRect> tst_E2eWayland::shownWindow(const QString &title, QSize size)
{
    QProcess debug;
    QProcessEnvironment env = session;
    env.insert("WAYLAND_DISPLAY", Socket);
    debug.setProcessEnvironment(env);
    debug.start("weston-debug", {"scene-graph"});
    debug.waitForFinished(10000);
    static const QRegularExpression view(R"(View \d+ \(([^\n]*)\):\n\s*position: [^\n]*\n)"
                                         R"(\s*\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])");
    for (const QRegularExpressionMatch &match : view.globalMatch(QString::fromLocal8Bit(debug.readAllStandardOutput()))) {
        const QRect place(QPoint(match.captured(2).toInt(), match.captured(3).toInt()),
                          QPoint(match.captured(4).toInt() - 1, match.captured(5).toInt() - 1));
        const bool bySize = qAbs(place.width() - size.width()) <= 2 && qAbs(place.height() - size.height()) <= 2;
        if (title.isEmpty() ? bySize : match.captured(1).contains("'" + title + "'"))
            return place;
    }
    return std::nullopt;
}

// Pixels of `image` inside `area` brighter than black.
static double litShare(const QImage &image, QRect area)
{
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            lit += qGray(image.pixel(x, y)) > 40;
    return double(lit) / (area.width() * area.height());
}

// The share of `expected`'s pixels that differ clearly from `image` at `at`.
static double differingShare(const QImage &image, QPoint at, const QImage &expected)
{
    if (!image.rect().contains(QRect(at, expected.size())))
        return 1.0;
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = image.pixel(at + QPoint(x, y)), b = expected.pixel(x, y);
            differing += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 24;
        }
    return double(differing) / (expected.width() * expected.height());
}

void tst_E2eWayland::introAndStartWindowUnderWeston()
{
    const QString display = xwaylandDisplay();
    startGame({});
    if (QTest::currentTestFailed())
        return;

    // The intro window in the middle of the screen, without a title bar: its black
    // top edge, and its clip playing in the video area.
    const QSize intro(twips(4755), twips(4965));
    const QPoint introAt((Output.width() - intro.width()) / 2, (Output.height() - intro.height()) / 2);
    const QRect topEdge(introAt + QPoint(8, 2), QSize(intro.width() - 16, 8));
    const QRect video = QRect(introAt + QPoint(twips(120), twips(720)), QSize(twips(4545), twips(3555)))
                            .marginsRemoved(QMargins(40, 40, 40, 40));
    const auto clipPlaying = [&] {
        const QImage shot = westonScreenshot();
        return !shot.isNull() && litShare(shot, topEdge) < 0.01 && litShare(shot, video) > 0.05;
    };
    QTRY_VERIFY_WITH_TIMEOUT(clipPlaying(), 20000);

    // The start window, an X window on XWayland's display, centred, with its scene
    // below the menu bar drawn as the game draws it.
    qputenv("DISPLAY", display.toLocal8Bit()); // the driver's xdotool looks there
    std::optional<Window> start;
    QTRY_VERIFY_WITH_TIMEOUT((start = window("Sudoku Tessaro", StartWidth)).has_value(), 30000);
    const QSize scene(twips(7785), twips(5400));
    const int menuBar = start->place.height() - scene.height();
    const QPoint startAt((Output.width() - scene.width()) / 2, (Output.height() - start->place.height()) / 2);
    const QImage expected =
        art::startScene(scene, units::twipsRect(3000, 2160, 2775, 1095), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    const auto bestMatch = [&] {
        const QImage screen = westonScreenshot();
        double best = 1.0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                best = qMin(best, differingShare(screen, startAt + QPoint(dx, menuBar + dy), expected));
        return best;
    };
    QTRY_VERIFY_WITH_TIMEOUT(bestMatch() < 0.02, 20000);
}

void tst_E2eWayland::windowCentredUnderWeston_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("intro") << QStringList() << QString() << QSize(twips(4755), twips(4965));
    QTest::newRow("message box") << QStringList{runtime.filePath("damaged.sku")} << "Game not opened" << QSize();
}

// XWayland's window manager is weston's, which places a window where it was made and
// takes no move from its program: the intro, a frameless window of its own, and the
// box that says a game on the command line could not be opened (shown over the start
// window after the clip) lie in the middle of the screen all the same, the box's title
// bar above it allowed for.
void tst_E2eWayland::windowCentredUnderWeston()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFile damaged(runtime.filePath("damaged.sku"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a game\r\n");
    damaged.close();
    startGame(arguments);
    if (QTest::currentTestFailed())
        return;

    std::optional<QRect> place;
    QTRY_VERIFY_WITH_TIMEOUT((place = shownWindow(title, size)).has_value(), 60000);
    const QPoint off = place->center() - QRect(QPoint(0, 0), Output).center();
    QVERIFY2(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 24,
             qPrintable(QString("%1 x %2 at (%3, %4)").arg(place->width()).arg(place->height()).arg(place->x()).arg(place->y())));
}

QTEST_MAIN(tst_E2eWayland)
#include "tst_e2e_wayland.moc"
