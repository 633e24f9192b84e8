#include "engine/make_puzzle.h"
#include "engine/game_state.h"
#include "engine/generator.h"
#include <QtGlobal>

const char *making_status(int count)
{
    switch (count) {
    case 1: return QT_TRANSLATE_NOOP("Form5", "I won't be long...");
    case 51: return QT_TRANSLATE_NOOP("Form5", "A little longer than I thought.");
    case 101: return QT_TRANSLATE_NOOP("Form5", "I'm trying my best, please be patient.");
    case 201: return QT_TRANSLATE_NOOP("Form5", "This is quite a hard one to solve. Hmmm.");
    case 301: return QT_TRANSLATE_NOOP("Form5", "Maybe you should go and get a drink.");
    case 401: return QT_TRANSLATE_NOOP("Form5", "I only have a small brain, please bear with me.");
    case 501: return QT_TRANSLATE_NOOP("Form5", "I'm almost there. The answer is just around the corner.");
    case 701: return QT_TRANSLATE_NOOP("Form5", "This is proving very tough.  Just hang on another minute.");
    case 901:
        return QT_TRANSLATE_NOOP("Form5", "I'm sweating now.  I think I'm going into overdrive.  "
                                          "Ahh yes that's it, eureka. :-)");
    default: return nullptr;
    }
}

int make_solution(const std::function<void(int count)> &failed)
{
    game::game_name = "";
    int count = 1;
    while (!generate()) {
        failed(count);
        ++count;
    }
    return count;
}
