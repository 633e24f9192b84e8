#include "board/form2.h"

void Form2::PrintWorksheet_Click() {}
