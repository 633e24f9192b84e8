// Every window from the keyboard and through a screen reader: what the accessible tree
// says of each window and its controls, the help pages, the about box and the print
// options played with keys only, the clock read on request, and the givens read out.
#include "engine/cell.h"
#include "engine/game_state.h"
#include "support/commands.h"
#include "support/fake_links.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "support/help_windows.h"
#include "windows/accessibility.h"
#include "platform/message_box.h"
#include "windows/board_window.h"
#include "windows/help_about.h"
#include "windows/help_history.h"
#include "windows/help_rules.h"
#include "windows/help_tutorial.h"
#include "windows/intro_window.h"
#include "windows/mark_picker.h"
#include "windows/print_options.h"
#include "windows/progress_window.h"
#include "windows/records_window.h"
#include "windows/start_window.h"
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Each window by a short name, built and shown as the game shows it.
QWidget *openWindow(const QString &name)
{
    if (name == "start") return &form1();
    if (name == "intro") return &form6();
    if (name == "board") return &form2();
    if (name == "progress") return &form5();
    if (name == "print options") {
        PrintWorksheet_Click(form2());
        return existingGet_info();
    }
    if (name == "records") {
        form2().recordsWindow().show(records::Records{});
        return &form2().recordsWindow();
    }
    return showHelpWindow(name);
}

QWidget *activated(QWidget *window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", window->metaObject()->className());
    return window;
}

QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all{root};
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface *child = root->child(i))
            all += tree(child);
    return all;
}

QStringList openHelpPages()
{
    QStringList open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->inherits("HelpPage") || w->inherits("frmAbout")))
            open << w->windowTitle();
    open.sort();
    return open;
}

QWidget *shownHelpPage()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("HelpPage"))
            return w;
    return nullptr;
}

// The key goes where the player's keys go: to the focused widget of the active window.
void press(Qt::Key key)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyWindowIsAFrameOrDialogNamedByItsTitle_data();
    void everyWindowIsAFrameOrDialogNamedByItsTitle();
    void clickAreasAreControls_data();
    void clickAreasAreControls();
    void tutorialFromTheKeyboard();
    void escapeDoesWhatReturnDoes_data();
    void escapeDoesWhatReturnDoes();
    void focusMarkOnlyFromTheKeyboard();
    void aboutLinksFromTheKeyboard_data();
    void aboutLinksFromTheKeyboard();
    void printOptionsFromTheKeyboard_data();
    void printOptionsFromTheKeyboard();
    void clockIsReadOnRequest();
    void givensAreReadOnRequest();
    void hintAndMistakesAreSaid();
    void markPickerIsInTheBoardsTree();
    void recordsStartOnWhatThereIsToRead();
    void aboutLinkWithNoProgramSaysSo();
    void messageBoxFocusesOnlyItsButton();

private:
    fakes::Links *links = nullptr;
};

void tst_Accessibility::init()
{
    fakes::installAll();
    links = &fakes::Links::install();
    fakes::MessageBoxes::install().fallback = platform::Answer::No;
    game::install(model::newGame(grids::known()));
    game::print_puzzle = false;
    game::print_solution = false;
}

void tst_Accessibility::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    delete existingGet_info();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Accessibility::everyWindowIsAFrameOrDialogNamedByItsTitle_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const auto frame = QAccessible::Window;
    QTest::newRow("start window") << "start" << frame << "Sudoku Tessaro";
    QTest::newRow("intro") << "intro" << QAccessible::Dialog << "Sudoku Tessaro";
    QTest::newRow("board") << "board" << frame << "Sudoku Tessaro";
    QTest::newRow("progress") << "progress" << QAccessible::Dialog << "Making Puzzle";
    QTest::newRow("print options") << "print options" << frame << "Print Worksheet - Title and Puzzle Number";
    QTest::newRow("rules") << "rules" << frame << "Sudoku Tessaro - Rules";
    for (int page = 1; page <= 4; ++page)
        QTest::addRow("tutorial %d", page) << QString("page%1").arg(page) << frame
                                           << QString("Sudoku Tessaro - Tutorial %1").arg(page);
    QTest::newRow("history: its own name") << "history" << frame << "Sudoku Tessaro - History";
    QTest::newRow("about") << "about" << QAccessible::Dialog << "Sudoku Tessaro";
    QTest::newRow("records") << "records" << QAccessible::Dialog << "Records";
}

// The window's role and name, and inside it: every picture a screen reader meets has a
// name, every control that takes the focus and every plain panel has one too, nothing
// disabled (a given) is offered for editing, and decorative pictures are not met at all.
void tst_Accessibility::everyWindowIsAFrameOrDialogNamedByItsTitle()
{
    QFETCH(QString, window);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QWidget *w = openWindow(window);
    w->show();
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w);
    QVERIFY(reader);
    QCOMPARE(reader->role(), role);
    QCOMPARE(reader->text(QAccessible::Name), name);

    QList<QObject *> met;
    int pictures = 0;
    for (QAccessibleInterface *node : tree(reader)) {
        met << node->object(); // none for the parts of a table
        const QString what = node->object() ? node->object()->metaObject()->className() : "a table's part";
        if (node->role() == QAccessible::Graphic) {
            ++pictures;
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable("unnamed picture: " + what));
        }
        if (node->state().focusable && !node->state().invisible)
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable("unnamed control: " + what));
        if (node != reader && node->role() == QAccessible::Client)
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable("unnamed filler: " + what));
        if (node->state().disabled)
            QVERIFY2(!node->state().editable, qPrintable("disabled but editable: " + node->text(QAccessible::Name)));
    }
    for (QWidget *child : w->findChildren<QWidget *>())
        if (accessibility::isDecorative(*child))
            QVERIFY2(!met.contains(child), "a decorative picture is met");
    if (window.startsWith("page") || window == "rules" || window == "about")
        QVERIFY(pictures > 0);
}

void tst_Accessibility::clickAreasAreControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("stillOpen"); // after the screen reader's action
    const QStringList none;
    QTest::newRow("rules heading") << "rules" << "Sudoku rules:" << QAccessible::Button << "Sudoku rules:" << none;
    QTest::newRow("rules text is no control") << "rules" << "" << QAccessible::StaticText << "" << QStringList{};
    QTest::newRow("page 1 forward") << "page1" << "forward" << QAccessible::Button << "forward"
                                    << QStringList{"Sudoku Tessaro - Tutorial 2"};
    QTest::newRow("page 1 heading is no control") << "page1" << "Tutorial:" << QAccessible::StaticText
                                                  << "Tutorial:" << QStringList{"Sudoku Tessaro - Tutorial 1"};
    QTest::newRow("page 3 back") << "page3" << "back" << QAccessible::Button << "back"
                                 << QStringList{"Sudoku Tessaro - Tutorial 2"};
    QTest::newRow("page 4 heading: no trailing blank") << "page4" << "Tutorial " << QAccessible::Button << "Tutorial"
                                                       << QStringList{};
    QTest::newRow("history Return") << "history" << "Return" << QAccessible::Button << "Return" << none;
    QTest::newRow("about e-mail") << "about" << "support@" << QAccessible::Link << "support@"
                                  << QStringList{"Sudoku Tessaro"};
}

// Each click area that does something is a button or link with a Press action that
// does what a click does; the other labels are plain text.
void tst_Accessibility::clickAreasAreControls()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QStringList, stillOpen);
    QWidget *w = openWindow(window);
    ClickLabel *label = nullptr;
    for (ClickLabel *l : w->findChildren<ClickLabel *>())
        if (caption.isEmpty() ? l->text().size() > 100 : l->text().startsWith(caption))
            label = l;
    QVERIFY(label);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(reader->role(), role);
    QVERIFY(reader->text(QAccessible::Name).startsWith(name));
    QCOMPARE(reader->text(QAccessible::Name), reader->text(QAccessible::Name).trimmed());
    const QStringList actions = reader->actionInterface()->actionNames();
    const bool acts = role != QAccessible::StaticText;
    QCOMPARE(actions.contains(QAccessibleActionInterface::pressAction()), acts);
    // Texts are in the Tab order too, to be read in turn.
    QCOMPARE(label->focusPolicy(), acts || !label->text().isEmpty() ? Qt::TabFocus : Qt::NoFocus);
    if (!acts)
        return;
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openHelpPages(), stillOpen);
    if (window == "about")
        QCOMPARE(links->opened.size(), 1);
}

// Help > Tutorial with its key, to page 4 and back a page with Tab and Return only,
// and Escape to close: each page opens with the focus on its first text, and Tab goes
// through its texts as well as its click areas.
void tst_Accessibility::tutorialFromTheKeyboard()
{
    Form2 &board = *static_cast<Form2 *>(activated(&form2()));
    QTest::keySequence(&board, QKeySequence("Ctrl+T"));
    const QList<std::pair<QString, QString>> steps = {
        {"forward", "Sudoku Tessaro - Tutorial 2"},
        {"forward", "Sudoku Tessaro - Tutorial 3"},
        {"forward", "Sudoku Tessaro - Tutorial 4"},
        {"back", "Sudoku Tessaro - Tutorial 3"},
    };
    for (const auto &[link, reached] : steps) {
        QWidget *page = activated(shownHelpPage());
        auto *first = qobject_cast<ClickLabel *>(QApplication::focusWidget());
        QVERIFY(first && first->window() == page);
        QVERIFY(!first->acts());
        int texts = 0;
        for (int tabs = 0; tabs < 20; ++tabs) {
            auto *at = qobject_cast<ClickLabel *>(QApplication::focusWidget());
            QVERIFY(at);
            if (at->text() == link)
                break;
            texts += !at->acts();
            press(Qt::Key_Tab);
        }
        QCOMPARE(static_cast<ClickLabel *>(QApplication::focusWidget())->text(), link);
        QVERIFY(texts >= 1);
        press(Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(openHelpPages(), QStringList{reached});
    }
    activated(shownHelpPage());
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openHelpPages(), QStringList{});
}

void tst_Accessibility::escapeDoesWhatReturnDoes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("stillOpen");
    const QStringList historyOnly{"Sudoku Tessaro"};
    QTest::newRow("rules: this page") << "rules" << QStringList{"Sudoku Tessaro - Tutorial 1", "Sudoku Tessaro"};
    QTest::newRow("page 1: every page but History") << "page1" << historyOnly;
    QTest::newRow("page 2: every page but History") << "page2" << historyOnly;
    QTest::newRow("history: this page") << "history"
                                        << QStringList{"Sudoku Tessaro - Rules", "Sudoku Tessaro - Tutorial 1"};
}

void tst_Accessibility::escapeDoesWhatReturnDoes()
{
    QFETCH(QString, window);
    QFETCH(QStringList, stillOpen);
    for (const char *other : {"rules", "page1", "history"})
        if (window != other && !(window == "page2" && QString(other) == "page1"))
            openWindow(other);
    // With a click area focused too: Escape goes on to the page.
    activated(openWindow(window));
    press(Qt::Key_Tab);
    press(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList expected = stillOpen;
    expected.sort();
    QCOMPARE(openHelpPages(), expected);
}

// The dotted outline shows on a click area that the keyboard has reached, in the
// text's colour and nowhere but around the text; a page opened and looked at with the
// mouse shows none.
void tst_Accessibility::focusMarkOnlyFromTheKeyboard()
{
    auto &page = *static_cast<help_Rules *>(activated(openWindow("rules")));
    ClickLabel *heading = page.Label2[0];
    const QImage plain = heading->grab().toImage();
    for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != heading; ++tabs)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), heading);
    const QImage marked = heading->grab().toImage();
    int changed = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                ++changed;
                QCOMPARE(QColor(marked.pixel(x, y)), QColor(Qt::white));
            }
    QVERIFY(changed > 0);

    heading->clearFocus();
    page.setAttribute(Qt::WA_KeyboardFocusChange, false);
    heading->setFocus(Qt::ActiveWindowFocusReason);
    QCOMPARE(heading->grab().toImage(), plain);
}

void tst_Accessibility::aboutLinksFromTheKeyboard_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened");
    QTest::newRow("e-mail, Return") << 1 << int(Qt::Key_Return) << "mailto:";
    QTest::newRow("web page, Space") << 2 << int(Qt::Key_Space) << "http";
}

// OK has the focus; Tab reaches the e-mail address and the web page, and Return or
// Space opens them as a click does, leaving the box open.
void tst_Accessibility::aboutLinksFromTheKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, opened);
    auto &about = *static_cast<frmAbout *>(activated(openWindow("about")));
    QCOMPARE(QApplication::focusWidget(), about.cmdOK);
    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    press(Qt::Key(key));
    QCOMPARE(links->opened.size(), 1);
    QVERIFY(links->opened.first().startsWith(opened));
    QVERIFY(about.isVisible());
}

void tst_Accessibility::printOptionsFromTheKeyboard_data()
{
    QTest::addColumn<QString>("returnFrom"); // the control that has the focus at Return
    QTest::newRow("OK") << "OK";
    QTest::newRow("the solution's answer") << "solution";
    QTest::newRow("the title box") << "title";
}

// The answers are check boxes named by their questions: Tab reaches them, Space
// changes them, and Return prints wherever the focus is.
void tst_Accessibility::printOptionsFromTheKeyboard()
{
    QFETCH(QString, returnFrom);
    Form2 &board = *static_cast<Form2 *>(activated(&form2()));
    BoardCell *playersCell = board.Number[cell::index(6, 4)];
    playersCell->setFocus();
    auto &options = *static_cast<Get_info *>(activated(openWindow("print options")));
    QVERIFY(!QAccessible::queryAccessibleInterface(options.Command1)->text(QAccessible::Description).isEmpty());
    // The board was the active window: the options become it a moment later.
    QTRY_COMPARE(QApplication::activeWindow(), &options);
    const auto nameOf = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    QCOMPARE(nameOf(options.Text1), QString("Worksheet Title:"));
    QCOMPARE(nameOf(options.Text2), QString("Puzzle Number:"));
    QAccessibleInterface *solution = QAccessible::queryAccessibleInterface(options.Label7);
    QCOMPARE(solution->role(), QAccessible::CheckBox);
    QCOMPARE(nameOf(options.Label7), QString("Shall I print its Solution?"));
    QVERIFY(!solution->state().checked);
    QVERIFY(QAccessible::queryAccessibleInterface(options.Label6)->state().checked);

    QCOMPARE(QApplication::focusWidget(), options.Command1);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), options.Label7);
    press(Qt::Key_Space);
    QCOMPARE(options.Label7->text(), QString("Yes"));
    QVERIFY(solution->state().checked);
    if (returnFrom == "OK")
        options.Command1->setFocus(Qt::TabFocusReason);
    else if (returnFrom == "title")
        options.Text1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    QVERIFY(!existingGet_info() || !existingGet_info()->isVisible());
    QVERIFY(game::print_puzzle);
    QVERIFY(game::print_solution);
    QVERIFY(form2().isEnabled());
    // Back to the cell the player was in, not the first open one.
    QCOMPARE(board.focusWidget(), playersCell);
}

// HINT says which cell it filled, and CHECK's marking says which cells it marked, in
// the description of the cell the player is in.
void tst_Accessibility::hintAndMistakesAreSaid()
{
    Form2 &board = *static_cast<Form2 *>(activated(&form2()));
    BoardCell *playersCell = board.Number[cell::index(6, 4)];
    playersCell->setFocus();
    hint_but_Click(board);
    int hinted = -1;
    for (int k = 0; k < 81; ++k)
        if (game::current().cells[k].kind == model::Kind::Hint)
            hinted = k;
    QVERIFY(hinted >= 0);
    QCOMPARE(playersCell->accessibleDescription(), QString("Hint: row %1, column %2: %3")
                                                       .arg(cell::rowOf(hinted))
                                                       .arg(cell::columnOf(hinted))
                                                       .arg(game::current().cells[hinted].digit));

    // Two wrong entries, then CHECK with "Shall I show you where?" answered Yes.
    const auto wrongDigit = [](int k) { return model::solutionDigit(game::current().solution, k) % 9 + 1; };
    QList<int> wrong;
    for (int k = 0; k < 81 && wrong.size() < 2; ++k)
        if (game::current().cells[k].kind == model::Kind::Open && k != cell::index(6, 4))
            wrong << k;
    for (int k : wrong)
        entry_requested(board, k, wrongDigit(k));
    fakes::MessageBoxes::install().answers = {platform::Answer::Ok, platform::Answer::Yes};
    check_but_Click(board);
    const auto place = [&](int k) {
        return QString("row %1, column %2: %3").arg(cell::rowOf(k)).arg(cell::columnOf(k)).arg(wrongDigit(k));
    };
    QCOMPARE(playersCell->accessibleDescription(), "Marked wrong: " + place(wrong[0]) + "; " + place(wrong[1]));
}

// The mark picker is a pop-up: while it is open a screen reader finds its check boxes
// under the board, and once it is closed they are gone from the board's tree.
void tst_Accessibility::markPickerIsInTheBoardsTree()
{
    Form2 &board = *static_cast<Form2 *>(activated(&form2()));
    const auto marksMet = [&] {
        QStringList names;
        for (QAccessibleInterface *node : tree(QAccessible::queryAccessibleInterface(&board)))
            if (node->text(QAccessible::Name).startsWith("mark "))
                names << node->text(QAccessible::Name);
        return names;
    };
    QCOMPARE(marksMet(), QStringList());
    BoardCell *open = board.Number[cell::index(6, 4)];
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(1, 1), open->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(open, &menu);
    QVERIFY(board.picker->isVisible());
    QCOMPARE(marksMet().size(), 9);
    board.picker->hide();
    QCOMPARE(marksMet(), QStringList());
}

// Records start where there is something to read: the last games, or, with none, the
// words that say so, with no empty table to land on.
void tst_Accessibility::recordsStartOnWhatThereIsToRead()
{
    RecordsWindow &records = form2().recordsWindow();
    records.show(records::Records{});
    activated(&records);
    QCOMPARE(QApplication::focusWidget(), records.summary);
    QCOMPARE(QAccessible::queryAccessibleInterface(records.summary)->text(QAccessible::Name),
             QString("No game finished yet."));
    QVERIFY(!records.games->isVisible());

    records::Records one;
    one.finished = 1;
    one.last.append(records::Game{});
    records.show(one);
    QVERIFY(records.games->isVisible());
    QCOMPARE(QApplication::focusWidget(), records.games);
}

// With no program for an address, the link says so instead of doing nothing.
void tst_Accessibility::aboutLinkWithNoProgramSaysSo()
{
    links->available = false;
    auto &about = *static_cast<frmAbout *>(activated(openWindow("about")));
    QCOMPARE(about.website1->accessibleDescription(), QString());
    about.website1->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    QCOMPARE(links->opened.size(), 1);
    QCOMPARE(about.website1->accessibleDescription(), QString("No program on this computer opens this address."));
}

// The clock's label keeps its name and gives its text when asked: "00:00:00" or
// " Paused ".
void tst_Accessibility::clockIsReadOnRequest()
{
    Form2 &board = form2();
    QTRY_COMPARE(board.Timelapse->text(), QString("00:00:00"));
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(board.Timelapse);
    QVERIFY(reader->textInterface());
    const auto read = [&] { return reader->textInterface()->text(0, reader->textInterface()->characterCount()); };
    QCOMPARE(read(), QString("00:00:00"));
    board.pause_clock();
    QCOMPARE(read(), QString(" Paused "));
    QCOMPARE(reader->text(QAccessible::Name), QString("Time"));
}

// F9 in a cell puts the givens of its row, then its column, then its region in the
// cell's description, which goes when the focus moves on. Nothing else is typed.
void tst_Accessibility::givensAreReadOnRequest()
{
    Form2 &board = *static_cast<Form2 *>(activated(&form2()));
    BoardCell *open = board.Number[cell::index(6, 4)];
    open->setFocus();
    const auto given = [](int row, int column) { return QString::number(game::current().solution[row][column]); };
    const QStringList expected = {
        "Row 6 givens: column 5: " + given(6, 5) + ", column 6: " + given(6, 6),
        "Column 4 givens: row 4: " + given(4, 4) + ", row 5: " + given(5, 4),
        "Region givens: row 4, column 4: " + given(4, 4) + "; row 4, column 6: " + given(4, 6) + "; row 5, column 4: "
            + given(5, 4) + "; row 5, column 5: " + given(5, 5) + "; row 6, column 5: " + given(6, 5)
            + "; row 6, column 6: " + given(6, 6),
    };
    for (const QString &group : expected + expected.mid(0, 1)) {
        press(Qt::Key_F9);
        QCOMPARE(open->accessibleDescription(), group);
    }
    QCOMPARE(open->text(), QString());
    press(Qt::Key_Right);
    QVERIFY(!open->hasFocus());
    QCOMPARE(open->accessibleDescription(), QString());
}

// The game's own message box: only its default button is focused, not the panel that
// holds the buttons beside it.
void tst_Accessibility::messageBoxFocusesOnlyItsButton()
{
    platform::Service<platform::MessageBox>::install(nullptr); // the real one
    QStringList focused;
    // Read once the box has the keyboard.
    QTimer reader;
    connect(&reader, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isActiveWindow() || !QApplication::focusWidget())
            return;
        reader.stop();
        for (QAccessibleInterface *node : tree(QAccessible::queryAccessibleInterface(box)))
            if (node->state().focused)
                focused << QString("%1 %2").arg(node->role()).arg(node->text(QAccessible::Name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    reader.start(10);
    const platform::Answer answer =
        platform::Service<platform::MessageBox>::get().ask("Are you sure?", platform::YesNo, "Solve the puzzle.");
    QCOMPARE(answer, platform::Answer::Yes);
    QCOMPARE(focused, QStringList{QString("%1 Yes").arg(QAccessible::Button)});
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
