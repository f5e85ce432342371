/*
 * Shows the party's goods over a picture and waits for input; the palette is saved before the
 * first wipe and put back after the last, so the caller's colours return.
 */
#include "party/GoodsSack.h"

#include "core/SceneKit.h"
#include "party/GoodsColumns.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"

void showGoodsSack(Game& game) {
    savePalette(game);
    hideMouse(game);
    wipeToColour(game, 0, 0);
    loadPicture(game, kComposePage, kScenePage, "EISK3.MCP", 1);
    applyPalette(game);
    copyPage(game, kScenePage, kComposePage);
    drawGoodsColumns(game, kComposePage, game.state.partyGoods);
    showPage(game, kComposePage);
    waitForSceneClick(game, {});
    wipeToColour(game, 0, 0);
    restorePalette(game);
    applyPalette(game);
}
