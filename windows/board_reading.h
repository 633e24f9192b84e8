#pragma once
#include "engine/play.h"

class Form2;

namespace play {

// The board window's cells as plain values, and back: write() changes only what differs.
Board read(const Form2 &form);
void write(Form2 &form, const Board &board);

} // namespace play
