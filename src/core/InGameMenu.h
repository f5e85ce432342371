// The main menu opened from the overworld's panel during play.
#pragma once

#include "core/Game.h"

enum class InGameMenuOutcome {
    ReturnToPlay,  // the overworld settles the party's cell again
    EndProgram,
};

InGameMenuOutcome runInGameMenu(Game& game);
