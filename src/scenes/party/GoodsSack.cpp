/*
 * Shows the party's goods over the sack picture until the player clicks, then brings back the
 * saved palette and leaves the screen wiped.
 */
#include "scenes/party/GoodsSack.h"

#include "ground/SceneKit.h"
#include "scenes/party/GoodsColumns.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"

void showGoodsSack(Game& game) {
    savePalette(game);
    hideMouse(game);
    wipeToColour(game, 0, 0);
    loadScenePictureWithPalette(game, layout::goodsSack::kPicture);
    copyPage(game, kScenePage, kComposePage);
    drawGoodsColumns(game, kComposePage, game.state.partyGoods);
    showPage(game, kComposePage);
    waitForSceneClick(game, {});
    wipeToColour(game, 0, 0);
    restorePalette(game);
    applyPalette(game);
}
