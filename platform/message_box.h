#pragma once
#include "platform/service.h"
#include <QString>

namespace platform {

// Styles of the game's message boxes, by the values the game has always given them;
// both carry the information icon.
enum class Style { OkCancel = 65, YesNo = 68 };
using enum Style;

enum class Answer { Ok, Cancel, Yes, No };

// A modal message box: prompt, style, title. A carriage return in the prompt starts a
// new line. Escape or closing the box counts as Cancel or No.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual Answer ask(const QString &prompt, Style style, const QString &title) = 0;
};

// How wide a window must be for its title bar to show the whole title.
int titleBarWidth(const QString &title);

inline Answer ask(const QString &prompt, Style style, const QString &title)
{
    return Service<MessageBox>::get().ask(prompt, style, title);
}

} // namespace platform
