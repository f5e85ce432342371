// Loading a scene's picture into page 4, through page 5: alone, keeping the
// colours in force, or with its own palette, which is then applied.
#pragma once

#include <string>

#include "core/Game.h"
#include "core/SceneKit.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"

inline void loadScenePicture(Game& game, const std::string& name) { loadPictureInto(game, kScenePage, name); }

inline void loadScenePictureWithPalette(Game& game, const std::string& name) {
    loadPictureInto(game, kScenePage, name, PictureLoad::WithPalette);
    applyPalette(game);
}
