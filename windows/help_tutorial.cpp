/*
 * Builds the four tutorial pages and the links between them. Page 1 lays out its own labels and
 * pictures; pages 2 to 4 share the TutorialPage frame, and pages 2 and 3 take their six lines and
 * picture from TutorialLinesPage. turn_to moves from one page to another, and every Return or
 * title label goes through close_all_help_pages. The constructors take positions and sizes as
 * left, top, width, height, in the units that HelpPage uses.
 */
#include "windows/help_tutorial.h"
#include "assets/help_art.h"
#include "windows/help_rules.h"
#include "windows/help_texts.h"

namespace {

// Turning a page shows the target first, then closes the page that was clicked.
template <class Target>
void turn_to(QWidget &clicked)
{
    // The target is shown before the clicked page closes, so a help page stays on screen for the
    // whole turn.
    show_help<Target>();
    clicked.close();
}

} // namespace

void close_all_help_pages(QWidget &clicked)
{
    close_help<help_tutorial2>();
    close_help<help_rules3>();
    close_help<help_Rules>();
    close_help<help_rules4>();
    close_help<Main>();
    // If closing by type has already hidden `clicked`, isVisible is false and it is not closed a
    // second time.
    if (clicked.isVisible())
        clicked.close();
}

// Page 1.

Main::Main() : HelpPage(tr("Sudoku Tessaro - Tutorial 1"), 5640, 4440, 7320)
{
    // Page 1 does not use the TutorialPage frame, so its Title array holds only the heading, and
    // Return and Forward are its own members.
    const QFont font = help_font::heading();
    Title[0] = addLabel(tr("Tutorial:"), font, 600, 240, 2775, 495);
    Text = addLabel(tr("To start a new game select New Game."), font, 600, 1800, 6495, 615);
    Label1 = addLabel(tr("To open an existing game select Open."), font, 600, 2400, 6495, 615);
    Picture1 = addPicture(7440, 1680, 2175, 1455, true);
    // The art is drawn at contentsRect's size, the area inside any frame, so it must come after
    // addPicture has set the label's geometry.
    Picture1->setPixmap(art::startFileMenu(Picture1->contentsRect().size()));
    Picture1->setAccessibleName(tr("The start window's File menu: New Game, Open, Exit"));
    // Text2 starts empty; load fills it with the tutorial text.
    Text2 = addLabel("", font, 600, 3720, 5895, 3495);
    Picture2 = addPicture(7440, 3720, 3855, 3975, false);
    Picture2->setPixmap(art::puzzleGrid(Picture2->contentsRect().size()));
    Picture2->setAccessibleName(tr("A puzzle: orange givens among white squares"));
    Return = addLabel(tr("Return"), font, 6000, 8640, 1455, 495);
    Forward = addLabel(tr("forward"), help_font::link(), 7560, 8760, 1455, 495);
    connect(Return, &ClickLabel::clicked, this, &Main::Return_Click);
    connect(Forward, &ClickLabel::clicked, this, &Main::Forward_Click);
    Return->setAccessibleDescription(tr("Closes the help pages"));
    setReturn(Return);
    // load runs last because it writes into Text and Text2, which must already exist.
    load();
}

void Main::load()
{
    // This replaces the caption set in the constructor, so the page reads "click New Game", not
    // "select New Game".
    Text->setCaption(tr("To start a new game click New Game."));
    Text2->setCaption(help_text::tutorial());
}

void Main::Return_Click() { close_all_help_pages(*this); }
// Forward from page 1 leads to page 2.
void Main::Forward_Click() { turn_to<help_tutorial2>(*this); }

// The frame of pages 2 to 4.

TutorialPage::TutorialPage(const QString &caption) : HelpPage(caption, 5640, 4440, 7320)
{
    // addTitle numbers labels in the order they are added, so the heading is Title[0] and Return
    // is Title[1]; setReturn and orderTabs below depend on those indices.
    addTitle(tr("Tutorial "), 600, 240, 2775, 495);
    addTitle(tr("Return"), 6000, 8640, 1455, 495);
    // The back link ends where the Return bar begins: a longer word in a translation
    // takes a smaller font rather than run into the bar.
    Back = addLabel(tr("back"), help_font::link(), 4800, 8760, 840, 495);
    foward = addLabel(tr("forward"), help_font::link(), 7560, 8760, 1455, 495);
    // Back_Click and foward_Click are pure here, so each page's override decides where its links
    // lead.
    connect(Back, &ClickLabel::clicked, this, [this] { Back_Click(); });
    connect(foward, &ClickLabel::clicked, this, [this] { foward_Click(); });
    setReturn(Title[1]);
    orderTabs({Title[0], Back, Title[1], foward});
}

void TutorialPage::addTitle(const QString &caption, int left, int top, int width, int height)
{
    // The index is taken before push_back, so it matches the new label's position in Title; page
    // 4's "The Timer:" becomes index 2.
    const int index = int(Title.size());
    Title.push_back(addLabel(caption, help_font::heading(), left, top, width, height));
    connect(Title.back(), &ClickLabel::clicked, this, [this, index] { Title_Click(index); });
    // Every title, including page 4's "The Timer:", closes the help pages when clicked, so each
    // one tells a screen reader so.
    Title.back()->setAccessibleDescription(tr("Closes the help pages"));
    // The heading's trailing blank is part of the lettering, not of its name.
    if (const QString name = caption.trimmed(); name != caption)
        Title.back()->setAccessibleName(name);
}

// The index is ignored because every title does the same thing.
void TutorialPage::Title_Click(int) { close_all_help_pages(*this); }

TutorialLinesPage::TutorialLinesPage(const QString &caption, const std::array<QString, 6> &lines,
                                     QSize pictureTwips, QPixmap (*picture)(QSize), const QString &pictureName)
    : TutorialPage(caption)
{
    const QFont font = help_font::body();
    // lines[i] goes to *labels[i]. Each line sits 480 below the one before, starting at 2040, so
    // the sixth is at 2040 + 5 × 480 = 4440, and only that one is 120 narrower (7935 instead of
    // 8055).
    ClickLabel **labels[] = {&Text, &Label2, &Label1, &Label4, &Label5, &Label3};
    for (int i = 0; i < 6; ++i)
        *labels[i] = addLabel(lines[i], font, 480, 2040 + 480 * i, i == 5 ? 7935 : 8055, 375);
    // Only the picture's size differs between pages 2 and 3; its place, 8040 across and 1920 down,
    // is the same on both.
    Picture1 = addPicture(8040, 1920, pictureTwips.width(), pictureTwips.height(), true);
    Picture1->setPixmap(picture(Picture1->contentsRect().size()));
    Picture1->setAccessibleName(pictureName);
}

// Page 2: the board's buttons.

help_tutorial2::help_tutorial2()
    : TutorialLinesPage(tr("Sudoku Tessaro - Tutorial 2"),
                        {tr("Click done when you have completed the puzzle."),
                         tr("Click hint when you want another \"given\""),
                         tr("Click check when you want to see your mistakes."), tr("Click solve to see the solution."),
                         tr("Click new puzzle to create a new puzzle."),
                         tr("Click quit - When you want to quit and save the game.")},
                        QSize(2055, 2775), art::buttonColumn,
                        tr("The board's buttons: DONE, HINT, CHECK, SOLVE, NEW PUZZLE, QUIT"))
{
}

// Page 2 leads back to page 1 and forward to page 3.
void help_tutorial2::Back_Click() { turn_to<Main>(*this); }
void help_tutorial2::foward_Click() { turn_to<help_rules3>(*this); }

// Page 3: the board's File menu.

help_rules3::help_rules3()
    : TutorialLinesPage(tr("Sudoku Tessaro - Tutorial 3"),
                        {tr("Click Restart to clear the board, and start again."),
                         tr("Click New Game to make a new puzzle"),
                         tr("Click Open to load a puzzle you saved earlier."),
                         tr("Click Save to save your puzzle and current time."),
                         tr("Click Print Worksheet to print your puzzle or its solution. "),
                         tr("Click Exit  to save the game and quit.")},
                        QSize(2655, 2535), art::boardFileMenu,
                        tr("The board's File menu: Restart, New Game, Open, Save, Print Worksheet, Exit"))
{
}

// Page 3 leads back to page 2 and forward to page 4.
void help_rules3::Back_Click() { turn_to<help_tutorial2>(*this); }
void help_rules3::foward_Click() { turn_to<help_rules4>(*this); }

// Page 4: the timer.

help_rules4::help_rules4() : TutorialPage(tr("Sudoku Tessaro - Tutorial 4"))
{
    // This extra label joins Title as Title[2], so a click on it also closes the help pages.
    addTitle(tr("The Timer:"), 600, 1800, 1335, 375);
    // This list replaces the one set by the frame, and it names neither Return (Title[1]) nor
    // forward.
    orderTabs({Title[0], Title[2], Back});
    const QFont font = help_font::body();
    Label6 = addLabel(tr("The timer will start as soon as a new puzzle has been created or a "), font, 600, 2400, 7335,
                      735);
    Label1 = addLabel(tr("saved puzzle has been loaded."), font, 600, 2760, 7335, 735);
    Picture2 = addPicture(8520, 2400, 1935, 615, false);
    // The clock picture shows the fixed time "00:00:03", which its accessible name below repeats.
    Picture2->setPixmap(art::clockDisplay(Picture2->contentsRect().size(), "00:00:03"));
    Picture2->setAccessibleName(tr("The timer showing 00:00:03"));
    Label7 = addLabel(tr("The timer will pause when:"), font, 600, 3360, 6615, 735);
    Label8 = addLabel(tr("You click File or Help"), font, 3720, 3720, 2535, 375);
    Label9 = addLabel(tr("You click Done, New puzzle, Check or Solve"), font, 3720, 4200, 5055, 375);
    Label10 = addLabel(tr("The timer will start again when you click on or move the mouse over the puzzle."), font, 600,
                       4920, 9855, 735);
    Label11 = addLabel(tr("The timer starts at 00:00:00 when you Open a Version 1.0 puzzle. "), font, 600, 5520, 7815,
                       375);
}

void help_rules4::Back_Click() { turn_to<help_rules3>(*this); }

// Forward from the last page goes back to page 1 and keeps it open.
void help_rules4::foward_Click()
{
    // Unlike turn_to, this closes pages by type rather than through *this, and it also closes the
    // rules page (help_Rules); page 1 is shown first and is not closed.
    show_help<Main>();
    close_help<help_tutorial2>();
    close_help<help_rules3>();
    close_help<help_rules4>();
    close_help<help_Rules>();
}
