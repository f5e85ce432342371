// The main menu box: new game, load, save, music switch, quit.
#pragma once

#include <cstdint>

#include "ground/Game.h"

enum class MenuChoice : uint8_t {
    Nothing = 0,  // right button
    NewGame = 1,
    LoadGame = 2,
    SaveGame = 3,
    MusicSwitched = 4,
    Quit = 5,
    Help = 6,  // F1 (the help-page comfort): the caller shows the help page
};

// Shows the menu over the current screen and waits for a valid click (Esc
// is the right button, F1 asks for the help page). The music band switches
// the music itself (only with an FM driver).
MenuChoice mainMenu(Game& game);
