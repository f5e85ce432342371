// "EIS.WLD", the world shipped with the game, compiled from data/world/.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/Catalogue.h"

// Compiles the text sources, refuses a world that breaks a design rule, and
// writes the review map (world-map.png) next to the other review pictures.
std::vector<uint8_t> makeDefaultWorld(const BuildContext& context);
