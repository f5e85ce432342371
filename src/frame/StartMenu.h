// The start menu loop and the two ways into play: a new game on a world,
// or a saved game.
#pragma once

#include "ground/Game.h"

// Returns when the player quits or wins.
void runStartMenu(Game& game);

// Loads the overworld's pictures and starts a new game on worldFileName,
// then starts play. A world that cannot be used is refused: the false
// result leaves the game as it was.
bool startNewGame(Game& game);

// The clock starts counting afresh and the overworld's song begins.
void startPlay(Game& game);

// The overworld's frame and tile sheets, loaded after a saved game.
void loadOverworldPictures(Game& game);
