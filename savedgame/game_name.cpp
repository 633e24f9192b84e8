/*
 * Returns what follows the last slash or backslash, or the whole path.
 */
#include "savedgame/game_name.h"
#include <algorithm>

QString trim_name(const QString &path)
{
    return path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}
