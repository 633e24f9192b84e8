#pragma once
#include "commands/check_hint_solve.h"
#include "commands/closing.h"
#include "commands/completion.h"
#include "commands/help.h"
#include "commands/new_game.h"
#include "commands/open_save.h"
#include "commands/print.h"
