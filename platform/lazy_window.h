#pragma once
#include "platform/memory.h"
#include <QObject>
#include <QPointer>

// A window is built the first time it is used and destroyed when it is closed
// (each window sets Qt::WA_DeleteOnClose), so the next use builds it afresh. What a
// destroyed window held goes back to the system.
namespace platform {

template <class W>
QPointer<W> &windowSlot()
{
    static QPointer<W> instance;
    return instance;
}

template <class W>
W &window()
{
    auto &slot = windowSlot<W>();
    if (!slot) {
        slot = new W;
        QObject::connect(slot, &QObject::destroyed, &releaseFreedMemorySoon);
    }
    return *slot;
}

template <class W>
W *existingWindow()
{
    return windowSlot<W>().data();
}

} // namespace platform
