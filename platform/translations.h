#pragma once

class QLocale;

namespace platform {

// Puts the game into the first of the player's languages (QLocale::system().uiLanguages())
// that it has a translation for, from the data folder's translations/, together with
// Qt's own translation of the same language so that standard buttons and dialogs match.
// English needs none, and a player who prefers English gets it even when a language
// listed after it has a translation. Returns whether a translation was loaded.
bool loadTranslations();
bool loadTranslations(const QLocale &locale);

// Whether the game runs in a translation rather than in its own English.
bool translated();

} // namespace platform
