/*
 * Supplies the progress texts shown while a solution grid is made, and the retry loop that makes
 * it. make_solution calls generate until it succeeds and passes each failed attempt's number to
 * the callback. A caller can feed that number to making_status, which names a new text only at the
 * counts in the table.
 */
#include "engine/make_puzzle.h"
#include "engine/generator.h"
#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Each status text with the attempt after whose failure it shows.
constexpr std::pair<int, const char *> statuses[] = {
    {1, QT_TRANSLATE_NOOP("Form5", "I won't be long...")},
    {51, QT_TRANSLATE_NOOP("Form5", "A little longer than I thought.")},
    {101, QT_TRANSLATE_NOOP("Form5", "I'm trying my best, please be patient.")},
    {201, QT_TRANSLATE_NOOP("Form5", "This is quite a hard one to solve. Hmmm.")},
    {301, QT_TRANSLATE_NOOP("Form5", "Maybe you should go and get a drink.")},
    {401, QT_TRANSLATE_NOOP("Form5", "I only have a small brain, please bear with me.")},
    {501, QT_TRANSLATE_NOOP("Form5", "I'm almost there. The answer is just around the corner.")},
    {701, QT_TRANSLATE_NOOP("Form5", "This is proving very tough.  Just hang on another minute.")},
    {901, QT_TRANSLATE_NOOP("Form5", "I'm sweating now.  I think I'm going into overdrive.  "
                                     "Ahh yes that's it, eureka. :-)")},
};

} // namespace

const char *making_status(int count)
{
    // Only an exact match counts. Count 51 gives the second text but 52 gives nullptr, so the
    // earlier text stays.
    const auto *found = std::find_if(std::begin(statuses), std::end(statuses),
                                     [count](const auto &status) { return status.first == count; });
    return found == std::end(statuses) ? nullptr : found->second;
}

std::vector<const char *> making_statuses()
{
    std::vector<const char *> texts;
    // The texts come back in table order, which is the order they show in.
    for (const auto &status : statuses)
        texts.push_back(status.second);
    return texts;
}

Made make_solution(const std::function<void(int count)> &failed)
{
    Made made;
    // The count includes the successful attempt: success on the third call of generate leaves
    // attempts at 3, after failed(1) and failed(2).
    made.attempts = 1;
    // There is no limit on the number of retries.
    while (!generate(made.solution)) {
        failed(made.attempts);
        ++made.attempts;
    }
    return made;
}
