#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

// Undo and redo of the player's own moves. A step is one entry change or one change of
// pencil marks; an entry takes the marks it clears from its row, column and box along in
// the same step. Anything that reveals or judges (a hint, CHECK's marking, SOLVE) or lays
// a new board ends the history, so that it cannot be undone.
namespace history {

// One cell's entry and marks before and after a step.
struct Change {
    int cell = 0;
    QString textBefore, textAfter;
    quint16 marksBefore = 0, marksAfter = 0;
};

using Step = std::vector<Change>;

class History {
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

} // namespace history
