#include "engine/undo.h"

namespace undo {

Step changes(const model::Game &before, const model::Game &after)
{
    Step step;
    for (int k = 0; k < 81; ++k)
        if (before.cells[k] != after.cells[k])
            step.push_back({k, before.cells[k], after.cells[k]});
    return step;
}

model::Game applied(model::Game game, const Step &step, bool back)
{
    for (const Change &c : step)
        game.cells[c.cell] = back ? c.before : c.after;
    return game;
}

void Stack::record(Step step)
{
    if (step.empty())
        return;
    done_.push_back(std::move(step));
    undone_.clear();
}

const Step *Stack::undo()
{
    if (done_.empty())
        return nullptr;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return &undone_.back();
}

const Step *Stack::redo()
{
    if (undone_.empty())
        return nullptr;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return &done_.back();
}

void Stack::clear()
{
    done_.clear();
    undone_.clear();
}

} // namespace undo
