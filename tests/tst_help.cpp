/*
 * Qt Test suite for the help windows. It checks that the menus open a single copy of each window,
 * that clicking labels closes and opens windows in a fixed order, and that the captions, titles
 * and layout are right. It also checks how the bar is merged into the background and how the About
 * box behaves. Helpers in the anonymous namespace map short names to the existing window objects
 * and their ClickLabel controls. Each test opens windows, clicks or calls something, then flushes
 * deferred deletes before checking which named windows are still visible. init installs the fakes,
 * including a Links fake that records every address opened; cleanup closes every window so each
 * test row starts clean.
 */
#include "assets/help_art.h"
#include "engine/game_state.h"
#include "platform/build_settings.h"
#include "support/commands.h"
#include "support/fake_links.h"
#include "support/fakes.h"
#include "support/help_windows.h"
#include "windows/board_window.h"
#include "windows/help_about.h"
#include "windows/help_history.h"
#include "windows/help_rules.h"
#include "windows/help_tutorial.h"
#include "windows/start_window.h"
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The help windows by short names: "rules", "page1".."page4", "history", "about".
namespace {

// The order here fixes the order in which openWindows reports names, and navigation sorts its
// expected list by this same order.
const QStringList allWindows = {"rules", "page1", "page2", "page3", "page4", "history", "about"};

// Returns the window of the named type that platform::existingWindow reports, which may be null
// when none exists. Note that "page1" maps to the type Main.
QWidget *existing(const QString &name)
{
    if (name == "rules") return platform::existingWindow<help_Rules>();
    if (name == "page1") return platform::existingWindow<Main>();
    if (name == "page2") return platform::existingWindow<help_tutorial2>();
    if (name == "page3") return platform::existingWindow<help_rules3>();
    if (name == "page4") return platform::existingWindow<help_rules4>();
    if (name == "history") return platform::existingWindow<History>();
    if (name == "about") return platform::existingWindow<frmAbout>();
    // qFatal ends the run, so a misspelt name in test data fails loudly instead of reading as a
    // closed window.
    qFatal("no help window %s", qPrintable(name));
}

// Windows closed with WA_DeleteOnClose are deleted when the event loop comes round.
void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A window that has been closed but not yet deleted still exists; it is counted only while it
// stays visible.
QStringList openWindows()
{
    QStringList open;
    for (const QString &name : allWindows)
        if (QWidget *w = existing(name); w && w->isVisible())
            open << name;
    return open;
}

// The clickable labels of a help window, by control name.
QHash<QString, ClickLabel *> labelsOf(QWidget *window)
{
    // Keys are control names, with an array index in parentheses where the control is one element
    // of an array. A null or unrecognised window leaves the hash empty, because every qobject_cast
    // fails.
    QHash<QString, ClickLabel *> labels;
    // All six Label2 entries are listed, matching the six rows the navigation data builds for the
    // rules page.
    if (auto *w = qobject_cast<help_Rules *>(window)) {
        for (int i = 0; i < 6; ++i)
            labels[QString("Label2(%1)").arg(i)] = w->Label2[i];
        labels["Label1"] = w->Label1;
    } else if (auto *w = qobject_cast<Main *>(window)) {
        labels = {{"Title(0)", w->Title[0]}, {"Text", w->Text},     {"Label1", w->Label1},
                  {"Text2", w->Text2},       {"Return", w->Return}, {"Forward", w->Forward}};
    } else if (auto *w = qobject_cast<TutorialPage *>(window)) {
        for (int i = 0; i < int(w->Title.size()); ++i)
            labels[QString("Title(%1)").arg(i)] = w->Title[i];
        labels["back"] = w->Back;
        labels["forward"] = w->foward;
        // The single Label2 member of pages 2 and 3 is keyed "Label2(1)", so the test data can use
        // the same name on both pages.
        if (auto *p = qobject_cast<help_tutorial2 *>(window))
            labels.insert({{"Text", p->Text}, {"Label2(1)", p->Label2}, {"Label1", p->Label1},
                           {"Label4", p->Label4}, {"Label5", p->Label5}, {"Label3", p->Label3}});
        if (auto *p = qobject_cast<help_rules3 *>(window))
            labels.insert({{"Text", p->Text}, {"Label2(1)", p->Label2}, {"Label1", p->Label1},
                           {"Label4", p->Label4}, {"Label5", p->Label5}, {"Label3", p->Label3}});
        if (auto *p = qobject_cast<help_rules4 *>(window))
            labels.insert({{"Label6", p->Label6}, {"Label1", p->Label1}, {"Label7", p->Label7},
                           {"Label8", p->Label8}, {"Label9", p->Label9}, {"Label10", p->Label10},
                           {"Label11", p->Label11}});
    } else if (auto *w = qobject_cast<History *>(window)) {
        labels = {{"Label2(0)", w->Label2[0]}, {"Label2(1)", w->Label2[1]}, {"Label1", w->Label1},
                  {"Label3", w->Label3},       {"Label4", w->Label4}};
    } else if (auto *w = qobject_cast<frmAbout *>(window)) {
        labels = {{"Label1(0)", w->Label1_0}, {"Label1(7)", w->Label1_7}, {"Email1", w->Email1},
                  {"website1", w->website1}};
    }
    return labels;
}

// A missing window also ends here, because labelsOf returns an empty hash for null.
ClickLabel *labelOf(const QString &window, const QString &control)
{
    ClickLabel *label = labelsOf(existing(window)).value(control);
    if (!label)
        qFatal("no label %s on %s", qPrintable(control), qPrintable(window));
    return label;
}

// Records the order in which watched windows are asked to close.
class CloseRecorder : public QObject {
public:
    // The short name is stored as a property so that eventFilter can report the window without
    // keeping a map of its own.
    void watch(const QString &name, QWidget *window)
    {
        window->setProperty("helpName", name);
        window->installEventFilter(this);
    }
    // Names in the order their Close events arrived; a window closed twice would appear twice.
    QStringList closed;

protected:
    // Returns false so that every Close event still reaches the window. A close is recorded even
    // if the window's own handler later ignores it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            closed << watched->property("helpName").toString();
        return false;
    }
};

// Matches the exact text, including the & mnemonic, so the start and board menus need their own
// captions.
QAction *menuItem(QMenu *menu, const QString &caption)
{
    for (QAction *a : menu->actions())
        if (a->text() == caption)
            return a;
    qFatal("no menu item %s", qPrintable(caption));
}

} // namespace

class tst_Help : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void helpMenusShowOneCopy_data();
    void helpMenusShowOneCopy();
    void rulesFromTheBoardDisablesTheStartWindow();
    void rulesFromTheStartWindowDisablesNothing();

    void navigation_data();
    void navigation();
    void turningPagesKeepsOneTutorialPage();
    void showingAgainInTheSameEventBuildsAFreshPage();

    void texts_data();
    void texts();
    void reopenedPagesRebuildTheirTexts_data();
    void reopenedPagesRebuildTheirTexts();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void barAndCirclesAreMergedIntoTheBackground();

    void aboutBoxCloses_data();
    void aboutBoxCloses();
    void aboutLinksOpenTheConfiguredAddresses_data();
    void aboutLinksOpenTheConfiguredAddresses();
    void linkThatCannotBeOpenedDoesNothing();
    void aboutShowsTheWholeAddresses();

private:
    // Points at the fake installed in init; tests read its opened list and may clear available.
    fakes::Links *links = nullptr;
};

// Qt Test calls this before every test function and before every data row, so each row gets fresh
// fakes.
void tst_Help::init()
{
    fakes::installAll();
    links = &fakes::Links::install();
}

// Closes every top-level window except menus, then flushes the deletes. The test fails if any
// named help window is still visible.
void tst_Help::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isWindow() && !qobject_cast<QMenu *>(w))
            w->close();
    deleteClosedWindows();
    QVERIFY(openWindows().isEmpty());
}

// The history caption differs in case between the two menus: "Sudoku &history" on the start window
// and "Sudoku &History" on the board.
void tst_Help::helpMenusShowOneCopy_data()
{
    QTest::addColumn<bool>("fromBoard");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("start: Rules") << false << "&Rules" << "rules";
    QTest::newRow("start: Tutorial") << false << "&Tutorial" << "page1";
    QTest::newRow("start: Sudoku history") << false << "Sudoku &history" << "history";
    QTest::newRow("start: About") << false << "&About" << "about";
    QTest::newRow("board: Rules") << true << "&Rules" << "rules";
    QTest::newRow("board: Tutorial") << true << "&Tutorial" << "page1";
    QTest::newRow("board: Sudoku History") << true << "Sudoku &History" << "history";
    QTest::newRow("board: About") << true << "&About" << "about";
}

// Triggers the same item twice. The second trigger must reuse the first object, and exactly one
// top-level widget of that class may exist afterwards.
void tst_Help::helpMenusShowOneCopy()
{
    QFETCH(bool, fromBoard);
    QFETCH(QString, item);
    QFETCH(QString, window);
    QMenu *help = fromBoard ? form2().helpMenu : form1().helpMenu;

    // Only the requested window is visible after the first trigger.
    menuItem(help, item)->trigger();
    QCOMPARE(openWindows(), QStringList{window});
    QWidget *first = existing(window);
    menuItem(help, item)->trigger();
    QCOMPARE(existing(window), first);

    // Counts by meta-object, so a second hidden or closed copy still waiting for deletion would
    // also be counted.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto copies = std::count_if(windows.cbegin(), windows.cend(),
                                      [first](QWidget *w) { return w->metaObject() == first->metaObject(); });
    QCOMPARE(copies, 1);
}

// Opening Rules from the board disables the start window but not the board. Closing rules through
// a heading does not enable the start window again.
void tst_Help::rulesFromTheBoardDisablesTheStartWindow()
{
    Form1 &start = form1();
    Form2 &board = form2();
    Rules_Click(board);
    QVERIFY(!start.isEnabled());
    QVERIFY(board.isEnabled());

    // Label2(5) is one of the six rules labels that close the page, as the navigation rows show.
    QTest::mouseClick(labelOf("rules", "Label2(5)"), Qt::LeftButton);
    deleteClosedWindows();
    QVERIFY(openWindows().isEmpty());
    QVERIFY(!start.isEnabled());
}

// Opening Rules from the start window leaves both forms enabled.
void tst_Help::rulesFromTheStartWindowDisablesNothing()
{
    Form1 &start = form1();
    Form2 &board = form2();
    Rules_Click(start);
    QCOMPARE(openWindows(), QStringList{"rules"});
    QVERIFY(start.isEnabled());
    QVERIFY(board.isEnabled());
}

void tst_Help::navigation_data()
{
    // open lists the windows shown beforehand, in that order, and window/control name the label to
    // click.
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // stillOpen is the set left visible, in any order. closeOrder is the exact sequence of Close
    // events seen on the windows in open.
    QTest::addColumn<QStringList>("stillOpen");
    QTest::addColumn<QStringList>("closeOrder");

    using L = QStringList;
    QTest::newRow("page 1 forward") << L{"page1"} << "page1" << "Forward" << L{"page2"} << L{"page1"};
    QTest::newRow("page 2 back") << L{"page2"} << "page2" << "back" << L{"page1"} << L{"page2"};
    QTest::newRow("page 2 forward") << L{"page2"} << "page2" << "forward" << L{"page3"} << L{"page2"};
    QTest::newRow("page 3 back") << L{"page3"} << "page3" << "back" << L{"page2"} << L{"page3"};
    QTest::newRow("page 3 forward") << L{"page3"} << "page3" << "forward" << L{"page4"} << L{"page3"};
    QTest::newRow("page 4 back") << L{"page4"} << "page4" << "back" << L{"page3"} << L{"page4"};
    // Forward on page 4 wraps to page 1. It closes page4 and then rules, and leaves history and
    // about alone.
    QTest::newRow("page 4 forward goes back to page 1")
        << L{"rules", "page4", "history", "about"} << "page4" << "forward" << L{"page1", "history", "about"}
        << L{"page4", "rules"};
    // Return on page 1 with all seven open closes page2, page3, rules, page4 and page1 in that
    // order, leaving only history and about.
    QTest::newRow("page 1 Return")
        << L{"page1", "page2", "page3", "page4", "rules", "history", "about"} << "page1" << "Return"
        << L{"history", "about"} << L{"page2", "page3", "rules", "page4", "page1"};
    // Rows with an empty closeOrder check that a label which is not a link closes nothing.
    QTest::newRow("page 1 heading does nothing") << L{"page1", "rules"} << "page1" << "Title(0)"
                                                 << L{"rules", "page1"} << L{};
    QTest::newRow("page 2 heading") << L{"page2", "rules", "history"} << "page2" << "Title(0)" << L{"history"}
                                    << L{"page2", "rules"};
    // On pages 2 to 4, Title(1) is the Return label. Title(0) is the heading, and on page 4 so is
    // Title(2).
    QTest::newRow("page 2 Return") << L{"page2", "page1"} << "page2" << "Title(1)" << L{} << L{"page2", "page1"};
    QTest::newRow("page 3 heading") << L{"page3", "about"} << "page3" << "Title(0)" << L{"about"} << L{"page3"};
    QTest::newRow("page 3 Return") << L{"page3", "page1", "rules"} << "page3" << "Title(1)" << L{}
                                   << L{"page3", "rules", "page1"};
    QTest::newRow("page 4 heading") << L{"page4", "page2"} << "page4" << "Title(0)" << L{} << L{"page2", "page4"};
    QTest::newRow("page 4 Return") << L{"page4", "rules", "history"} << "page4" << "Title(1)" << L{"history"}
                                   << L{"rules", "page4"};
    QTest::newRow("page 4 \"The Timer:\"") << L{"page4", "rules", "about"} << "page4" << "Title(2)" << L{"about"}
                                           << L{"rules", "page4"};
    // Each of the six rules labels, Label2(0) to Label2(5), closes only the rules window.
    for (int i = 0; i < 6; ++i)
        QTest::addRow("rules Label2(%d)", i) << L{"rules", "page1", "history"} << "rules"
                                             << QString("Label2(%1)").arg(i) << L{"page1", "history"} << L{"rules"};
    // Both history labels, Label2(0) and Label2(1), close only the history window.
    for (int i = 0; i < 2; ++i)
        QTest::addRow("history Label2(%d)", i) << L{"history", "rules", "page1"} << "history"
                                               << QString("Label2(%1)").arg(i) << L{"rules", "page1"}
                                               << L{"history"};
    QTest::newRow("page 1 text is not a link") << L{"page1"} << "page1" << "Text2" << L{"page1"} << L{};
    QTest::newRow("rules text is not a link") << L{"rules"} << "rules" << "Label1" << L{"rules"} << L{};
}

void tst_Help::navigation()
{
    QFETCH(QStringList, open);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QStringList, stillOpen);
    QFETCH(QStringList, closeOrder);

    // Only windows named in open are watched. A page opened by the click, such as page2 after
    // Forward, is not, so its later closes are not recorded.
    CloseRecorder recorder;
    for (const QString &name : open)
        recorder.watch(name, showHelpWindow(name));
    QTest::mouseClick(labelOf(window, control), Qt::LeftButton);
    // Flushes the deletes so that closed windows drop out before openWindows runs.
    deleteClosedWindows();

    QCOMPARE(recorder.closed, closeOrder);
    // stillOpen is sorted by its position in allWindows because openWindows reports names in that
    // order. For example, {"about","history"} becomes {"history","about"}, since their indices are
    // 6 and 5.
    QStringList expected = stillOpen;
    std::sort(expected.begin(), expected.end(),
              [](const QString &a, const QString &b) { return allWindows.indexOf(a) < allWindows.indexOf(b); });
    QCOMPARE(openWindows(), expected);
}

void tst_Help::turningPagesKeepsOneTutorialPage()
{
    // Opens page 1 through the Tutorial handler; each step then clicks a label on whichever page
    // is current.
    Tutorial_Click();
    const QList<std::pair<QString, QString>> steps = {{"page1", "Forward"}, {"page2", "forward"},
                                                      {"page3", "back"},    {"page2", "back"},
                                                      {"page1", "Forward"}, {"page2", "forward"},
                                                      {"page3", "forward"}, {"page4", "forward"}};
    // reached[i] is the only visible help window after step i. The last step, forward on page 4,
    // wraps to page 1.
    const QStringList reached = {"page2", "page3", "page2", "page1", "page2", "page3", "page4", "page1"};
    for (int i = 0; i < steps.size(); ++i) {
        QTest::mouseClick(labelOf(steps[i].first, steps[i].second), Qt::LeftButton);
        deleteClosedWindows();
        QCOMPARE(openWindows(), QStringList{reached[i]});
    }
}

// A page closed and asked for again before the event loop deletes it comes back
// as a new, visible window rather than the one on its way out.
void tst_Help::showingAgainInTheSameEventBuildsAFreshPage()
{
    // QPointer becomes null once the widget is deleted, which lets the test see that the old page
    // was really destroyed.
    QPointer<QWidget> old = showHelpWindow("page1");
    old->close();
    // Asked for again before any deferred delete has run, so the old object still exists at this
    // point.
    QWidget *again = showHelpWindow("page1");
    QVERIFY(again != old.data());
    QVERIFY(again->isVisible());
    deleteClosedWindows();
    QVERIFY(old.isNull());
    QCOMPARE(openWindows(), QStringList{"page1"});
}

// The expected texts keep "\r" as their line separator, just as the captions store them.
void tst_Help::texts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("rules") << "rules" << "Label1"
                           << "1.  All blank spaces must be filled with a number from one to nine\r\r"
                              "2.  Each row must contain each of the numbers one to nine.\r\r"
                              "3.  Each column must contain each of the numbers one to nine\r\r"
                              "4.  Each region must contain each of the numbers one to nine.";
    QTest::newRow("rules heading") << "rules" << "Label2(0)" << "Sudoku rules:";
    QTest::newRow("rules picture caption") << "rules" << "Label2(4)" << "A solved puzzle:";
    QTest::newRow("page 1 tutorial") << "page1" << "Text2"
                                     << "Click any of the white squares to start entering numbers.\r"
                                        "The orange squares are hints (known as givens), they cannot be changed.\r\r"
                                        "You can use the TAB key to move between adjacent white squares.\r"
                                        "All other letter keys are disabled.";
    QTest::newRow("page 1 new game") << "page1" << "Text" << "To start a new game click New Game.";
    QTest::newRow("page 1 open") << "page1" << "Label1" << "To open an existing game select Open.";
    QTest::newRow("page 2 heading") << "page2" << "Title(0)" << "Tutorial ";
    QTest::newRow("page 2 done") << "page2" << "Text" << "Click done when you have completed the puzzle.";
    QTest::newRow("page 2 hint") << "page2" << "Label2(1)" << "Click hint when you want another \"given\"";
    QTest::newRow("page 2 check") << "page2" << "Label1" << "Click check when you want to see your mistakes.";
    QTest::newRow("page 2 solve") << "page2" << "Label4" << "Click solve to see the solution.";
    QTest::newRow("page 2 new puzzle") << "page2" << "Label5" << "Click new puzzle to create a new puzzle.";
    QTest::newRow("page 2 quit") << "page2" << "Label3" << "Click quit - When you want to quit and save the game.";
    QTest::newRow("page 3 restart") << "page3" << "Text" << "Click Restart to clear the board, and start again.";
    QTest::newRow("page 3 new game") << "page3" << "Label2(1)" << "Click New Game to make a new puzzle";
    QTest::newRow("page 3 open") << "page3" << "Label1" << "Click Open to load a puzzle you saved earlier.";
    QTest::newRow("page 3 save") << "page3" << "Label4" << "Click Save to save your puzzle and current time.";
    QTest::newRow("page 3 print") << "page3" << "Label5"
                                  << "Click Print Worksheet to print your puzzle or its solution. ";
    QTest::newRow("page 3 exit") << "page3" << "Label3" << "Click Exit  to save the game and quit.";
    QTest::newRow("page 4 heading") << "page4" << "Title(2)" << "The Timer:";
    QTest::newRow("page 4 start 1") << "page4" << "Label6"
                                    << "The timer will start as soon as a new puzzle has been created or a ";
    QTest::newRow("page 4 start 2") << "page4" << "Label1" << "saved puzzle has been loaded.";
    QTest::newRow("page 4 pause") << "page4" << "Label7" << "The timer will pause when:";
    QTest::newRow("page 4 menus") << "page4" << "Label8" << "You click File or Help";
    QTest::newRow("page 4 buttons") << "page4" << "Label9" << "You click Done, New puzzle, Check or Solve";
    QTest::newRow("page 4 resume") << "page4" << "Label10"
                                   << "The timer will start again when you click on or move the mouse over the puzzle.";
    QTest::newRow("page 4 old games") << "page4" << "Label11"
                                      << "The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. ";
    QTest::newRow("history paragraph 1")
        << "history" << "Label1"
        << "Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to "
           "visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle "
           "successfully you need to predetermine whether your selected number fits into the puzzle, while "
           "ensuring there is no repetition within rows, columns or regions.";
    QTest::newRow("about version") << "about" << "Label1(0)" << "Sudoku Tessaro Version 1.0";
}

void tst_Help::texts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    showHelpWindow(window);
    ClickLabel *label = labelOf(window, control);
    // caption() holds the text as given, carriage returns included.
    QCOMPARE(label->caption(), text);
    // Carriage returns are shown as line breaks.
    QCOMPARE(label->text(), QString(text).replace('\r', '\n'));
}

// One row per help window, each named by its short name.
void tst_Help::reopenedPagesRebuildTheirTexts_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : allWindows)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_Help::reopenedPagesRebuildTheirTexts()
{
    QFETCH(QString, window);
    // Collects captions into a QMap keyed by control name, so two windows compare equal whatever
    // their hash order.
    const auto captions = [](QWidget *w) {
        QMap<QString, QString> all;
        const auto labels = labelsOf(w);
        for (auto it = labels.cbegin(); it != labels.cend(); ++it)
            all[it.key()] = it.value()->caption();
        return all;
    };
    QPointer<QWidget> first = showHelpWindow(window);
    const auto before = captions(first);
    // A non-empty map proves labelsOf knows this window, so the comparison below is not between
    // two empty maps.
    QVERIFY(!before.isEmpty());
    first->close();
    deleteClosedWindows();
    // The first window must be gone, so that the second is a newly built object rather than the
    // same one reused.
    QVERIFY(first.isNull());

    QWidget *second = showHelpWindow(window);
    QCOMPARE(captions(second), before);
    // For example, "page3" gives "Sudoku Tessaro - Tutorial 3" through window.right(1), while
    // history and about use the plain title.
    QCOMPARE(second->windowTitle(), window == "rules"            ? "Sudoku Tessaro - Rules"
                                    : window.startsWith("page") ? "Sudoku Tessaro - Tutorial " + window.right(1)
                                                                : "Sudoku Tessaro");
}

// Uses the same one-row-per-window data.
void tst_Help::textsFitTheirLabels_data() { reopenedPagesRebuildTheirTexts_data(); }

// Every text stays inside its label, and the history paragraphs, which share the
// page's height, do not run into each other or into the bar.
void tst_Help::textsFitTheirLabels()
{
    QFETCH(QString, window);
    QWidget *w = showHelpWindow(window);
    const auto labels = labelsOf(w);
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        ClickLabel *l = it.value();
        // A wrapped label needs heightForWidth at its current width; an unwrapped one needs its
        // size-hint height. Only unwrapped labels are also checked against the window's right
        // edge.
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        QVERIFY2(needed <= l->height(), qPrintable(it.key()));
        if (!l->wordWrap())
            QVERIFY2(l->x() + l->sizeHint().width() <= w->width(), qPrintable(it.key()));
    }
    // The history paragraphs are checked in order: Label1 ends above Label3, Label3 above Label4,
    // and Label4 above the top of Shape1.
    if (auto *h = qobject_cast<History *>(w)) {
        const auto bottom = [](ClickLabel *l) { return l->y() + l->heightForWidth(l->width()); };
        QVERIFY(bottom(h->Label1) <= h->Label3->y());
        QVERIFY(bottom(h->Label3) <= h->Label4->y());
        QVERIFY(bottom(h->Label4) <= h->Shape1.top());
    }
}

// The bar and circles are OR-ed with the background beneath them, so the digits
// behind the bar show through it.
void tst_Help::barAndCirclesAreMergedIntoTheBackground()
{
    auto &page = show_help<help_tutorial2>();
    const QImage shown = page.grab().toImage();
    // The background rendered at the page's size is the expected underlay for every pixel.
    const QImage background = art::helpBackground(page.size()).toImage();
    const QRgb orange = qRgb(0xFF, 0x80, 0x00);
    // Alpha is masked off. For example, a background pixel 0x000040 ORed with orange 0xFF8000
    // gives 0xFF8040.
    const auto merged = [&](QPoint at) { return (background.pixel(at) | orange) & 0xFFFFFF; };

    // The bar left of its "Return" label, clear of the curved corners.
    const QRect plain(page.Shape1.left() + 8, page.Shape1.top() + 2, page.Title[1]->x() - page.Shape1.left() - 8,
                      page.Shape1.height() - 4);
    // Orange has no blue, so a pixel's blue can only come from the background. Counting such
    // pixels proves the region is not blank, so the OR check really tests merging.
    int digitsBeneath = 0;
    for (int y = plain.top(); y <= plain.bottom(); ++y)
        for (int x = plain.left(); x <= plain.right(); ++x) {
            const QPoint at(x, y);
            QCOMPARE(shown.pixel(at) & 0xFFFFFF, merged(at));
            digitsBeneath += qBlue(background.pixel(at)) > 0;
        }
    QVERIFY(digitsBeneath > 0);
    // Shapes 2 and 3 are checked only at their centres.
    QCOMPARE(shown.pixel(page.Shape2.center()) & 0xFFFFFF, merged(page.Shape2.center()));
    QCOMPARE(shown.pixel(page.Shape3.center()) & 0xFFFFFF, merged(page.Shape3.center()));

    // Beside the shapes the background is untouched.
    const QPoint beside(page.Shape1.left() - 6, page.Shape1.center().y());
    // Compares whole pixels, alpha included, since nothing is drawn here.
    QCOMPARE(shown.pixel(beside), background.pixel(beside));
}

// A key of 0 means the OK button is clicked instead of a key being pressed.
void tst_Help::aboutBoxCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// History is opened first to show that closing About leaves other help windows open and opens no
// link.
void tst_Help::aboutBoxCloses()
{
    QFETCH(int, key);
    showHelpWindow("history");
    About_Click();
    auto *about = platform::existingWindow<frmAbout>();
    QVERIFY(about);
    if (key)
        QTest::keyClick(about, Qt::Key(key));
    else
        QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    deleteClosedWindows();
    QCOMPARE(openWindows(), QStringList{"history"});
    QVERIFY(links->opened.isEmpty());
}

// The addresses come from build-settings macros; the mailto: prefix is joined to the email by
// literal concatenation.
void tst_Help::aboutLinksOpenTheConfiguredAddresses_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    QTest::newRow("website") << "website1" << QStringLiteral(TESSARO_WEBSITE);
    QTest::newRow("Email") << "Email1" << QStringLiteral("mailto:" TESSARO_SUPPORT_EMAIL);
}

void tst_Help::aboutLinksOpenTheConfiguredAddresses()
{
    QFETCH(QString, control);
    QFETCH(QString, address);
    showHelpWindow("about");
    // Clicking opens exactly one address and leaves the About box open.
    QTest::mouseClick(labelOf("about", control), Qt::LeftButton);
    QCOMPARE(links->opened, QStringList{address});
    QCOMPARE(openWindows(), QStringList{"about"});
}

// With available false, website() and Email() each still try one address. Two attempts are
// recorded, no message box is shown, and the About box stays open.
void tst_Help::linkThatCannotBeOpenedDoesNothing()
{
    links->available = false;
    auto &boxes = fakes::MessageBoxes::install();
    auto &about = show_help<frmAbout>();
    about.website();
    about.Email();
    QCOMPARE(links->opened.size(), 2);
    QVERIFY(boxes.asked.isEmpty());
    QCOMPARE(openWindows(), QStringList{"about"});
}

// Both addresses appear in full, underlined, within their labels' widths and inside the About box.
void tst_Help::aboutShowsTheWholeAddresses()
{
    auto &about = show_help<frmAbout>();
    QCOMPARE(about.Email1->caption(), QStringLiteral(TESSARO_SUPPORT_EMAIL));
    QCOMPARE(about.website1->caption(), QStringLiteral(TESSARO_WEBSITE));
    for (ClickLabel *l : {about.Email1, about.website1}) {
        QVERIFY(l->font().underline());
        QVERIFY(l->width() >= l->sizeHint().width());
        QVERIFY(l->x() + l->sizeHint().width() <= about.width());
    }
    // "Email:" stays just before its address.
    QVERIFY(about.Label1_7->x() < about.Email1->x());
    // The "Email:" text must end at or before the point where the address begins.
    QVERIFY(about.Label1_7->x() + about.Label1_7->sizeHint().width() <= about.Email1->x());
}

// QTEST_MAIN provides main. The moc include is needed because a Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(tst_Help)
#include "tst_help.moc"
