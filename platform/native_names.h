#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// File names the system holds as bytes that are not valid UTF-8. Qt's folder listings
// leave such entries out, and Qt gives such a name as text with U+FFFD for each bad
// byte, so that two different names can come out as the same text.
namespace platform {

// The entries of `folder` (as the system spells it) whose names Qt cannot spell.
QList<QByteArray> undecodableNames(const QByteArray &folder);

} // namespace platform
