#pragma once
#include "savedgame/game_file.h"
#include <QString>
#include <optional>

// Game files on disk. Writing is all or nothing: the new game goes to a temporary file
// beside the target, which replaces the target only once it is complete, so a failure
// or a crash part of the way leaves the previous file as it was. The one exception is
// an existing file the player may write in a folder they may not: there is no room for
// a temporary file, so the game is written over the file in place.
namespace game_storage {

struct Loaded {
    std::optional<game_file::GameRecord> game;
    QString problem; // why the file could not be opened as a game, when `game` is empty
};

// Reads no more of the file than a saved game can need; a folder, a pipe or a device
// is refused without being read.
Loaded load(const QString &path);

// Whether save() writes over the file in place rather than all or nothing.
bool writesInPlace(const QString &path);

// Returns why the game was not written, or an empty string once it is in place.
QString save(const QString &path, const game_file::GameRecord &game);

} // namespace game_storage
