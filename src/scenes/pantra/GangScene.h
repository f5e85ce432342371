// Talking to the gang named by currentObject.
#pragma once

#include "ground/Game.h"

// What a gang asks for: goods g (the second digit of the cell key in
// decimal, 0 for a key of one digit, at most 7) and 3 units per object number.
struct GangDemand {
    int goods = 0;
    int quantity = 0;
};
GangDemand gangDemand(int cellKey, int gangObject);

void runGangScene(Game& game);
