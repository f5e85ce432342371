// The program's entry and exit.
#pragma once

#include "ground/Game.h"

// Start-up, title and intro, the start menu loop and play; returns when the
// player quits or wins.
void runProgram(Game& game);
// Stops the song, releases the driver and prints the farewell line. Called by
// main after runProgram returns and when the window is closed or the script ends.
void endProgram(Game& game);
