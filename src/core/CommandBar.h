// The twelve commands of the overworld's command bar. Each opens the scene
// for the object on the party's cell, or refuses with a message box.
#pragma once

#include "core/Game.h"

constexpr int kCommandCount = 12;

// Command 0..11 by its place on the bar, left to right.
void runCommand(Game& game, int command);
