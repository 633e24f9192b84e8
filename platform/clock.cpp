/*
 * Supplies the default Clock service: seconds() counts from this clock's construction on a
 * QElapsedTimer, dateTime() gives local time, and sleep() blocks the current thread.
 */
#include "platform/clock.h"
#include <QElapsedTimer>
#include <QThread>

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
    SystemClock() { timer_.start(); }
    double seconds() override { return double(timer_.nsecsElapsed()) / 1e9; }
    QDateTime dateTime() override { return QDateTime::currentDateTime(); }
    void sleep(int milliseconds) override { QThread::msleep(milliseconds); }

private:
    QElapsedTimer timer_;
};

} // namespace

template <>
std::unique_ptr<Clock> Service<Clock>::makeDefault()
{
    return std::make_unique<SystemClock>();
}

} // namespace platform
