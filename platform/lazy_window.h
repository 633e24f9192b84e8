#pragma once
#include <QPointer>

// A window is built the first time it is used and destroyed when it is closed
// (each window sets Qt::WA_DeleteOnClose), so the next use builds it afresh.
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
    if (!slot)
        slot = new W;
    return *slot;
}

template <class W>
W *existingWindow()
{
    return windowSlot<W>().data();
}

} // namespace platform
