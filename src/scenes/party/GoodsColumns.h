// The eight goods in two columns of four, as the goods sack and the loot of
// a beaten place show them.
#pragma once

#include <array>
#include <cstdint>

#include "ground/Game.h"

void drawGoodsColumns(Game& game, int page, const std::array<uint16_t, kGoodsCount>& goods);
