#pragma once
#include "engine/game.h"
#include <QByteArray>
#include <cstddef>
#include <deque>
#include <vector>

// Undo and redo of the player's own moves. A step is one entry change or one change of
// pencil marks; an entry takes the marks it clears from its row, column and box along in
// the same step. Anything that reveals or judges (a hint, CHECK's marking, SOLVE) or lays
// a new board ends the undo stack, so that it cannot be undone.
namespace undo {

// One cell before and after a step.
struct Change {
    int cell = 0;
    model::Cell before, after;

    bool operator==(const Change &) const = default;
};

using Step = std::vector<Change>;

// What changed in the cells from one game to the other: one step.
Step changes(const model::Game &before, const model::Game &after);
// The game with a step taken back (undo) or again (redo).
model::Game applied(model::Game game, const Step &step, bool back);

// The steps are kept packed, five bytes a changed cell, so that a step over the whole
// board (filling in or clearing every mark) takes a few hundred bytes. When the steps
// kept pass `limit` bytes, the oldest are forgotten; the newest step is always kept.
class Stack {
public:
    static constexpr std::size_t DefaultLimit = 1024 * 1024;
    explicit Stack(std::size_t limit = DefaultLimit) : limit_(limit) {}

    // A new step; the steps undone before it can no longer be redone. An empty step is no step.
    void record(const Step &step);
    // The step to take back or to take again, or nullptr when there is none. It stays
    // valid until the stack is next used.
    const Step *undo();
    const Step *redo();
    void clear();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The memory the kept steps take, their bookkeeping included.
    std::size_t bytes() const { return bytes_; }

private:
    static std::size_t cost(const QByteArray &packed);
    const Step *moved(std::deque<QByteArray> &from, std::deque<QByteArray> &to);

    std::size_t limit_;
    std::size_t bytes_ = 0;
    std::deque<QByteArray> done_;
    std::deque<QByteArray> undone_;
    Step handedOut_;
};

} // namespace undo
