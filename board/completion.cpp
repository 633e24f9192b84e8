/*
 * Defines Form2's DONE, finishing and scoring members, all with empty bodies.
 */
#include "board/form2.h"

void Form2::Done_but_Click() {}
void Form2::finish_puzzle() {}
void Form2::compute_score() {}
