#pragma once
#include <QAction>
#include <QKeySequence>
#include <QMenu>

// A menu item with its caption, already translated, and its shortcut written as in
// "Ctrl+N" (none when empty).
inline QAction *addMenuItem(QMenu *menu, const QString &caption, const char *keys)
{
    QAction *action = menu->addAction(caption);
    action->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
    return action;
}
