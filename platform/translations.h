#pragma once

class QLocale;
class QTranslator;

namespace platform {

// Puts the game into the first of the player's languages (QLocale::system().uiLanguages())
// that it has a translation for, from the data folder's translations/, together with
// Qt's own translation of the same language so that standard buttons and dialogs match.
// A language with no translation of its own country takes another of the same language
// (Portuguese of Portugal gets Brazil's). Dates and numbers then follow that language
// too: when the system's locale speaks another, the default locale becomes the
// player's language. English needs none, and a player who prefers English gets it even
// when a language listed after it has a translation. Returns whether a translation was
// loaded.
bool loadTranslations();
bool loadTranslations(const QLocale &locale);

// Installs `translator` as the game's translation: the game runs in it, and
// translated() holds, until it is deleted. The caller keeps it.
bool useTranslation(QTranslator *translator);

// Whether the game runs in a translation rather than in its own English.
bool translated();

} // namespace platform
