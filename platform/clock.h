#pragma once
#include "platform/service.h"
#include <QDateTime>

namespace platform {

// Time for the game clock, for printed dates and for pacing what the game draws.
// seconds() is monotonic: it never jumps back at midnight or when the system clock
// is set. sleep() blocks the one thread for that long, events and all.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;
    virtual QDateTime dateTime() = 0;
    virtual void sleep(int milliseconds) = 0;
};

inline double now() { return Service<Clock>::get().seconds(); }
inline QDateTime currentDateTime() { return Service<Clock>::get().dateTime(); }
inline void sleep(int milliseconds) { Service<Clock>::get().sleep(milliseconds); }

} // namespace platform
