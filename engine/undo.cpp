/*
 * Keeps each step as a byte string of five bytes per changed cell (the cell index, then the cell
 * before and after in two bytes each) in a done deque. Undo and redo move the newest string
 * between the done and undone deques and decode it into one shared Step. bytes_ counts the cost of
 * both deques together.
 */
#include "engine/undo.h"

namespace undo {

namespace {

// A cell in two bytes: the digit in bits 0-3, the kind in 4-5, the mistake mark in 6
// and the marks 1..9 in bits 7-15.
quint16 packed(const model::Cell &c)
{
    // Example: digit 5, kind 1, no mistake, only mark 3 (marks 8): 5 | 16 | 0 | 4 << 7 gives 533.
    return quint16(c.digit | int(c.kind) << 4 | int(c.wrong) << 6 | (c.marks >> 1) << 7);
}

model::Cell unpacked(quint16 bits)
{
    model::Cell c;
    c.digit = bits & 0xF;
    c.kind = model::Kind((bits >> 4) & 0x3);
    c.wrong = (bits >> 6) & 1;
    // Shifting back by one puts mark n at bit n again, leaving bit 0 of marks clear.
    c.marks = quint16((bits >> 7) << 1);
    return c;
}

void append16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    // Low byte first, the order read16 expects.
    out.append(char(value >> 8));
}

quint16 read16(const QByteArray &in, qsizetype at) { return quint16(quint8(in[at]) | quint8(in[at + 1]) << 8); }

constexpr qsizetype ChangeBytes = 5; // the cell, then the cell before and after

} // namespace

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

// A packed step's array, its heap block and its place in the deque.
std::size_t Stack::cost(const QByteArray &packed)
{
    return sizeof(QByteArray) + std::size_t(packed.capacity()) + 32;
}

void Stack::record(const Step &step)
{
    if (step.empty())
        return;
    QByteArray packedStep;
    packedStep.reserve(qsizetype(step.size()) * ChangeBytes);
    for (const Change &c : step) {
        // The cell index fits one byte, as changes() only yields 0 to 80.
        packedStep.append(char(c.cell));
        append16(packedStep, packed(c.before));
        append16(packedStep, packed(c.after));
    }
    // The undone steps' cost leaves bytes_ along with them.
    for (const QByteArray &s : undone_)
        bytes_ -= cost(s);
    undone_.clear();
    bytes_ += cost(packedStep);
    done_.push_back(std::move(packedStep));
    // The size test keeps the step just pushed even when it alone passes limit_.
    while (bytes_ > limit_ && done_.size() > 1) {
        bytes_ -= cost(done_.front());
        done_.pop_front();
    }
}

const Step *Stack::moved(std::deque<QByteArray> &from, std::deque<QByteArray> &to)
{
    if (from.empty())
        return nullptr;
    to.push_back(std::move(from.back()));
    from.pop_back();
    const QByteArray &s = to.back();
    // The Step handed out is rebuilt here on each call, so the previous pointer's contents are
    // overwritten.
    handedOut_.clear();
    for (qsizetype at = 0; at + ChangeBytes <= s.size(); at += ChangeBytes)
        handedOut_.push_back({quint8(s[at]), unpacked(read16(s, at + 1)), unpacked(read16(s, at + 3))});
    return &handedOut_;
}

const Step *Stack::undo() { return moved(done_, undone_); }
const Step *Stack::redo() { return moved(undone_, done_); }

void Stack::clear()
{
    done_.clear();
    undone_.clear();
    bytes_ = 0;
}

} // namespace undo
