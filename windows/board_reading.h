#pragma once
#include "engine/judge.h"

class Form2;

namespace judge {

// The board as the judge sees it: each cell's text, and which cells are locked.
Board read(const Form2 &form);

} // namespace judge
