#pragma once
#include "platform/service.h"
#include <QString>

namespace platform {

// Styles of the game's message boxes; both carry the information icon.
inline constexpr int OkCancel = 65;
inline constexpr int YesNo = 68;

enum class Answer { Ok, Cancel, Yes, No };

// A modal message box: prompt, style, title. A carriage return in the prompt starts a
// new line. Escape or closing the box counts as Cancel or No.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual Answer ask(const QString &prompt, int style, const QString &title) = 0;
};

inline Answer ask(const QString &prompt, int style, const QString &title)
{
    return Service<MessageBox>::get().ask(prompt, style, title);
}

} // namespace platform
