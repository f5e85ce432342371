// Loading a scene's picture into page 4, through page 5: alone, keeping the
// colours in force, or with its own palette, which is then applied.
#pragma once

#include <string>

#include "core/Game.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"

inline void loadScenePicture(Game& game, const std::string& name) { loadPicture(game, kComposePage, kScenePage, name, 0); }

inline void loadScenePictureWithPalette(Game& game, const std::string& name) {
    loadPicture(game, kComposePage, kScenePage, name, 1);
    applyPalette(game);
}
