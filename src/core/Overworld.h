// The overworld: the window onto the map, the world clock, the step-driven
// events, the right-hand panel and the command bar.
#pragma once

#include "core/Game.h"

// Passes per second when the command line sets none: the Salan march one
// cell per pass while their roamer's clock window is open.
constexpr int kDefaultPassRate = 20;

enum class PlayEnd {
    Defeat,      // back to the start menu
    EndProgram,  // victory, or quit from the in-game menu
};

PlayEnd runOverworld(Game& game);

// The two forms of the map window; both keep the party's cell at the same
// place on the screen.
void setNormalView(GameState& state);
void setCloseView(GameState& state);
