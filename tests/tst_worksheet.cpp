// The print options dialog and the worksheet pages, printed on a printer double that
// keeps each sheet as an image at 96 dots per inch (15 twips to the pixel).
#include "engine/game_state.h"
#include "platform/translations.h"
#include "platform/units.h"
#include "support/commands.h"
#include "support/fake_printer.h"
#include "support/fakes.h"
#include "support/grids.h"
#include "windows/board_window.h"
#include "windows/cell_colours.h"
#include "windows/print_options.h"
#include "windows/start_window.h"
#include "windows/worksheet_layout.h"
#include "windows/worksheet_page.h"
#include <QPushButton>
#include <QtTest>

namespace {

// The two texts the status label Label3 switches between in numberBoxLimit: the first while the
// number box holds up to 14 characters, the second from the 15th on.
const QString blankStatus = "You can leave either box blank.";
const QString smallSpace = "Sorry there is only a small space.";

// Splits cell index k (0 to 80, row by row) into its row and column, looks up the known game's
// solution there and gives it as the cell's digit text.
QString solutionDigit(int k) { return cell::digit(game::current().solution[cell::rowOf(k)][cell::columnOf(k)]); }

// What a sheet said when it came out of the printer.
struct PageTexts {
    QString name;
    QString title;
    QString date;
    QString number;
    QStringList cells;
    QImage image;
};

// The board window's cell texts in the order of form2().Number, empty for blank cells; this is
// what a puzzle sheet is expected to show.
QStringList boardTexts()
{
    QStringList texts;
    for (const BoardCell *c : form2().Number)
        texts.append(c->text());
    return texts;
}

// The solved grid in the same cell order as boardTexts, which a solution sheet is expected to
// show.
QStringList solutionTexts()
{
    QStringList texts;
    for (int k = 0; k < 81; ++k)
        texts.append(solutionDigit(k));
    return texts;
}

// Pixels darker than mid-grey inside a box given in twips.
int darkPixels(const QImage &image, const QRect &box)
{
    // Twips divide by 15 to give pixels, and the loops stop before right()/15 and bottom()/15. For
    // example, cellInside(0) is the cell (240, 2160, 1215, 1095) shrunk by 120, so left 360, top
    // 2280, right 1334 and bottom 3134, which covers pixels x 24 to 88 and y 152 to 208, both ends
    // exclusive.
    int dark = 0;
    for (int y = box.top() / 15; y < box.bottom() / 15; ++y)
        for (int x = box.left() / 15; x < box.right() / 15; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// The inside of cell k, clear of its border.
QRect cellInside(int k) { return page_layout::cell(k).adjusted(120, 120, -120, -120); }

} // namespace

// Drives the print dialog (Get_info) and the printable page through the board window's print
// command, with a fake clock and a fake printer installed again for every test.
class tst_worksheet : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printCommand_data();
    void printCommand();
    void dialogLayout_data();
    void dialogLayout();
    void dialogHasOnlyOk();
    void dialogAnswers_data();
    void dialogAnswers();
    void numberBoxLimit();
    void reopenedDialogStartsAfresh();
    void okWithNothingToPrint();

    void dateLines_data();
    void dateLines();
    void pageLayout();
    void pages_data();
    void pages();
    void solutionPageKeepsLastNumberLine();
    void puzzlePageAfterSolve();
    void puzzlePagePrintsTextsOnly();
    // Last: the translation stays installed for the rest of the run.
    void dateLinesInATranslation();

private:
    // Runs the print command the way the board's menu does, and returns the dialog it left open.
    Get_info &openDialog();

    // Both point into fakes that init installs again for each test; tests set clock->now and
    // clock->wallClock, and read printer->sheets and printer->worksheets.
    fakes::Clock *clock = nullptr;
    fakes::Printer *printer = nullptr;
    // Filled only by the onPrint callback set in init, one entry per sheet, in printing order.
    QList<PageTexts> printed;
};

void tst_worksheet::init()
{
    fakes::installAll();
    clock = &fakes::Clock::install();
    printer = &fakes::Printer::install();
    // Starts each test with no sheets from an earlier test.
    printed.clear();
    // Each sheet is read as it comes out; the wall clock then moves on a second, so
    // that a page reading the time anew shows it.
    printer->onPrint = [this](const fakes::Printer::Printed &sheet) {
        // Reads the page inside the callback so the texts are the ones on the page when this sheet
        // was made, not after a later sheet changed them.
        const printable &page = *existingPrintable();
        QStringList cells;
        for (const QLineEdit *c : page.Number)
            cells.append(c->text());
        printed.append({sheet.name, page.title->text(), page.Date->text(), page.puzzle_no->text(), cells, sheet.image});
        // The one-second step is what lets pages expect sheet n to be dated n seconds after the
        // first sheet.
        clock->wallClock = clock->wallClock.addSecs(1);
    };
    // A known grid fixes the solution, so solutionDigit and solutionTexts give the same digits in
    // every test.
    game::install(model::newGame(grids::known()));
    // The print settings are game-wide globals that outlive the windows, so each is reset here or
    // the previous test's answers would leak in.
    game::game_name.clear();
    game::print_puzzle = false;
    game::print_solution = false;
    game::print_title.clear();
    game::print_number.clear();
    // Calls form2() so the board window exists again after cleanup deleted it.
    form2();
}

// Every test starts as a fresh program would: no dialog, no page yet.
void tst_worksheet::cleanup()
{
    // Each existing* accessor gives the open window or null, and deleting null does nothing, so
    // tests that never opened a window also get through this.
    delete existingGet_info();
    delete existingPrintable();
    delete existingForm2();
    delete existingForm1();
}

Get_info &tst_worksheet::openDialog()
{
    // The command is expected to leave the dialog open; Q_ASSERT checks this only in debug builds.
    PrintWorksheet_Click(form2());
    Get_info *dialog = existingGet_info();
    Q_ASSERT(dialog);
    return *dialog;
}

void tst_worksheet::printCommand_data()
{
    QTest::addColumn<double>("pausedAt"); // clock reading of an earlier pause, or 0
    QTest::newRow("clock running") << 0.0;
    QTest::newRow("clock already paused") << 1010.0;
}

// The command pauses the clock even when it is paused already, so the time since the
// earlier pause counts; it leaves the board on screen but disabled behind the dialog.
void tst_worksheet::printCommand()
{
    QFETCH(double, pausedAt);
    if (pausedAt != 0) {
        clock->now = pausedAt;
        // Pauses the clock at 1010 so that the command, run at 1025, finds it paused already.
        form2().pause_clock();
    }
    // The command is expected to enable the page again; the check at the end of the test looks for
    // that.
    printable_page().setEnabled(false); // as an earlier printing leaves it
    game::print_puzzle = true;
    game::print_solution = true;
    clock->now = 1025;

    Get_info &dialog = openDialog();

    QVERIFY(game::clock_paused);
    // Both rows expect the same 25 seconds, so an earlier pause must not freeze the reading at its
    // own time.
    QCOMPARE(game::paused_elapsed, 25.0);
    QVERIFY(!form2().isEnabled());
    QVERIFY(form2().isVisible());
    QVERIFY(dialog.isVisible());
    // The dialog is not modal; the board is kept out of reach by being disabled.
    QCOMPARE(dialog.windowModality(), Qt::NonModal);
    QVERIFY(dialog.isEnabled());
    QCOMPARE(dialog.windowHandle()->transientParent(), form2().windowHandle());
    // Opening the dialog clears both answers even though they were set to true just before.
    QVERIFY(!game::print_puzzle);
    QVERIFY(!game::print_solution);
    const printable *page = existingPrintable();
    QVERIFY(page);
    QVERIFY(!page->isVisible());
    QVERIFY(page->isEnabled());
}

void tst_worksheet::dialogLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place"); // twips
    QTest::addColumn<bool>("bold");

    // Positions are in twips, and bold defaults to false. The row name is also the control's
    // object name, which dialogLayout looks up through the data tag.
    const auto row = [](const char *name, const char *text, int left, int top, int width, int height, bool bold = false) {
        QTest::newRow(name) << QString(text) << QRect(left, top, width, height) << bold;
    };
    // Shape rows have no text, so they reach the last branch, which only accepts an empty text.
    row("Shape2(1)", "", 240, 120, 6255, 5415);
    row("Shape2(0)", "", 480, 480, 5775, 615);
    row("status_bar", "Worksheet Title:", 600, 600, 1695, 375);
    row("Text1", "Enter the title to be printed", 2400, 600, 3735, 375);
    row("Shape2(2)", "", 480, 1320, 5775, 615);
    row("Label1(1)", "Puzzle Number:", 600, 1440, 1815, 375);
    row("Text2", "Enter puzzle number to be printed", 2400, 1440, 3735, 375);
    row("Label3", "You can leave either box blank.", 600, 2160, 5895, 375);
    row("Label2", "Click OK once you have finished. ", 600, 2640, 4335, 375);
    row("Command1", "OK", 5520, 2520, 855, 495);
    row("Label8", "Click to change from Yes to No or back again.", 600, 3120, 4935, 375);
    row("Shape2(3)", "", 480, 3720, 5775, 615);
    row("Label4", "Shall I print the Puzzle?", 600, 3840, 3495, 375);
    row("Label6", "Yes", 4920, 3840, 495, 375, true);
    row("Shape2(4)", "", 480, 4560, 5775, 615);
    row("Label5", "Shall I print its Solution?", 600, 4680, 3495, 375);
    row("Label7", "No", 4920, 4680, 495, 375, true);
}

void tst_worksheet::dialogLayout()
{
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(bool, bold);

    Get_info &dialog = openDialog();
    QCOMPARE(dialog.windowTitle(), QString("Print Worksheet - Title and Puzzle Number"));
    const QString name = QTest::currentDataTag();
    const QWidget *control = dialog.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), units::twipsRect(place.x(), place.y(), place.width(), place.height()));
    if (const auto *label = qobject_cast<const QLabel *>(control))
        QCOMPARE(label->text(), text);
    else if (const auto *box = qobject_cast<const QLineEdit *>(control))
        QCOMPARE(box->text(), text);
    else if (const auto *button = qobject_cast<const QPushButton *>(control))
        QCOMPARE(button->text(), text);
    else
        QVERIFY(text.isEmpty());
    if (qobject_cast<const QLabel *>(control) || qobject_cast<const QLineEdit *>(control)) {
        // Compares the families QFontInfo resolves, so if Arial is not installed both sides fall
        // back alike.
        QCOMPARE(QFontInfo(control->font()).family(), QFontInfo(units::font("Arial", 12)).family());
        QCOMPARE(control->font().pointSizeF(), 12.0);
        QCOMPARE(control->font().bold(), bold);
    }
    // Only the Yes and No toggles, Label6 and Label7, are bold rows, so only they are checked for
    // the tooltip.
    if (bold)
        QCOMPARE(control->toolTip(), QString("Click to change from yes to no or back again"));
}

// OK is the only way out: no Cancel, no close button, and neither Escape nor the
// window manager's close gets rid of the dialog.
void tst_worksheet::dialogHasOnlyOk()
{
    Get_info &dialog = openDialog();
    const auto buttons = dialog.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first(), dialog.Command1);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    // CustomizeWindowHint makes the frame show only the buttons that are asked for, so with none
    // of these flags there is no close, minimise or system menu.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Escape is sent to the focused text box as well, where a key the box ignores goes on to the
    // dialog.
    QTest::keyClick(dialog.Text1, Qt::Key_Escape);
    // A close event that nobody in the program asked for, as the window manager sends.
    QVERIFY(dialog.windowHandle());
    QCloseEvent fromWindowManager;
    // Sent to the QWindow rather than through QWidget::close(), as a close from outside the
    // program arrives.
    QCoreApplication::sendEvent(dialog.windowHandle(), &fromWindowManager);
    QCoreApplication::processEvents();
    QVERIFY(existingGet_info());
    QVERIFY(dialog.isVisible());
    QVERIFY(!form2().isEnabled());
}

void tst_worksheet::dialogAnswers_data()
{
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<QStringList>("actions"); // before OK
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("puzzle");
    QTest::addColumn<bool>("solution");

    const QString placeholder = print_options::numberPlaceholder;
    // The defaults are puzzle Yes and solution No; the placeholder texts left in the boxes give an
    // empty title and number.
    QTest::newRow("untouched: placeholders count as empty") << "" << QStringList() << "" << "" << true << false;
    // Clicking the title box offers the game name without its extension: "sunday.SKU" becomes
    // "sunday".
    QTest::newRow("title offered from sunday.SKU") << "sunday.SKU" << QStringList{"click Text1"} << "sunday" << ""
                                                   << true << false;
    QTest::newRow("new puzzle: no title offered") << "" << QStringList{"click Text1"} << "" << "" << true << false;
    // A name this short gives no title at all.
    QTest::newRow("name shorter than an extension") << "a.b" << QStringList{"click Text1"} << "" << "" << true
                                                    << false;
    QTest::newRow("title and number typed")
        << "" << QStringList{"click Text1", "type Week 12", "click Text2", "type No. 42"} << "Week 12" << "No. 42"
        << true << false;
    QTest::newRow("second title click starts again")
        << "sunday.SKU" << QStringList{"click Text1", "type  revisited", "click Text1"} << "sunday" << "" << true
        << false;
    QTest::newRow("second number click empties it")
        << "" << QStringList{"click Text2", "type 42", "click Text2"} << "" << "" << true << false;
    // 45 characters are typed and 40 are kept.
    QTest::newRow("title holds 40 characters")
        << "" << QStringList{"click Text1", "type " + QString(45, 'T')} << QString(40, 'T') << "" << true << false;
    // Reaching a box by Tab does not clear its placeholder, so typed text is added after it.
    QTest::newRow("title by keyboard is added to the placeholder")
        << "" << QStringList{"tab Text1", "type !"} << "Enter the title to be printed!" << "" << true << false;
    // The kept text is the placeholder with the typing appended, cut at 40 characters in all.
    QTest::newRow("number by keyboard: 40 characters, placeholder kept")
        << "" << QStringList{"tab Text2", "type  and more than forty"} << "" << placeholder + " and mo" << true
        << false;
    QTest::newRow("solution once: Yes") << "" << QStringList{"click Label7"} << "" << "" << true << true;
    QTest::newRow("solution twice: No") << "" << QStringList{"click Label7", "click Label7"} << "" << "" << true
                                        << false;
    // Each click toggles Yes and No, so three clicks on the puzzle answer and two on the solution
    // answer both end at No.
    QTest::newRow("puzzle once: No") << "" << QStringList{"click Label6"} << "" << "" << false << false;
    QTest::newRow("puzzle three times: No") << "" << QStringList{"click Label6", "click Label6", "click Label6"}
                                            << "" << "" << false << false;
    // A double-click is one click: the answer changes once.
    QTest::newRow("solution double-clicked: Yes") << "" << QStringList{"double-click Label7"} << "" << "" << true
                                                  << true;
    QTest::newRow("puzzle double-clicked: No") << "" << QStringList{"double-click Label6"} << "" << "" << false
                                               << false;
}

void tst_worksheet::dialogAnswers()
{
    QFETCH(QString, gameName);
    QFETCH(QStringList, actions);
    QFETCH(QString, title);
    QFETCH(QString, number);
    QFETCH(bool, puzzle);
    QFETCH(bool, solution);

    game::game_name = gameName;
    Get_info &dialog = openDialog();
    // The last control clicked, double-clicked or reached by Tab; a "type" action needs one before
    // it.
    QWidget *typingInto = nullptr;
    for (const QString &action : actions) {
        const QString what = action.section(' ', 0, 0);
        // section(' ', 1) keeps everything after the first space, so "type  revisited" types "
        // revisited" with its leading space.
        const QString rest = action.section(' ', 1);
        if (what == "type") {
            QVERIFY(typingInto);
            QTest::keyClicks(typingInto, rest);
            continue;
        }
        auto *control = dialog.findChild<QWidget *>(rest);
        QVERIFY(control);
        if (what == "click")
            QTest::mouseClick(control, Qt::LeftButton);
        else if (what == "double-click") // through the window, as the desktop delivers it
            QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {},
                               control->mapTo(&dialog, control->rect().center()));
        else
            control->setFocus(Qt::TabFocusReason);
        typingInto = control;
    }
    // OK is what copies the answers into the game globals that are checked below.
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);

    QCOMPARE(game::print_title, title);
    QCOMPARE(game::print_number, number);
    QCOMPARE(game::print_puzzle, puzzle);
    QCOMPARE(game::print_solution, solution);
}

void tst_worksheet::numberBoxLimit()
{
    Get_info &dialog = openDialog();
    // Clicking removes the placeholder, leaving the box empty.
    QTest::mouseClick(dialog.Text2, Qt::LeftButton);
    QCOMPARE(dialog.Text2->text(), QString());
    QTest::keyClicks(dialog.Text2, "12345678901234");
    QCOMPARE(dialog.Label3->text(), blankStatus);
    QTest::keyClicks(dialog.Text2, "5");
    QCOMPARE(dialog.Label3->text(), smallSpace);
    QTest::keyClicks(dialog.Text2, "6");
    // The 16th character is refused: the box holds 15 and the status stays on the warning.
    QCOMPARE(dialog.Text2->text(), QString("123456789012345"));
    QCOMPARE(dialog.Label3->text(), smallSpace);
    QTest::keyClick(dialog.Text2, Qt::Key_Backspace);
    QCOMPARE(dialog.Label3->text(), blankStatus);
    QTest::keyClicks(dialog.Text2, "x");
    QCOMPARE(dialog.Label3->text(), smallSpace);
    // A click empties the box, and that change puts the status line back.
    QTest::mouseClick(dialog.Text2, Qt::LeftButton);
    QCOMPARE(dialog.Text2->text(), QString());
    QCOMPARE(dialog.Label3->text(), blankStatus);
}

void tst_worksheet::reopenedDialogStartsAfresh()
{
    game::game_name = "sunday.SKU";
    Get_info &first = openDialog();
    QTest::mouseClick(first.Text1, Qt::LeftButton);
    QTest::mouseClick(first.Text2, Qt::LeftButton);
    QTest::keyClicks(first.Text2, "123456789012345");
    QTest::mouseClick(first.Label6, Qt::LeftButton);
    QTest::mouseClick(first.Label7, Qt::LeftButton);
    QTest::mouseClick(first.Command1, Qt::LeftButton);
    QVERIFY(game::print_puzzle == false && game::print_solution == true);
    // The dialog goes away only after OK returns, so the check waits for it.
    QTRY_VERIFY(!existingGet_info());

    Get_info &again = openDialog();
    QCOMPARE(again.Text1->text(), QString(print_options::titlePlaceholder));
    QCOMPARE(again.Text2->text(), QString(print_options::numberPlaceholder));
    // The reopened box takes 40 characters again after the earlier dialog reached its 15-character
    // limit.
    QCOMPARE(again.Text2->maxLength(), 40);
    QCOMPARE(again.Label3->text(), blankStatus);
    QCOMPARE(again.Label6->text(), QString("Yes"));
    QCOMPARE(again.Label7->text(), QString("No"));
    // Opening the dialog clears the answers again, although the earlier OK stored solution Yes.
    QVERIFY(!game::print_puzzle);
    QVERIFY(!game::print_solution);
}

// Both answers at No: nothing is printed, and the player is back at the board with
// the clock still paused.
void tst_worksheet::okWithNothingToPrint()
{
    // The start window is shown so the test can see that OK hides it.
    form1().show();
    clock->now = 1030;
    Get_info &dialog = openDialog();
    // Taken after the command has paused the clock; moving the clock 60 s before OK shows that OK
    // neither resumes the clock nor adds time.
    const double pausedElapsed = game::paused_elapsed;
    QTest::mouseClick(dialog.Label6, Qt::LeftButton);
    clock->now = 1090;
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);

    QVERIFY(printer->sheets.isEmpty());
    QVERIFY(form2().isEnabled());
    QVERIFY(form2().isVisible());
    QVERIFY(!existingForm1()->isVisible());
    QVERIFY(game::clock_paused);
    QCOMPARE(game::paused_elapsed, pausedElapsed);
    const printable &page = *existingPrintable();
    QVERIFY(!page.isVisible());
    QVERIFY(!page.isEnabled());
    QTRY_VERIFY(!existingGet_info());
}

void tst_worksheet::dateLines_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("puzzleLine");
    QTest::addColumn<QString>("solutionLine");

    // The puzzle line has two spaces before the date and the solution line one; both use a 24-hour
    // time and day/month/year, zero-padded.
    QTest::newRow("afternoon") << QDateTime(QDate(2006, 7, 3), QTime(14, 5, 9))
                               << "Produced at 14:05:09,  03/07/2006"
                               << "Date produced: 14:05:09, 03/07/2006 Puzzle Number:_______";
    QTest::newRow("morning, one-digit day and month")
        << QDateTime(QDate(2010, 2, 9), QTime(9, 3, 4)) << "Produced at 09:03:04,  09/02/2010"
        << "Date produced: 09:03:04, 09/02/2010 Puzzle Number:_______";
    QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << "Produced at 00:00:00,  01/01/2000"
                              << "Date produced: 00:00:00, 01/01/2000 Puzzle Number:_______";
    QTest::newRow("last second of the year")
        << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << "Produced at 23:59:59,  31/12/1999"
        << "Date produced: 23:59:59, 31/12/1999 Puzzle Number:_______";
}

void tst_worksheet::dateLines()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, puzzleLine);
    QFETCH(QString, solutionLine);
    QCOMPARE(worksheet::puzzleDateLine(when), puzzleLine);
    QCOMPARE(worksheet::solutionDateLine(when), solutionLine);
}

void tst_worksheet::dateLinesInATranslation()
{
    // Sets both the default locale and the translations to German; the translated lines drop the
    // seconds and use a two-digit year.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(platform::loadTranslations(QLocale(QLocale::German, QLocale::Germany)));
    const QDateTime when(QDate(2006, 7, 3), QTime(14, 5, 9));
    QCOMPARE(worksheet::puzzleDateLine(when), QString::fromUtf8("Erstellt um 14:05 am 03.07.06"));
    QCOMPARE(worksheet::solutionDateLine(when), QString::fromUtf8("Erstellt: 14:05, 03.07.06 Rätselnummer:_______"));
}

// The grid as laid out, on the page and on a printed sheet: cells where the layout
// puts them, white inside, with the black backing showing between the boxes.
void tst_worksheet::pageLayout()
{
    // Columns are 1200 twips apart within a box and 1320 across a box edge (240 to 1440, but 2640
    // to 3960); rows step 1080 or 1200 in the same way.
    const QList<int> lefts{240, 1440, 2640, 3960, 5160, 6360, 7680, 8880, 10080};
    const QList<int> tops{2160, 3240, 4320, 5520, 6600, 7680, 8880, 9960, 11040};
    // Only these cells are 1110 twips high instead of 1095.
    const QSet<int> tall{34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 48, 49, 50, 51, 52, 53, 55, 56, 57, 58, 59, 60, 61};
    const printable &page = printable_page();
    for (int k = 0; k < 81; ++k) {
        // k % 9 picks the column and k / 9 the row; k = 34 gives column 7 and row 3, so (8880,
        // 5520), and 34 is tall, so 1215 by 1110.
        const QRect expected(lefts[k % 9], tops[k / 9], 1215, tall.contains(k) ? 1110 : 1095);
        QCOMPARE(page_layout::cell(k), expected);
        QCOMPARE(page.Number[k]->geometry(),
                 units::twipsRect(expected.x(), expected.y(), expected.width(), expected.height()));
    }

    game::print_solution = true;
    printable_page().Print_it();
    QCOMPARE(printer->sheets.size(), 1);
    const QImage sheet = printer->sheets.first().image;
    // At 15 twips to the pixel this is 11535 by 14775 twips.
    QCOMPARE(sheet.size(), QSize(769, 985));
    const auto black = [&](int x, int y) { return qGray(sheet.pixel(x / 15, y / 15)) < 40; };
    const auto white = [&](int x, int y) { return qGray(sheet.pixel(x / 15, y / 15)) > 215; };
    for (int k = 0; k < 81; ++k) {
        const QRect c = page_layout::cell(k);
        // Samples 60 twips (4 pixels) in from opposite corners, clear of the black backing around
        // each cell.
        QVERIFY2(white(c.left() + 60, c.top() + 60) && white(c.right() - 60, c.bottom() - 60),
                 qPrintable(QString("cell %1").arg(k)));
    }
    // The thick lines between boxes and the frame around the grid.
    for (int x : {180, 3907, 7627, 11355})
        for (int y : {2700, 6000, 11500})
            QVERIFY2(black(x, y), qPrintable(QString("backing at %1, %2").arg(x).arg(y)));
    // Horizontal lines: the top and bottom of the frame and the two lines between box rows.
    for (int y : {2100, 5467, 8827, 12195})
        for (int x : {700, 5700, 10600})
            QVERIFY2(black(x, y), qPrintable(QString("backing at %1, %2").arg(x).arg(y)));
}

void tst_worksheet::pages_data()
{
    QTest::addColumn<bool>("puzzle");
    QTest::addColumn<bool>("solution");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QString>("puzzleTitle");
    QTest::addColumn<QString>("numberLine");

    const QString puzzle = worksheet::puzzleSheet;
    const QString solution = worksheet::solutionSheet;
    QTest::newRow("puzzle only") << true << false << "Week 12" << "42" << QStringList{puzzle}
                                 << "Sudoku Tessaro :Week 12" << "Puzzle Number: 42";
    // With no puzzle page printed yet, the number line keeps its bare label; there is no puzzle
    // title to check.
    QTest::newRow("solution only, first printing")
        << false << true << "Week 12" << "42" << QStringList{solution} << "" << "Puzzle Number:";
    QTest::newRow("both, the puzzle first") << true << true << "Week 12" << "42" << QStringList{puzzle, solution}
                                            << "Sudoku Tessaro :Week 12" << "Puzzle Number: 42";
    QTest::newRow("neither") << false << false << "Week 12" << "42" << QStringList() << "" << "";
    // Empty answers still print the fixed prefixes, including the space after "Puzzle Number:".
    QTest::newRow("empty title and number")
        << true << false << "" << "" << QStringList{puzzle} << "Sudoku Tessaro :" << "Puzzle Number: ";
}

void tst_worksheet::pages()
{
    QFETCH(bool, puzzle);
    QFETCH(bool, solution);
    QFETCH(QString, title);
    QFETCH(QString, number);
    QFETCH(QStringList, sheets);
    QFETCH(QString, puzzleTitle);
    QFETCH(QString, numberLine);

    // The player has typed one right and one wrong digit.
    form2().Number[1]->setText(solutionDigit(1));
    // A wrong digit: 9, or 1 if the solution there is 9.
    form2().Number[2]->setText(solutionDigit(2) == "9" ? "1" : "9");
    const QStringList board = boardTexts();
    PrintWorksheet_Click(form2());
    // Closes the dialog without OK, so the settings written below are the ones Print_it uses; the
    // pause the command made is kept.
    delete existingGet_info();
    const double pausedElapsed = game::paused_elapsed;
    game::print_puzzle = puzzle;
    game::print_solution = solution;
    game::print_title = title;
    game::print_number = number;

    printable_page().Print_it();

    // The pages go out together, as one worksheet that the player hears about once.
    QCOMPARE(printer->worksheets, 1);
    QCOMPARE(printed.size(), sheets.size());
    for (int n = 0; n < printed.size(); ++n) {
        const PageTexts &page = printed[n];
        const QDateTime when = QDateTime(QDate(2006, 7, 3), QTime(14, 5, 9)).addSecs(n);
        QCOMPARE(page.name, sheets[n]);
        QCOMPARE(page.number, numberLine);
        // A puzzle page shows the board as typed, wrong digit included, and a solution page shows
        // the solved grid.
        if (page.name == worksheet::puzzleSheet) {
            QCOMPARE(page.title, puzzleTitle);
            QCOMPARE(page.date, worksheet::puzzleDateLine(when));
            QCOMPARE(page.cells, board);
        } else {
            QCOMPARE(page.title, QString(worksheet::solutionTitle));
            QCOMPARE(page.date, worksheet::solutionDateLine(when));
            QCOMPARE(page.cells, solutionTexts());
        }
    }
    const printable &page = *existingPrintable();
    QVERIFY(!page.isVisible());
    QVERIFY(!page.isEnabled());
    QVERIFY(form2().isEnabled());
    QVERIFY(form2().isVisible());
    QVERIFY(game::clock_paused);
    QCOMPARE(game::paused_elapsed, pausedElapsed);
}

// The number line is written only for a puzzle page: a later solution page repeats
// the last one, whatever the settings say now.
void tst_worksheet::solutionPageKeepsLastNumberLine()
{
    game::print_puzzle = true;
    game::print_number = "7";
    printable_page().Print_it();
    game::print_puzzle = false;
    game::print_solution = true;
    game::print_title = "Not on the solution";
    game::print_number = "8";
    // Two solution-only printings with a new title and number; every page, the first included,
    // must show "Puzzle Number: 7".
    printable_page().Print_it();
    printable_page().Print_it();

    QCOMPARE(printed.size(), 3);
    for (const PageTexts &page : printed)
        QCOMPARE(page.number, QString("Puzzle Number: 7"));
    // The title set for the solution is not used; the page carries its fixed solution title.
    QCOMPARE(printed[2].title, QString(worksheet::solutionTitle));
}

// A board whose solution has been revealed, as Solve leaves it, prints the full grid.
void tst_worksheet::puzzlePageAfterSolve()
{
    // Sets each cell as Solve leaves it: given colours, white text, disabled, showing the
    // solution.
    for (int k = 0; k < 81; ++k) {
        BoardCell &c = *form2().Number[k];
        cell::setBackColor(c, cell::Given);
        cell::setForeColor(c, cell::White);
        c.setEnabled(false);
        c.setText(solutionDigit(k));
    }
    game::print_puzzle = true;
    printable_page().Print_it();

    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0].cells, solutionTexts());
    for (int k = 0; k < 81; ++k)
        QVERIFY2(darkPixels(printed[0].image, cellInside(k)) > 20, qPrintable(QString("cell %1").arg(k)));
}

// Givens, hints, entries right or wrong, and marked mistakes all print alike as
// black digits on white; empty cells print empty.
void tst_worksheet::puzzlePagePrintsTextsOnly()
{
    Form2 &board = form2();
    board.Number[1]->setText(solutionDigit(1));
    // One wrong digit on the mistake colour, and another in white on black.
    board.Number[2]->setText(solutionDigit(2) == "9" ? "1" : "9");
    cell::setBackColor(*board.Number[2], cell::Mistake);
    board.Number[3]->setText(solutionDigit(3) == "9" ? "1" : "9");
    cell::setBackColor(*board.Number[3], cell::Black);
    cell::setForeColor(*board.Number[3], cell::White);
    const QStringList texts = boardTexts();
    game::print_puzzle = true;
    printable_page().Print_it();

    QCOMPARE(printed.size(), 1);
    QCOMPARE(printed[0].cells, texts);
    const QImage &image = printed[0].image;
    for (int k = 0; k < 81; ++k) {
        const int dark = darkPixels(image, cellInside(k));
        // Empty cells must have no dark pixels at all; filled ones more than 20.
        QVERIFY2(texts[k].isEmpty() ? dark == 0 : dark > 20, qPrintable(QString("cell %1").arg(k)));
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Every pixel must be near grey: its colour channels differ by at most 8.
            QVERIFY2(qMax(qMax(c.red(), c.green()), c.blue()) - qMin(qMin(c.red(), c.green()), c.blue()) <= 8,
                     qPrintable(QString("colour at %1, %2").arg(x).arg(y)));
        }
}

QTEST_MAIN(tst_worksheet)
#include "tst_worksheet.moc"
