/*
 * Builds the rules page on HelpPage, with the rules text and a solved grid whose region, column
 * and row labels sit around it, and then fills the text through load.
 */
#include "windows/help_rules.h"
#include "assets/help_art.h"
#include "windows/help_texts.h"

help_Rules::help_Rules() : HelpPage(tr("Sudoku Tessaro - Rules"), 5400, 4320, 6960)
{
    const QFont font = help_font::heading();
    Label2[0] = addLabel(tr("Sudoku rules:"), font, 600, 240, 2055, 615);
    // This label stays empty until load() below sets its caption.
    Label1 = addLabel("", font, 600, 1680, 7095, 3135);
    // Like the headings, these grid captions belong to Label2, so a click on them closes the page.
    Label2[1] = addLabel(tr("region"), font, 7320, 4080, 855, 615);
    Label2[2] = addLabel(tr("column"), font, 8880, 4080, 855, 615);
    Picture1 = addPicture(7320, 4440, 3855, 3855, false);
    Picture1->setPixmap(art::solvedGrid(Picture1->contentsRect().size(), art::GridMarks::RegionRowColumn));
    Picture1->setAccessibleName(tr("A solved puzzle with a region, a column and a row picked out"));
    Label2[3] = addLabel(tr("row"), font, 11280, 6120, 855, 615);
    Label2[4] = addLabel(tr("A solved puzzle:"), font, 5160, 6240, 1815, 615);
    Label2[5] = addLabel(tr("Return"), font, 5760, 8640, 735, 375);
    // All six labels, Return included, lead to Label2_Click.
    for (int i = 0; i < int(Label2.size()); ++i) {
        connect(Label2[i], &ClickLabel::clicked, this, [this, i] { Label2_Click(i); });
        Label2[i]->setAccessibleDescription(tr("Closes this page"));
    }
    // With Return set, Escape clicks it.
    setReturn(Label2[5]);
    load();
}

// The rules text comes from help_text, not from this file.
void help_Rules::load() { Label1->setCaption(help_text::rules()); }

// Every label of the group closes this page only.
void help_Rules::Label2_Click(int) { close(); }
