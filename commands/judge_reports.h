#pragma once
#include "engine/judge.h"
#include <QString>

// What CHECK and DONE tell the player of a tally, in the player's language.
namespace judge {

// A count as the messages write it: a blank before a number that is not negative.
QString counted(int n);

struct Report {
    QString title;
    QString prompt;
};

// The report CHECK shows for a tally (a board with no wrong entry and no blank gets
// "all correct, press DONE"); DONE's reports differ only in the title of the
// incomplete board.
Report checkReport(const Tally &t);
Report doneReport(const Tally &t);

} // namespace judge
