#pragma once
#include "savedgame/game_file.h"
#include <QDateTime>
#include <QString>
#include <optional>

// Game files on disk.
//
// Writing never leaves a moment at which a kill, a crash or a power cut loses both the
// previous game and the new one. The new game goes to a file beside the target, which
// replaces the target only once it is complete and on disk. The one exception is an
// existing file the player may write in a folder they may not: there is no room for a
// file beside it, so the new game is first made safe in a recovery copy in the player's
// state folder, then written over the file in place, and the copy goes once the file
// holds the whole game. Until then the file does not read as a game, whatever part of
// the old game is left in it, and has its copy (recoveryFor).
//
// Names are the system's bytes: a name that is not valid UTF-8 reaches the game with
// each bad byte turned into U+FFFD, and is found again by the folder entry it stands for
// (the one picked in the Open dialog or named on the command line, where several give
// the same text).
namespace game_storage {

struct Loaded {
    std::optional<game_file::GameRecord> game;
    QString problem; // why the file could not be opened as a game, when `game` is empty
};

// A problem of a file's contents, in the player's language.
QString said(const game_file::Problem &problem);

// Reads no more of the file than a saved game can need; a folder, a pipe or a device
// is refused without being read.
Loaded load(const QString &path);

struct Saved {
    QString problem;          // why the game was not written; empty once it is in place
    bool fileChanged = false; // when it was not: whether the file was written part of the way
};

Saved save(const QString &path, const game_file::GameRecord &game);

// Where a save in place keeps the new game until the file itself holds all of it.
QString recoveryFile(const QString &path);

struct Recovery {
    game_file::GameRecord game;
    QDateTime saved;
};

// The game kept for the file at `path` by a save in place that did not finish, if any.
std::optional<Recovery> recoveryFor(const QString &path);

} // namespace game_storage
