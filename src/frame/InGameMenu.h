// The main menu opened from the overworld's panel during play.
#pragma once

#include "ground/Game.h"

enum class InGameMenuOutcome {
    ReturnToPlay,  // the overworld settles the party's cell again
    EndProgram,
};

InGameMenuOutcome runInGameMenu(Game& game);

// Closing the window during play: ends the program at once when the game is
// as it was saved, else asks in box 61: save (the file selector, then the
// end), quit, or go on playing (also the right button, Esc).
InGameMenuOutcome runCloseQuestion(Game& game);
