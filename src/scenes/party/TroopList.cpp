/*
 * Shows the party's troop numbers on a picture of their own until a click. The numbers are written
 * on a copy in the compose page before it is shown.
 */
#include "scenes/party/TroopList.h"

#include "ground/SceneKit.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"

// The list closes on any click; no cursor is shown over it.
void showTroopList(Game& game) {
    enterScenePicture(game, layout::troopList::kPicture);
    copyPage(game, kScenePage, kComposePage);
    // The layout's list sets how many types are drawn, so partyTroops must have at least that many
    // entries, in the same order.
    for (int type = 0; type < static_cast<int>(layout::troopList::kTroops.size()); ++type) {
        const layout::Rect& place = layout::troopList::kTroops[type].rect;
        drawShadowedNumber(game, kComposePage, game.state.partyTroops[type], {place.left, place.top});
    }
    showPage(game, kComposePage);
    waitForClick(game);
    leaveScenePicture(game);
}
