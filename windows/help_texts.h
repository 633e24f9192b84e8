#pragma once
#include <QString>

// The texts that the help pages put together when they load, in the player's
// language. A carriage return (character 13) starts a new line.
namespace help_text {

QString rules();
QString tutorial();
QString historyOrigins();
QString historyMeaning();
QString historyJapan();

} // namespace help_text
