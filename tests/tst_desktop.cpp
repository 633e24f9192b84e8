// How the game's windows behave on the desktop: message boxes as wide as their titles
// and prompts need at every scale, and centred, disabled windows that look as they
// did, text that keeps clear of pictures and edges and is centred where it should be,
// the progress window above its owner and deaf to input, and a text cursor that rests
// when the player does.
#include "engine/cell.h"
#include "engine/game_state.h"
#include "platform/cursor_blink.h"
#include "platform/message_box.h"
#include "windows/board_window.h"
#include "windows/help_about.h"
#include "windows/help_history.h"
#include "windows/help_page.h"
#include "windows/help_rules.h"
#include "windows/help_tutorial.h"
#include "windows/intro_window.h"
#include "windows/picture_button.h"
#include "windows/print_options.h"
#include "windows/progress_window.h"
#include "windows/start_window.h"
#include "support/commands.h"
#include "support/fakes.h"
#include "support/game_windows.h"
#include "support/grids.h"
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlatformSurfaceEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <random>

class tst_Desktop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageBoxFitsTitleAndPrompt_data();
    void messageBoxFitsTitleAndPrompt();
    void aboutBoxTextKeepsClear();
    void introLinesCentredOverTheClip_data();
    void introLinesCentredOverTheClip();
    void disabledWindowLooksTheSame_data();
    void disabledWindowLooksTheSame();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
    void inputWhileMakingIsDropped_data();
    void inputWhileMakingIsDropped();
    void cursorRestsWhenThePlayerDoes_data();
    void cursorRestsWhenThePlayerDoes();
};

void tst_Desktop::init()
{
    fakes::installAll();
    game::install(model::newGame(grids::known()));
}

void tst_Desktop::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Desktop::messageBoxFitsTitleAndPrompt_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<platform::Style>("style");
    QTest::addColumn<QString>("title");
    QTest::newRow("incomplete") << "You have 3 blanks." << platform::OkCancel << "The puzzle is incomplete";
    QTest::newRow("incorrect") << "You have 1 mistake." << platform::OkCancel << "The puzzle is incorrect.";
    QTest::newRow("solve") << "Are you sure?" << platform::YesNo << "Solve the puzzle.";
    QTest::newRow("solution") << "Shall I solve it?" << platform::YesNo << "Puzzle solution";
    QTest::newRow("solved") << "Score: 80" << platform::YesNo << "The puzzle has been solved";
    QTest::newRow("short title") << "Are you sure?" << platform::YesNo << "Quit";
    QTest::newRow("long prompt") << "The game in /home/player/Documents/a game with a rather long name.sku could not be opened."
                                 << platform::OkCancel << "Game not opened";
}

// Where each window was when its platform window was made, and when it was shown.
class WindowPlaces : public QObject {
public:
    WindowPlaces() { qApp->installEventFilter(this); }
    QHash<const QWindow *, QRect> made, shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (window && event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            made[window] = window->geometry();
        if (window && event->type() == QEvent::Show)
            shown[window] = window->geometry();
        return false;
    }
};

// The real box, opened and answered with Escape; it is measured while it is up.
// The window manager draws the title bar in the desktop's pixels, which the game's own
// scale (here the device pixel ratio) leaves as they are: the box is wide enough for
// the title there, and no wider than the prompt needs or than half as wide again as
// the title needs. Run by CTest again at 125 % and 200 %. The box lies in the middle
// of the screen (give or take a frame), and already lay there at its size when its
// window was made, as some window managers place a window by that alone.
void tst_Desktop::messageBoxFitsTitleAndPrompt()
{
    QFETCH(QString, prompt);
    QFETCH(platform::Style, style);
    QFETCH(QString, title);
    const bool yesNo = style == platform::YesNo;

    // The same box without any allowance for its title: as wide as the prompt needs.
    QMessageBox plain(QMessageBox::Information, title, prompt, QMessageBox::NoButton);
    plain.setTextFormat(Qt::PlainText);
    plain.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    plain.addButton(yesNo ? QMessageBox::No : QMessageBox::Cancel);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    const int promptWidth = plain.width();
    plain.close();

    platform::Service<platform::MessageBox>::install(nullptr);
    const WindowPlaces places;
    int width = 0;
    qreal scale = 0;
    QString shownTitle;
    QRect shownAt, madeAt, place, area;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        width = box->width();
        scale = box->devicePixelRatio();
        shownTitle = box->windowTitle();
        madeAt = places.made.value(box->windowHandle());
        shownAt = places.shown.value(box->windowHandle());
        place = box->geometry();
        area = box->screen()->availableGeometry();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const platform::Answer answer = platform::ask(prompt, style, title);
    QCOMPARE(answer, yesNo ? platform::Answer::No : platform::Answer::Cancel);
    QCOMPARE(shownTitle, title);
    // To a pixel: the offscreen platform rounds a window's place at 125 %.
    QCOMPARE(madeAt.size(), shownAt.size());
    QVERIFY2((madeAt.topLeft() - shownAt.topLeft()).manhattanLength() <= 1,
             qPrintable(QString("made at (%1, %2), shown at (%3, %4)")
                            .arg(madeAt.x()).arg(madeAt.y()).arg(shownAt.x()).arg(shownAt.y())));
    const QPoint off = place.center() - area.center();
    QVERIFY2(qAbs(off.x()) <= 4 && qAbs(off.y()) <= 24,
             qPrintable(QString("%1 x %2 at (%3, %4)").arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y())));

    // The title in the bold title font, beside a window icon and three title buttons
    // each as wide as a title bar is high, in the desktop's pixels: at least as wide as
    // the text is high, at most with some padding around it.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int titleLeast = metrics.horizontalAdvance(title) + 4 * metrics.height();
    const int titleMost = metrics.horizontalAdvance(title) + 4 * (metrics.height() + 10);
    const QString measures = QString("%1 px at %2 x for \"%3\" (the prompt needs %4 px)")
                                 .arg(width).arg(scale).arg(title).arg(promptWidth);
    QVERIFY2(width * scale >= titleLeast, qPrintable(measures));
    QVERIFY2(width <= promptWidth || width * scale <= 1.5 * titleMost, qPrintable(measures));
}

// The first and the last row of `image` showing light between the columns `left` and
// `right` (device pixels), or an empty range.
static std::pair<int, int> litRows(const QImage &image, int left, int right)
{
    int first = image.height(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = qMax(left, 0); x <= qMin(right, image.width() - 1); ++x)
            if (qGray(image.pixel(x, y)) > 8) {
                first = qMin(first, y);
                last = y;
                break;
            }
    return {first, last};
}

// The rightmost column of `image` showing light between the rows `top` and `bottom`.
static int lastLitColumn(const QImage &image, int top, int bottom)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = top; y <= bottom; ++y)
            if (qGray(image.pixel(x, y)) > 8)
                return x;
    return -1;
}

// As the box shows it, in device pixels (CTest runs this at 125 % and 200 % too): dark
// rows part the version line from the lowest light of the logo (its glow) above it,
// and the e-mail address ends no further right than the OK button, the box's right
// margin.
void tst_Desktop::aboutBoxTextKeepsClear()
{
    frmAbout &about = show_help<frmAbout>();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage image = about.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const auto device = [scale](int logical) { return int(logical * scale); };

    // The logo and the version line, each drawn by itself, over the columns they share.
    QLabel *version = about.Label1_0;
    const int textWidth = version->fontMetrics().horizontalAdvance(version->text());
    const int left = qMax(version->x(), about.picIcon->x());
    const int right = qMin(version->x() + textWidth, about.picIcon->geometry().right());
    QVERIFY(left < right);
    const int logoBottom = device(about.picIcon->y())
                           + litRows(about.picIcon->grab().toImage(), device(left - about.picIcon->x()),
                                     device(right - about.picIcon->x())).second;
    const int textTop = device(version->y())
                        + litRows(version->grab().toImage(), device(left - version->x()), device(right - version->x())).first;
    QVERIFY2(textTop - logoBottom - 1 >= 2, qPrintable(QString("the logo's light ends at row %1, the version line starts at %2")
                                                           .arg(logoBottom).arg(textTop)));

    const QRect email = about.Email1->geometry();
    const int addressEnd = lastLitColumn(image, device(email.top()), device(email.bottom() + 1) - 1);
    const int okEnd = device(about.cmdOK->geometry().right() + 1) - 1;
    QVERIFY2(addressEnd <= okEnd, qPrintable(QString("the address ends at %1, the OK button at %2 of %3")
                                                 .arg(addressEnd).arg(okEnd).arg(image.width())));
}

void tst_Desktop::introLinesCentredOverTheClip_data()
{
    QTest::addColumn<bool>("title");
    QTest::newRow("title line") << true;
    QTest::newRow("credit line") << false;
}

// The title and credit lines, as the intro shows them (in device pixels), are centred
// over the clip, which lies in the middle of the window.
void tst_Desktop::introLinesCentredOverTheClip()
{
    QFETCH(bool, title);
    Form6 &intro = form6();
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    const QImage image = intro.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QLabel *line = title ? intro.titleLine : intro.creditLine;
    const QRect place = line->geometry();

    int left = image.width(), right = -1;
    for (int y = int(place.top() * scale); y < int((place.bottom() + 1) * scale); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 60) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY(right >= left);
    const double middle = image.width() / 2.0;
    const double centre = (left + right + 1) / 2.0;
    QVERIFY2(qAbs(centre - middle) <= 2 * scale,
             qPrintable(QString("text from %1 to %2, centred at %3, of a window %4 wide")
                            .arg(left).arg(right).arg(centre).arg(image.width())));
}

void tst_Desktop::disabledWindowLooksTheSame_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("start window") << "Form1";
    QTest::newRow("board window") << "Form2";
}

// Disabling a window stops its input and nothing else: every pixel stays as it was.
void tst_Desktop::disabledWindowLooksTheSame()
{
    QFETCH(QString, window);
    QWidget *w = window == "Form1" ? static_cast<QWidget *>(&form1()) : &form2();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->setFocus();
    const QImage enabled = w->grab().toImage();
    w->setEnabled(false);
    const QImage disabled = w->grab().toImage();
    QVERIFY(!w->isEnabled());
    QCOMPARE(disabled.size(), enabled.size());
    int differing = 0;
    for (int y = 0; y < enabled.height(); ++y)
        for (int x = 0; x < enabled.width(); ++x)
            differing += enabled.pixel(x, y) != disabled.pixel(x, y);
    if (differing)
        disabled.save(QDir::temp().filePath(window + "-disabled.png"));
    QCOMPARE(differing, 0);
}

void tst_Desktop::windowsFitTheScreen_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Form1", "Form2", "Form5", "Get_info", "help_Rules", "Main", "help_tutorial2", "help_rules3",
                             "help_rules4", "History", "frmAbout"})
        QTest::newRow(name) << name;
}


// Run on the test screen, and by CTest again on 1024 x 768 and on 1366 x 768 at 125 %:
// each window, with room for a title bar and borders unless it is frameless, lies
// within the screen's available area, and each of its controls lies within the
// window or within scroll bars that reach it.
void tst_Desktop::windowsFitTheScreen()
{
    QFETCH(QString, window);
    QWidget *w = openWindow(window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect area = w->screen()->availableGeometry();
    const QMargins frame = (w->windowFlags() & Qt::FramelessWindowHint) ? QMargins() : QMargins(3, 26, 3, 3);
    const QRect outer(w->pos(), w->size().grownBy(frame));
    QVERIFY2(area.contains(outer), qPrintable(QString("%1 x %2 at (%3, %4) on %5 x %6")
                                                  .arg(outer.width()).arg(outer.height())
                                                  .arg(outer.x()).arg(outer.y())
                                                  .arg(area.width()).arg(area.height())));
    for (QWidget *control : w->findChildren<QWidget *>()) {
        if (!control->isVisible() || control->isWindow())
            continue;
        const QRect place(control->mapTo(w, QPoint(0, 0)), control->size());
        bool scrolled = false;
        for (QWidget *p = control->parentWidget(); p && p != w; p = p->parentWidget())
            scrolled = scrolled || qobject_cast<QScrollArea *>(p);
        // Some label boxes of the layout reach past the window's edge; their text lies inside.
        QVERIFY2(scrolled || (w->rect().contains(place.topLeft()) && w->rect().contains(place.center())),
                 qPrintable(control->objectName() + " " + control->metaObject()->className() + " "
                            + (qobject_cast<QLabel *>(control) ? qobject_cast<QLabel *>(control)->text() : "")));
    }
}

void tst_Desktop::inputWhileMakingIsDropped_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("typed and clicked while making") << "making";
    QTest::newRow("typed and clicked while the new board is laid") << "laying";
    QTest::newRow("typed and clicked afterwards") << "afterwards";
}

// A 7 typed into cell (1,2) and a click on HINT, queued while NEW PUZZLE makes the
// next puzzle or lays it on the board, never reach the new board; the same input
// after making does.
void tst_Desktop::inputWhileMakingIsDropped()
{
    QFETCH(QString, when);
    Form2 &board = form2();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    BoardCell *typedInto = board.Number[cell::index(1, 2)];
    bool queued = false;
    const auto typeAndClick = [&] {
        queued = true;
        QCoreApplication::postEvent(typedInto, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
        const QPointF centre = QRectF(board.hint_but->rect()).center();
        const QPointF global = board.hint_but->mapToGlobal(centre);
        QCoreApplication::postEvent(board.hint_but, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                                   Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(board.hint_but, new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    fakes::Random &random = fakes::Random::install();
    QWindow *ownerWhileMaking = nullptr;
    random.script = [&](int, long) {
        if (when == "making" && !queued) {
            typeAndClick();
            ownerWhileMaking = form5().windowHandle()->transientParent();
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(random.engine);
    };
    // The givens are laid once the progress window has gone.
    const QMetaObject::Connection laying = connect(board.Number[0], &QLineEdit::textChanged, [&] {
        if (when == "laying" && !queued && !form5().isVisible())
            typeAndClick();
    });
    newpuzzle_but_Click(board);
    disconnect(laying);
    if (when == "afterwards")
        typeAndClick();
    QVERIFY(queued);
    QCoreApplication::processEvents();

    const bool dropped = when != "afterwards";
    QCOMPARE(typedInto->text(), dropped ? QString() : QString("7"));
    QCOMPARE(game::current().hint_count, dropped ? 0 : 1);
    if (when == "making")
        QCOMPARE(ownerWhileMaking, board.windowHandle()); // kept above the board
}

void tst_Desktop::cursorRestsWhenThePlayerDoes_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("woken by a key") << true;
    QTest::newRow("woken by a click") << false;
}

// The idle timer runs out after ten seconds without a key or a click; it is run out
// here by hand, as its timeout would.
void tst_Desktop::cursorRestsWhenThePlayerDoes()
{
    QFETCH(bool, byKey);
    platform::CursorBlink &blink = platform::CursorBlink::install();
    Form2 &board = form2();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    BoardCell *open = board.Number[cell::index(1, 2)];
    QTest::mouseClick(open, Qt::LeftButton);
    const int flashTime = QApplication::cursorFlashTime();
    QVERIFY(flashTime > 0);
    QVERIFY(blink.blinking());
    QVERIFY(blink.idleTimer().isActive());
    QCOMPARE(blink.idleTimer().interval(), 10000);

    blink.stopBlinking();
    QVERIFY(!blink.blinking());
    QCOMPARE(QApplication::cursorFlashTime(), 0);
    QVERIFY(!blink.idleTimer().isActive());

    if (byKey)
        QTest::keyClick(open, Qt::Key_4);
    else
        QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(blink.blinking());
    QCOMPARE(QApplication::cursorFlashTime(), flashTime);
    QVERIFY(blink.idleTimer().isActive());
}

QTEST_MAIN(tst_Desktop)
#include "tst_desktop.moc"
