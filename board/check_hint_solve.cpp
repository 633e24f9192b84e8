/*
 * Defines Form2's CHECK, HINT, SOLVE and mistake-marking members, all with empty bodies.
 */
#include "board/form2.h"

void Form2::check_but_Click() {}
void Form2::hint_but_Click() {}
void Form2::solve_but_Click() {}
void Form2::Solve_it() {}
void Form2::show_mistakes(const std::array<std::array<QString, 10>, 10> &) {}
