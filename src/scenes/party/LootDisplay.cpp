#include "scenes/party/LootDisplay.h"

#include <algorithm>

#include "ground/SceneKit.h"
#include "scenes/party/GoodsColumns.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"

// The caller waits and leaves; the beaten place keeps its stock, and what
// does not fit below the limit is lost.
void showAndTakeLoot(Game& game) {
    GameState& state = game.state;
    if (state.currentObject >= kObjectCount) return;
    const WorldObject& place = state.objectTable[state.currentObject];
    hideMouse(game);
    wipeToColour(game, 0, 0);
    loadScenePictureWithPalette(game, layout::goodsSack::kLoot);
    copyPage(game, kScenePage, kComposePage);
    drawGoodsColumns(game, kComposePage, place.goods);
    for (int n = 0; n < kGoodsCount; ++n)
        state.partyGoods[n] = static_cast<uint16_t>(std::min(kAmountLimit, state.partyGoods[n] + place.goods[n]));
    showPage(game, kComposePage);
}
