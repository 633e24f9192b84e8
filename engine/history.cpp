/*
 * Keeps two stacks of steps: record pushes onto the done stack and empties the undone one, while
 * undo and redo move the top step across and return it.
 */
#include "engine/history.h"

namespace history {

void History::record(Step step)
{
    if (step.empty())
        return;
    done_.push_back(std::move(step));
    undone_.clear();
}

const Step *History::undo()
{
    if (done_.empty())
        return nullptr;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    // The pointer refers into the vector, so it stays valid only until the next change to the
    // history.
    return &undone_.back();
}

const Step *History::redo()
{
    if (undone_.empty())
        return nullptr;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return &done_.back();
}

void History::clear()
{
    done_.clear();
    undone_.clear();
}

} // namespace history
