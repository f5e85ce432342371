// Pantra's court and the chain of her orders.
#pragma once

#include "ground/Game.h"

// Camps the party must have conquered before Pantra gives her first order.
constexpr int kCampsForFirstOrder = 8;

void runPantraScene(Game& game);
