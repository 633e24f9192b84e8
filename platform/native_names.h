#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// File names the system holds as bytes that are not valid UTF-8. Qt's folder listings
// leave such entries out, and Qt gives such a name as text with U+FFFD for each bad
// byte, so that two different names can come out as the same text.
namespace platform {

// U+FFFD, the text Qt gives for each byte it cannot spell, in UTF-8.
inline constexpr char replacementCharacter[] = "\xEF\xBF\xBD";

// The entries of `folder` (as the system spells it) whose names Qt cannot spell.
QList<QByteArray> undecodableNames(const QByteArray &folder);

// `name` with each byte that is not part of valid UTF-8 written as a backslash and
// three octal digits ("caf\351.sku"): unlike Qt's text, it tells such names apart.
QString escapedName(const QByteArray &name);

// The entry the player picked in the Open dialog from among entries whose names give
// the same text. The text goes to the game as every path does; the entry's bytes are
// kept here, so that opening and saving that text reach the entry picked. An empty
// path forgets it.
void keepPickedEntry(const QByteArray &path);

// The bytes of the entry picked for the absolute `path`, or nothing when the last pick
// was for another text.
QByteArray pickedEntry(const QString &path);

// The bytes of the argument on the game's command line (a file manager's double click)
// that Qt gives as the absolute `path`, made absolute from the folder the game started
// in; nothing when no argument that is not valid UTF-8 gives that text.
QByteArray commandLineEntry(const QString &path);

} // namespace platform
