// With no translation loaded, every window and message shows the game's own English,
// byte for byte: doubled and trailing blanks and carriage returns included.
#include "engine/game_state.h"
#include "platform/translations.h"
#include "savedgame/records.h"
#include "windows/board_window.h"
#include "windows/help_about.h"
#include "windows/help_history.h"
#include "windows/help_page.h"
#include "windows/help_rules.h"
#include "windows/help_tutorial.h"
#include "windows/picture_button.h"
#include "windows/print_options.h"
#include "windows/progress_window.h"
#include "windows/start_window.h"
#include "support/commands.h"
#include "support/fakes.h"
#include "support/worked_board.h"
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using platform::Answer;

namespace {

// The score of the game added last to the player's records.
int lastScore()
{
    // Reads the records back through records::load from records::path(), not from memory, so the
    // score is the one the command actually stored. It returns -1 when no game has been recorded,
    // and a %1 prompt filled with -1 cannot match a real score line.
    const records::Records r = records::load(records::path(), QDateTime::currentDateTime()).records;
    return r.last.isEmpty() ? -1 : r.last.last().score;
}

// A lone carriage return. The golden texts break lines with CR alone, not CR LF, so any newline
// conversion in a window shows up as a mismatch.
const QString CR(QChar(13));

// Form2's command buttons are compared by this name rather than by a text() call, because that is
// where their wording is reported.
QString accessibleName(QWidget *widget)
{
    // A widget without an accessibility interface yields an empty string, which then fails the
    // comparison instead of crashing.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The texts `window` shows, by control name, each with the window shown.
QHash<QString, QString> textsOf(const QString &window)
{
    // Each branch returns every control it knows for that window at once; the caller picks one by
    // key. An unknown window name falls through to the empty hash at the end, so windowTexts
    // reports the control as missing.
    if (window == "Form1") {
        Form1 &w = form1();
        w.show();
        QHash<QString, QString> texts{{"caption", w.windowTitle()},
                                      {"fileMenu", w.fileMenu->title()},
                                      {"helpMenu", w.helpMenu->title()}};
        // std::pair is deduced from the first element, so every entry in the braced list must be a
        // name and an action of that same pair type; the key is the plain name, without the
        // window.
        for (auto [name, action] : {std::pair{"NewGame", w.NewGame}, {"Open", w.Open}, {"Exit", w.Exit},
                                    {"Rules", w.Rules}, {"Tutorial", w.Tutorial}, {"History", w.History},
                                    {"About", w.About}})
            texts.insert(name, action->text());
        return texts;
    }
    if (window == "Form2") {
        Form2 &w = form2();
        w.show();
        QHash<QString, QString> texts{{"caption", w.windowTitle()},
                                      {"fileMenu", w.fileMenu->title()},
                                      {"helpMenu", w.helpMenu->title()}};
        for (auto [name, action] : {std::pair{"Restart", w.Restart}, {"NewGame", w.NewGame}, {"Open", w.Open},
                                    {"Save", w.Save}, {"PrintWorksheet", w.PrintWorksheet}, {"Exit", w.Exit},
                                    {"Rules", w.Rules}, {"Tutorial", w.Tutorial}, {"History", w.History},
                                    {"About", w.About}})
            texts.insert(name, action->text());
        // The six board buttons go through accessibleName, unlike the menu actions above, which
        // are read with text().
        for (auto [name, button] : {std::pair{"Done_but", w.Done_but}, {"hint_but", w.hint_but},
                                    {"check_but", w.check_but}, {"solve_but", w.solve_but},
                                    {"newpuzzle_but", w.newpuzzle_but}, {"quit_but", w.quit_but}})
            texts.insert(name, accessibleName(button));
        // Timelapse is read only after pause_clock, so the expected text is the paused one with
        // its blank on each side, not a running time.
        w.pause_clock();
        texts.insert("Timelapse", w.Timelapse->text());
        return texts;
    }
    if (window == "Form5") {
        // The board is put on screen before the progress window is centred and read, so the
        // progress window is measured while the board is showing.
        form2().show();
        Form5 &w = form5();
        w.showCentred();
        QHash<QString, QString> texts{{"caption", w.windowTitle()}, {"status_bar", w.status_bar->text()}};
        // The progress caption has no member of its own here, so it is taken as any child label
        // other than the status line. If there were several such labels, insert would keep the
        // last one findChildren returns.
        for (QLabel *label : w.findChildren<QLabel *>())
            if (label != w.status_bar)
                texts.insert("Progress caption", label->text());
        return texts;
    }
    if (window == "Get_info") {
        Get_info &w = get_info();
        w.show();
        // These texts are read before any of the clicks below, because Text2_Click, filling Text2
        // and clicking Label6 and Label7 all change what the labels show.
        QHash<QString, QString> texts{{"caption", w.windowTitle()},
                                      {"Text1", w.Text1->text()},
                                      {"Text2", w.Text2->text()},
                                      {"Command1", w.Command1->text()},
                                      {"Label6 tool tip", w.Label6->toolTip()},
                                      {"Label7 tool tip", w.Label7->toolTip()}};
        for (auto [name, label] : {std::pair{"status_bar", w.status_bar}, {"Label1(1)", w.Label1[1]},
                                   {"Label3", w.Label3}, {"Label2", w.Label2}, {"Label8", w.Label8},
                                   {"Label4", w.Label4}, {"Label6", w.Label6}, {"Label5", w.Label5},
                                   {"Label7", w.Label7}})
            texts.insert(name, label->text());
        w.Text2_Click();
        // Fills the number box with exactly print_options::numberLength sevens. Label3 is read
        // afterwards to get the message shown when the box is full.
        w.Text2->setText(QString(print_options::numberLength, '7'));
        texts.insert("Label3 (full number box)", w.Label3->text());
        // One click on each yes/no label flips it once, so Label6 goes from Yes to No and Label7
        // from No to Yes, as the "(clicked)" rows expect.
        w.Label6->click();
        w.Label7->click();
        texts.insert("Label6 (clicked)", w.Label6->text());
        texts.insert("Label7 (clicked)", w.Label7->text());
        return texts;
    }
    if (window == "help_Rules") {
        help_Rules &w = show_help<help_Rules>();
        QHash<QString, QString> texts{{"caption", w.windowTitle()}, {"Label1", w.Label1->caption()}};
        // Keys are numbered from zero to match the "Label2(n)" rows, so Label2(5) needs at least
        // six entries.
        for (int i = 0; i < int(w.Label2.size()); ++i)
            texts.insert(QString("Label2(%1)").arg(i), w.Label2[i]->caption());
        return texts;
    }
    if (window == "Main") {
        Main &w = show_help<Main>();
        return {{"caption", w.windowTitle()},  {"Title(0)", w.Title[0]->caption()},
                {"Text", w.Text->caption()},   {"Label1", w.Label1->caption()},
                {"Text2", w.Text2->caption()}, {"Return", w.Return->caption()},
                {"Forward", w.Forward->caption()}};
    }
    // help_tutorial2 and help_rules3 share the TutorialLinesPage layout, so both are read through
    // one set of keys.
    if (window == "help_tutorial2" || window == "help_rules3") {
        // The static_cast gives both arms of the conditional the same type, TutorialLinesPage&, so
        // that the reference can bind to either page.
        TutorialLinesPage &w = window == "help_tutorial2" ? static_cast<TutorialLinesPage &>(show_help<help_tutorial2>())
                                                          : show_help<help_rules3>();
        return {{"caption", w.windowTitle()},        {"Title(0)", w.Title[0]->caption()},
                {"Title(1)", w.Title[1]->caption()}, {"Back", w.Back->caption()},
                {"foward", w.foward->caption()},     {"Text", w.Text->caption()},
                {"Label2(1)", w.Label2->caption()},  {"Label1", w.Label1->caption()},
                {"Label4", w.Label4->caption()},     {"Label5", w.Label5->caption()},
                {"Label3", w.Label3->caption()}};
    }
    if (window == "help_rules4") {
        help_rules4 &w = show_help<help_rules4>();
        return {{"caption", w.windowTitle()},          {"Title(0)", w.Title[0]->caption()},
                {"Title(1)", w.Title[1]->caption()},   {"Title(2)", w.Title[2]->caption()},
                {"Label6", w.Label6->caption()},       {"Label1", w.Label1->caption()},
                {"Label7", w.Label7->caption()},       {"Label8", w.Label8->caption()},
                {"Label9", w.Label9->caption()},       {"Label10", w.Label10->caption()},
                {"Label11", w.Label11->caption()}};
    }
    if (window == "History") {
        History &w = show_help<History>();
        return {{"caption", w.windowTitle()},
                {"Label2(0)", w.Label2[0]->caption()},
                {"Label1", w.Label1->caption()},
                {"Label2(1)", w.Label2[1]->caption()}};
    }
    if (window == "frmAbout") {
        frmAbout &w = show_help<frmAbout>();
        return {{"caption", w.windowTitle()},
                {"Label1(0)", w.Label1_0->caption()},
                {"Label1(7)", w.Label1_7->caption()},
                {"cmdOK", w.cmdOK->text()}};
    }
    // Unknown window names end here with no texts.
    return {};
}

} // namespace

class tst_GoldenEnglish : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowTexts_data();
    void windowTexts();
    void messageTexts_data();
    void messageTexts();

private:
    // The fake message boxes are installed fresh in init. They record each box asked, with its
    // prompt, title and style, and answer from their fallback.
    fakes::MessageBoxes *boxes = nullptr;
};

void tst_GoldenEnglish::init()
{
    // The message-box fake is installed after installAll, so the boxes pointer refers to the
    // recorder used in this test. Each test starts from a game built on the worked grid.
    fakes::installAll();
    boxes = &fakes::MessageBoxes::install();
    game::install(model::newGame(worked::grid(worked::rows)));
    // A precondition for every row: the expected strings are only the game's own English when no
    // translation is loaded.
    QVERIFY(!platform::translated());
}

void tst_GoldenEnglish::cleanup()
{
    // Closing every window and flushing deferred deletes ends one row's windows before the next
    // row starts.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Form2 and Form1 are deleted outright so the next row builds fresh ones. Without this, a
    // yes/no label clicked in one row, or a board entered in another, would carry over. A null
    // pointer from existingForm2 or existingForm1 makes the delete do nothing.
    delete existingForm2();
    delete existingForm1();
}

void tst_GoldenEnglish::windowTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    // Each row is named "window control", so a failing row names both the window and the control.
    const auto row = [](const char *window, const char *control, const QString &expected) {
        QTest::addRow("%s %s", window, control) << window << control << expected;
    };

    row("Form1", "caption", "Sudoku Tessaro");
    row("Form1", "fileMenu", "&File");
    row("Form1", "NewGame", "&New Game");
    // Form1's Open keeps a trailing blank that Form2's Open at the next group does not. Each is
    // compared exactly as the window shows it.
    row("Form1", "Open", "&Open ");
    row("Form1", "Exit", "E&xit");
    row("Form1", "helpMenu", "Help");
    row("Form1", "Rules", "&Rules");
    row("Form1", "Tutorial", "&Tutorial");
    row("Form1", "History", "Sudoku &history");
    row("Form1", "About", "&About");

    row("Form2", "caption", "Sudoku Tessaro");
    row("Form2", "fileMenu", "&File");
    row("Form2", "Restart", "Restart");
    row("Form2", "NewGame", "&New Game");
    row("Form2", "Open", "&Open");
    row("Form2", "Save", "&Save");
    row("Form2", "PrintWorksheet", "Print Worksheet");
    row("Form2", "Exit", "E&xit");
    // Form2's Help menu carries an accelerator mark where Form1's does not. Form2's History item
    // also capitalises History, while Form1's writes history.
    row("Form2", "helpMenu", "&Help");
    row("Form2", "Rules", "&Rules");
    row("Form2", "Tutorial", "&Tutorial");
    row("Form2", "History", "Sudoku &History");
    row("Form2", "About", "&About");
    row("Form2", "Done_but", "DONE");
    row("Form2", "hint_but", "HINT");
    row("Form2", "check_but", "CHECK");
    row("Form2", "solve_but", "SOLVE");
    row("Form2", "newpuzzle_but", "NEW PUZZLE");
    row("Form2", "quit_but", "QUIT");
    row("Form2", "Timelapse", " Paused ");

    row("Form5", "caption", "Making Puzzle");
    row("Form5", "status_bar", "This could take from a while.");
    row("Form5", "Progress caption", "Progress:");

    row("Get_info", "caption", "Print Worksheet - Title and Puzzle Number");
    row("Get_info", "status_bar", "Worksheet Title:");
    row("Get_info", "Text1", "Enter the title to be printed");
    row("Get_info", "Label1(1)", "Puzzle Number:");
    row("Get_info", "Text2", "Enter puzzle number to be printed");
    row("Get_info", "Label3", "You can leave either box blank.");
    // Read only after the number box has been filled to numberLength characters.
    row("Get_info", "Label3 (full number box)", "Sorry there is only a small space.");
    row("Get_info", "Label2", "Click OK once you have finished. ");
    row("Get_info", "Command1", "OK");
    row("Get_info", "Label8", "Click to change from Yes to No or back again.");
    row("Get_info", "Label4", "Shall I print the Puzzle?");
    row("Get_info", "Label6", "Yes");
    row("Get_info", "Label6 (clicked)", "No");
    row("Get_info", "Label6 tool tip", "Click to change from yes to no or back again");
    row("Get_info", "Label5", "Shall I print its Solution?");
    row("Get_info", "Label7", "No");
    row("Get_info", "Label7 (clicked)", "Yes");
    row("Get_info", "Label7 tool tip", "Click to change from yes to no or back again");

    row("help_Rules", "caption", "Sudoku Tessaro - Rules");
    row("help_Rules", "Label2(0)", "Sudoku rules:");
    row("help_Rules", "Label1",
        "1.  All blank spaces must be filled with a number from one to nine" + CR + CR
            + "2.  Each row must contain each of the numbers one to nine." + CR + CR
            + "3.  Each column must contain each of the numbers one to nine" + CR + CR
            + "4.  Each region must contain each of the numbers one to nine.");
    row("help_Rules", "Label2(1)", "region");
    row("help_Rules", "Label2(2)", "column");
    row("help_Rules", "Label2(3)", "row");
    row("help_Rules", "Label2(4)", "A solved puzzle:");
    row("help_Rules", "Label2(5)", "Return");

    row("Main", "caption", "Sudoku Tessaro - Tutorial 1");
    row("Main", "Title(0)", "Tutorial:");
    row("Main", "Text", "To start a new game click New Game.");
    row("Main", "Label1", "To open an existing game select Open.");
    row("Main", "Text2",
        "Click any of the white squares to start entering numbers." + CR
            + "The orange squares are hints (known as givens), they cannot be changed." + CR + CR
            + "You can use the TAB key to move between adjacent white squares." + CR
            + "All other letter keys are disabled.");
    row("Main", "Return", "Return");
    row("Main", "Forward", "forward");

    // help_tutorial2, help_rules3 and help_rules4 share the titles "Tutorial " (trailing blank)
    // and "Return". Only the first two have Back and foward links, and those keys keep their
    // spelling.
    for (const char *page : {"help_tutorial2", "help_rules3", "help_rules4"}) {
        row(page, "Title(0)", "Tutorial ");
        row(page, "Title(1)", "Return");
    }
    for (const char *page : {"help_tutorial2", "help_rules3"}) {
        row(page, "Back", "back");
        row(page, "foward", "forward");
    }
    row("help_tutorial2", "caption", "Sudoku Tessaro - Tutorial 2");
    row("help_tutorial2", "Text", "Click done when you have completed the puzzle.");
    row("help_tutorial2", "Label2(1)", "Click hint when you want another \"given\"");
    row("help_tutorial2", "Label1", "Click check when you want to see your mistakes.");
    row("help_tutorial2", "Label4", "Click solve to see the solution.");
    row("help_tutorial2", "Label5", "Click new puzzle to create a new puzzle.");
    row("help_tutorial2", "Label3", "Click quit - When you want to quit and save the game.");

    row("help_rules3", "caption", "Sudoku Tessaro - Tutorial 3");
    row("help_rules3", "Text", "Click Restart to clear the board, and start again.");
    row("help_rules3", "Label2(1)", "Click New Game to make a new puzzle");
    row("help_rules3", "Label1", "Click Open to load a puzzle you saved earlier.");
    row("help_rules3", "Label4", "Click Save to save your puzzle and current time.");
    row("help_rules3", "Label5", "Click Print Worksheet to print your puzzle or its solution. ");
    row("help_rules3", "Label3", "Click Exit  to save the game and quit.");

    row("help_rules4", "caption", "Sudoku Tessaro - Tutorial 4");
    row("help_rules4", "Title(2)", "The Timer:");
    row("help_rules4", "Label6", "The timer will start as soon as a new puzzle has been created or a ");
    row("help_rules4", "Label1", "saved puzzle has been loaded.");
    row("help_rules4", "Label7", "The timer will pause when:");
    row("help_rules4", "Label8", "You click File or Help");
    row("help_rules4", "Label9", "You click Done, New puzzle, Check or Solve");
    row("help_rules4", "Label10", "The timer will start again when you click on or move the mouse over the puzzle.");
    row("help_rules4", "Label11", "The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. ");

    row("History", "caption", "Sudoku Tessaro");
    row("History", "Label2(0)", "History");
    row("History", "Label1",
        "Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to visually "
        "scan rows, columns and regions, ensuring that there is no repetition.  To solve the puzzle successfully "
        "you need to predetermine whether your selected number fits into the puzzle, while ensuring there is no "
        "repetition within rows, columns or regions.");
    row("History", "Label2(1)", "Return");

    row("frmAbout", "caption", "Sudoku Tessaro");
    row("frmAbout", "Label1(0)", "Sudoku Tessaro Version 1.0");
    row("frmAbout", "Label1(7)", "Email:");
    row("frmAbout", "cmdOK", "OK");
}

void tst_GoldenEnglish::windowTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    const QHash<QString, QString> shown = textsOf(window);
    QVERIFY2(shown.contains(control), qPrintable(window + " has no " + control));
    QCOMPARE(shown.value(control), expected);
}

// The message boxes as the commands ask them: the n-th box of a command run on a
// board in a given state, with the answers the player gives until then.
void tst_GoldenEnglish::messageTexts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("blanks");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<platform::Style>("style");
    // The style column is typed platform::Style, and QTest checks each streamed value's type
    // against its column. The values are therefore held as that type before they are streamed.
    const platform::Style okCancel = platform::OkCancel, yesNo = platform::YesNo;

    // The wrong and blanks columns say how many wrong entries and blanks worked::enter leaves on
    // the board. The box column is the zero-based index of the box to check among those the
    // command asked.
    QTest::newRow("Exit from the start window") << "start Exit" << 0 << 0 << 0
        << "Thank you for using Sudoku Tessaro" << "Goodbye" << okCancel;
    QTest::newRow("QUIT") << "QUIT" << 0 << 51 << 0 << "Are you sure?" << "Quit" << yesNo;
    // The doubled blank in "There are  4 blanks" is part of the golden text and is compared byte
    // for byte.
    QTest::newRow("CHECK, 4 blanks") << "CHECK" << 0 << 4 << 0 << "There are  4 blanks"
                                     << "The puzzle is incomplete" << okCancel;
    // A single wrong entry gets the wording "a mistake", while two or more get the count, as the 2
    // and 3 wrong rows show.
    QTest::newRow("CHECK, 1 wrong") << "CHECK" << 1 << 0 << 0 << "You have made a mistake."
                                    << "The puzzle is incorrect." << okCancel;
    QTest::newRow("CHECK, 3 wrong") << "CHECK" << 3 << 11 << 0 << "You have made 3 mistakes."
                                    << "The puzzle is incorrect." << okCancel;
    // Box 1 is reached only because box 0 was answered, with the fallback answer set in
    // messageTexts.
    QTest::newRow("CHECK, 3 wrong: the offer") << "CHECK" << 3 << 11 << 1 << "Shall I show you where?"
                                               << "Mistakes" << yesNo;
    QTest::newRow("SOLVE") << "SOLVE" << 0 << 51 << 0 << "Are you sure?" << "Solve the puzzle." << yesNo;
    // DONE's incomplete title ends with a blank that CHECK's does not.
    QTest::newRow("DONE, 6 blanks") << "DONE" << 0 << 6 << 0 << "There are  6 blanks"
                                    << "The puzzle is incomplete. " << okCancel;
    QTest::newRow("DONE, 2 wrong") << "DONE" << 2 << 0 << 0 << "You have made 2 mistakes."
                                   << "The puzzle is incorrect." << okCancel;
    QTest::newRow("DONE, 1 wrong: solve") << "DONE" << 1 << 0 << 1 << "Shall I solve it?" << "Puzzle solution"
                                          << yesNo;
    QTest::newRow("DONE, 1 wrong: new puzzle") << "DONE" << 1 << 0 << 2 << "New Puzzle?" << "New Puzzle" << yesNo;
    // The score is only known after DONE has run, so the prompt carries %1 and messageTexts fills
    // it in from lastScore.
    QTest::newRow("DONE, solved") << "DONE" << 0 << 0 << 0
        << "You are a certifiable genius. You scored: %1 out of 100." + CR + "Would you like to play again?"
        << "The puzzle has been solved" << yesNo;
    QTest::newRow("DONE, solved: quit") << "DONE" << 0 << 0 << 1 << "Would you like to quit?" << "Quit" << yesNo;
    // HINT is pressed before DONE on a board with no wrong entries and no blanks, and DONE then
    // gives the hint wording instead of the genius message.
    QTest::newRow("DONE, solved with HINT hidden") << "HINT, DONE" << 0 << 0 << 0
        << "Puzzle was solved using hints. Play again?" << "The puzzle has been solved" << yesNo;
}

void tst_GoldenEnglish::messageTexts()
{
    QFETCH(QString, command);
    QFETCH(int, wrong);
    QFETCH(int, blanks);
    QFETCH(int, box);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(platform::Style, style);
    boxes->fallback = Answer::No;

    // The Exit case runs on the start window alone. Every other command runs on a board prepared
    // with the row's wrong entries and blanks.
    if (command == "start Exit") {
        Exit_Click(form1());
    } else {
        Form2 &board = form2();
        worked::enter(board, wrong, blanks);
        if (command == "QUIT")
            quit_command();
        else if (command == "CHECK")
            check_but_Click(board);
        else if (command == "SOLVE")
            solve_but_Click(board);
        else {
            if (command == "HINT, DONE")
                hint_but_Click(board);
            Done_but_Click(board);
        }
    }

    // Guards the index below; if the command asked fewer boxes than expected, the failure reports
    // how many it did ask.
    QVERIFY2(box < boxes->asked.size(), qPrintable(QString("only %1 boxes").arg(boxes->asked.size())));
    const fakes::MessageBoxes::Asked &asked = boxes->asked[box];
    // Only a prompt containing %1 is filled with the last recorded score. Every other prompt is
    // compared as written.
    QCOMPARE(asked.prompt, prompt.contains("%1") ? prompt.arg(lastScore()) : prompt);
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.style, style);
}

QTEST_MAIN(tst_GoldenEnglish)
#include "tst_golden_english.moc"
