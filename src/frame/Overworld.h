// The overworld: the window onto the map, the world clock, the step-driven
// events, the right-hand panel and the command bar.
#pragma once

#include "ground/Game.h"

enum class PlayEnd {
    Defeat,      // back to the start menu
    EndProgram,  // victory, or quit from the in-game menu
};

PlayEnd runOverworld(Game& game);

// One frame of the map window on page 5, from the frame in page 1 and the
// tile sheets in pages 2 and 3; the name of objectHere (when it is an object)
// on the top line. The overworld's arrow is not part of it.
void composeOverworldView(Game& game, int objectHere);

// A word centred in the panel's note field under its buttons.
void writeButtonNote(Game& game, int page, const char* text);

// The two forms of the map window; both keep the party's cell at the same
// place on the screen.
void setNormalView(GameState& state);
void setCloseView(GameState& state);
