#pragma once
#include "engine/game.h"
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

class Stack {
public:
    // A new step; the steps undone before it can no longer be redone. An empty step is no step.
    void record(Step step);
    // The step to take back or to take again, or nullptr when there is none.
    const Step *undo();
    const Step *redo();
    void clear();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }

private:
    std::vector<Step> done_;
    std::vector<Step> undone_;
};

} // namespace undo
