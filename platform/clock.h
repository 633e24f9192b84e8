#pragma once
#include "platform/service.h"
#include <QDateTime>

namespace platform {

// Time for the game clock and for printed dates. seconds() is monotonic: it never
// jumps back at midnight or when the system clock is set.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;
    virtual QDateTime dateTime() = 0;
};

inline double now() { return Service<Clock>::get().seconds(); }
inline QDateTime currentDateTime() { return Service<Clock>::get().dateTime(); }

} // namespace platform
