// Reading worlds and saved games, writing saved games. Every file is
// untrusted: one that cannot be opened, is shorter than its layout or names
// a cell outside the map is refused whole, and the running game is left as
// it was. Object numbers and positions that would point outside their
// tables are cut back to "none" or into the map.
#pragma once

#include <string>

#include "ground/Game.h"

// The world named in fileNameBuffer, from the saves or the data directory:
// its map layers, header and object table replace the game's.
bool readWorld(Game& game);
// A saved game (.EST) from the saves directory; replaces everything it holds.
// Read or written, its bytes are kept in game.savedGame.
bool readSavedGame(Game& game, const std::string& name);
// Writes the running game whole, or nothing; the game is left untouched.
bool writeSavedGame(Game& game, const std::string& name);
// Nothing would be lost by closing: the game is as it was last saved or loaded.
bool gameIsSaved(const Game& game);
