// The task list: Pantra's orders given and done.
#pragma once

#include "core/Game.h"

void showTaskList(Game& game);
