#include "commands/judge_reports.h"
#include <QCoreApplication>

namespace judge {

QString counted(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

// The reports are in the player's language, each count in its plural form.
static Report report(const Tally &t, const QString &incompleteTitle)
{
    switch (t.wrong()) {
    case 0:
        //: %n is the number of blanks.
        return {incompleteTitle, QCoreApplication::translate("Form2", "There are  %n blanks", nullptr, t.blanks)};
    case 1:
        return {QCoreApplication::translate("Form2", "The puzzle is incorrect."),
                QCoreApplication::translate("Form2", "You have made a mistake.")};
    default:
        return {QCoreApplication::translate("Form2", "The puzzle is incorrect."),
                //: %n is the number of mistakes, two or more.
                QCoreApplication::translate("Form2", "You have made %n mistakes.", nullptr, t.wrong())};
    }
}

Report checkReport(const Tally &t)
{
    if (t.right == 81)
        return {QCoreApplication::translate("Form2", "The puzzle is correct."),
                QCoreApplication::translate("Form2",
                                            "Every cell is filled in and correct. Press DONE to finish the puzzle.")};
    return report(t, QCoreApplication::translate("Form2", "The puzzle is incomplete"));
}

Report doneReport(const Tally &t)
{
    return report(t, QCoreApplication::translate("Form2", "The puzzle is incomplete. "));
}

} // namespace judge
