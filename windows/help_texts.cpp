/*
 * Each function returns one help text through QCoreApplication::translate, looked up at the moment
 * of the call, so a page that fetches it again after a language change gets the new language. The
 * functions keep no state and can be called in any order.
 */
#include "windows/help_texts.h"
#include <QCoreApplication>

namespace help_text {

// Rules 1 and 3 end without a full stop, rules 2 and 4 with one.
QString rules()
{
    // A translation is found by its context and its exact source text together, so changing the
    // context "help_Rules" or any character of a rule, even a space or a full stop, leaves the
    // text untranslated until the catalogue matches again.
    return QCoreApplication::translate("help_Rules",
                                       "1.  All blank spaces must be filled with a number from one to nine\r\r"
                                       "2.  Each row must contain each of the numbers one to nine.\r\r"
                                       "3.  Each column must contain each of the numbers one to nine\r\r"
                                       "4.  Each region must contain each of the numbers one to nine.");
}

QString tutorial()
{
    // This text is filed under the context "Main", page 1's class, which puts it in Text2; a
    // single \r breaks a line, and \r\r leaves a blank line between sentences.
    return QCoreApplication::translate("Main",
                                       "Click any of the white squares to start entering numbers.\r"
                                       "The orange squares are hints (known as givens), they cannot be changed.\r\r"
                                       "You can use the TAB key to move between adjacent white squares.\r"
                                       "All other letter keys are disabled.");
}

QString historyOrigins()
{
    // The three history paragraphs share the context "History", and each one is returned on its
    // own.
    return QCoreApplication::translate(
        "History", "Sudoku is a puzzle game which challenges logical and perceptual skills. Sudoku requires you to "
                   "visually scan rows, columns and regions, ensuring that there is no repetition.  To solve the "
                   "puzzle successfully you need to predetermine whether your selected number fits into the puzzle, "
                   "while ensuring there is no repetition within rows, columns or regions.");
}

QString historyMeaning()
{
    return QCoreApplication::translate(
        "History", "The word Sudoku is Japanese and means \"the numbers must be single\": each number may appear "
                   "only once. The idea behind the puzzle goes back to the number squares studied in "
                   "18th-century Europe, and the puzzle in the form we play today was first published in a "
                   "puzzle magazine in the 1970s.");
}

QString historyJapan()
{
    return QCoreApplication::translate(
        "History", "In 1986 the puzzle was published in Japan, where it quickly grew in popularity. Newspapers in "
                   "several countries soon printed versions of their own. This version is based upon the 1986 "
                   "Japanese version.");
}

} // namespace help_text
