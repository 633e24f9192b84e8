/*
 * On glibc, queues one malloc_trim on the application's event loop; elsewhere, or before the
 * application exists, the call does nothing.
 */
#include "platform/memory.h"
#include <QCoreApplication>
#include <QTimer>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void releaseFreedMemorySoon()
{
#ifdef __GLIBC__
    static bool pending = false;
    if (pending || !QCoreApplication::instance())
        return;
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        pending = false;
        malloc_trim(0);
    });
#endif
}

} // namespace platform
