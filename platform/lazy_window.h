#pragma once
#include "platform/memory.h"
#include <QObject>
#include <QPointer>
#include <functional>

// A window is built the first time it is used and destroyed when it is closed
// (each window sets Qt::WA_DeleteOnClose), so the next use builds it afresh. What a
// destroyed window held goes back to the system.
//
// A window may also be built ahead of its first use, while the program has time to
// spare: it waits as a spare, not yet in use, until window<W>() takes it. Whoever
// wires a window to the rest of the program sets a creation hook, which runs once for
// each window when it comes into use.
namespace platform {

template <class W>
QPointer<W> &windowSlot()
{
    static QPointer<W> instance;
    return instance;
}

template <class W>
QPointer<W> &spareSlot()
{
    static QPointer<W> instance;
    return instance;
}

template <class W>
std::function<void(W &)> &creationHook()
{
    static std::function<void(W &)> hook;
    return hook;
}

template <class W>
void onCreation(std::function<void(W &)> hook)
{
    creationHook<W>() = std::move(hook);
}

template <class W>
W &window()
{
    auto &slot = windowSlot<W>();
    if (!slot) {
        auto &spare = spareSlot<W>();
        slot = spare ? spare.data() : new W;
        spare = nullptr;
        QObject::connect(slot, &QObject::destroyed, &releaseFreedMemorySoon);
        if (creationHook<W>())
            creationHook<W>()(*slot);
    }
    return *slot;
}

// The window in use, or nullptr: a spare is not in use.
template <class W>
W *existingWindow()
{
    return windowSlot<W>().data();
}

} // namespace platform
