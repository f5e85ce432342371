/*
 * Draws each count of a goods list at its own place in the sack layout, on whichever page the
 * caller names.
 */
#include "scenes/party/GoodsColumns.h"

#include "ground/SceneKit.h"
#include "screen/layout/PartyLayout.h"

void drawGoodsColumns(Game& game, int page, const std::array<uint16_t, kGoodsCount>& goods) {
    for (int n = 0; n < kGoodsCount; ++n) {
        const layout::Rect& place = layout::goodsSack::kGoods[n].rect;
        drawShadowedNumber(game, page, goods[n], {place.left, place.top});
    }
}
