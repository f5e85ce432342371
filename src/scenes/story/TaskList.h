// The task list: Pantra's orders given and done.
#pragma once

#include <array>

#include "ground/Game.h"

void showTaskList(Game& game);

// The ten rows of the list: the words, whether the task has been given,
// whether it is done.
struct TaskRow {
    const char* text;
    bool shown;
    bool done;
};
std::array<TaskRow, 10> taskRows(const GameState& state);
// The words of the first task given and not yet done, else of the last one
// given (between two orders).
const char* currentTask(const GameState& state);
