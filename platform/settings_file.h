#pragma once
#include <QStringList>

namespace platform {

// The player's settings files are read whole by QSettings, which would wait for good on
// a pipe in their place and take in a file of any length. Any of them that is not a
// regular file of a few kilobytes at most is renamed aside, with a line on the standard
// error, so that the options start from their defaults. Call it once the application's
// name is set and before any QSettings is made; it returns the names given.
QStringList setAsideUnreadableSettings();

// No settings file the game writes comes near this size.
inline constexpr qint64 maxSettingsBytes = 64 * 1024;

} // namespace platform
