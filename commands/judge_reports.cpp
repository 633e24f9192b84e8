#include "commands/judge_reports.h"
#include <QCoreApplication>

namespace judge {

QString counted(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

// The reports are in the player's language; counts go in as counted() writes them.
static Report report(const Tally &t, const QString &incompleteTitle)
{
    switch (t.wrong()) {
    case 0:
        //: %1 is the number of blanks, with a blank before it.
        return {incompleteTitle, QCoreApplication::translate("Form2", "There are %1 blanks").arg(counted(t.blanks))};
    case 1:
        return {QCoreApplication::translate("Form2", "The puzzle is incorrect."),
                QCoreApplication::translate("Form2", "You have made a mistake.")};
    default:
        return {QCoreApplication::translate("Form2", "The puzzle is incorrect."),
                //: %1 is the number of mistakes, with a blank before it.
                QCoreApplication::translate("Form2", "You have made%1 mistakes.").arg(counted(t.wrong()))};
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
