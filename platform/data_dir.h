#pragma once
#include <QString>

namespace platform {

// A data file of the game (the intro clip, say), found beside the executable as
// ../share/sudoku-tessaro/NAME, both in the build tree and where it is installed.
QString dataFile(const QString &name);

} // namespace platform
