/*
 * Builds the history page on HelpPage, placing a decorative profile, a titled grid picture and
 * three text labels, and then fills their texts through load.
 */
#include "windows/help_history.h"
#include "assets/help_art.h"
#include "windows/accessibility.h"
#include "windows/help_texts.h"

History::History() : HelpPage("Sudoku Tessaro", 5760, 4560, 7440)
{
    const QFont font = help_font::heading();
    Picture2 = addPicture(0, 0, 1575, 1095, false);
    Picture2->setPixmap(art::headInProfile(Picture2->contentsRect().size()));
    accessibility::decorative(*Picture2);
    Label2[0] = addLabel(tr("History"), font, 1680, 480, 3495, 615);
    // This label is empty until load() sets its caption; showEvent leaves empty labels out of the
    // Tab order.
    Label1 = addLabel("", font, 1680, 1320, 5775, 3855);
    Picture1 = addPicture(7560, 1320, 3975, 3855, false);
    Picture1->setPixmap(art::solvedGrid(Picture1->contentsRect().size(), art::GridMarks::None));
    Picture1->setAccessibleName(tr("A solved puzzle"));
    Label3 = addLabel("", font, 1680, 3840, 5775, 3015);
    Label4 = addLabel("", font, 1680, 6720, 7575, 1815);
    Label2[1] = addLabel(tr("Return"), font, 6120, 8640, 855, 615);
    // Both the heading and Return close the page; the index is not used.
    for (int i = 0; i < int(Label2.size()); ++i) {
        connect(Label2[i], &ClickLabel::clicked, this, [this, i] { Label2_Click(i); });
        Label2[i]->setAccessibleDescription(tr("Closes this page"));
    }
    // With Return set, Escape clicks it.
    setReturn(Label2[1]);
    // Its title is the board's: a screen reader tells the two apart by this name.
    setAccessibleName(tr("Sudoku Tessaro - History"));
    // load() runs here, before the page is first shown.
    load();
}

void History::load()
{
    Label1->setCaption(help_text::historyOrigins());
    Label3->setCaption(help_text::historyMeaning());
    Label4->setCaption(help_text::historyJapan());
}

void History::Label2_Click(int) { close(); }
