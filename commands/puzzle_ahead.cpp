/*
 * Keeps at most one graded puzzle made ahead, in a single static Ahead. prepare starts a worker
 * thread that runs attempts until one succeeds or stopping is set, then stores the game under the
 * mutex and ends. The thread's finished handler runs in the thread that owns the QThread object:
 * it clears the pointer, schedules deletion and starts any choice asked for meanwhile. take and
 * ready read the result under the same lock, and stop waits for the worker and discards its
 * puzzle.
 */
#include "commands/puzzle_ahead.h"
#include "platform/random.h"
#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <mutex>
#include <utility>

namespace puzzle_ahead {

namespace {

struct Ahead {
    std::mutex lock;
    std::optional<model::Game> made; // guarded by lock
    // The grade the stored puzzle was made for; take and ready hand it out only for that choice.
    puzzle::Choice madeFor = puzzle::Choice::Classic;
    QThread *thread = nullptr; // the GUI thread's alone
    // The grade the running thread works on; a prepare for that grade while it runs is not queued
    // again.
    puzzle::Choice makingFor = puzzle::Choice::Classic;
    std::optional<puzzle::Choice> wanted; // asked for while the thread made another
    std::atomic<bool> stopping = false;
};

Ahead &ahead()
{
    static Ahead a;
    return a;
}

bool graded(puzzle::Choice choice)
{
    return choice != puzzle::Choice::Classic && choice != puzzle::Choice::Daily;
}

void start(puzzle::Choice choice)
{
    Ahead &a = ahead();
    a.makingFor = choice;
    a.stopping = false;
    a.thread = QThread::create([choice, s = freshSeed()] {
        Ahead &a = ahead();
        std::mt19937_64 random(s);
        // One attempt at a time, so that a stop is heard within one attempt.
        while (!a.stopping)
            if (std::optional<model::Game> game = puzzle::gradedGame(choice, random, 1)) {
                const std::lock_guard<std::mutex> guard(a.lock);
                a.made = std::move(game);
                a.madeFor = choice;
                return;
            }
    });
    QObject::connect(a.thread, &QThread::finished, a.thread, [thread = a.thread] {
        Ahead &a = ahead();
        if (a.thread == thread)
            a.thread = nullptr;
        thread->deleteLater();
        // wanted holds only the latest choice asked for, and stop clears it, so nothing restarts
        // once stopping is set.
        if (const std::optional<puzzle::Choice> next = std::exchange(a.wanted, std::nullopt); next && !a.stopping)
            prepare(*next);
    });
    // The thread ends with the program: the attempt under way is the most it waits for.
    static bool stopsAtQuit = false;
    // The quit connection is made on the first start only, so stop is connected once however many
    // threads are started.
    if (!std::exchange(stopsAtQuit, true))
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &stop);
    a.thread->start(QThread::IdlePriority);
}

} // namespace

std::uint64_t freshSeed()
{
    return std::uint64_t(platform::rnd() * 4294967296.0) << 32 | std::uint64_t(platform::rnd() * 4294967296.0);
}

void prepare(puzzle::Choice choice)
{
    if (!graded(choice))
        return;
    Ahead &a = ahead();
    // A thread that has ended but not yet said so is done with.
    if (a.thread && a.thread->isFinished()) {
        delete a.thread;
        a.thread = nullptr;
        a.wanted.reset();
    }
    if (a.thread) {
        if (a.makingFor != choice)
            a.wanted = choice;
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(a.lock);
        if (a.made && a.madeFor == choice)
            return;
        // A puzzle of another grade is thrown away before one is made for this grade.
        a.made.reset();
    }
    start(choice);
}

bool ready(puzzle::Choice choice)
{
    Ahead &a = ahead();
    const std::lock_guard<std::mutex> guard(a.lock);
    return a.made && a.madeFor == choice;
}

std::optional<model::Game> take(puzzle::Choice choice)
{
    Ahead &a = ahead();
    std::optional<model::Game> taken;
    {
        const std::lock_guard<std::mutex> guard(a.lock);
        if (a.made && a.madeFor == choice)
            taken = std::exchange(a.made, std::nullopt);
    }
    return taken;
}

void stop()
{
    Ahead &a = ahead();
    a.wanted.reset();
    if (a.thread) {
        a.stopping = true;
        // The wait lasts until the worker next checks stopping, at most one attempt away.
        a.thread->wait();
        delete a.thread;
        a.thread = nullptr;
    }
    const std::lock_guard<std::mutex> guard(a.lock);
    a.made.reset();
}

} // namespace puzzle_ahead
