/*
 * Lets the player move troops and goods between the party and a place, or set men aside for a
 * threatened castle. Both scenes wipe the screen, load their picture and hand pages to
 * runTransferPages, which draws, waits and applies clicks until the exit. The pages point at the
 * amounts themselves, so the store's transfers take effect at once, while reinforcements gather in
 * a separate array first.
 */
#include "scenes/pantra/DepotScene.h"

#include <algorithm>
#include <array>

#include "ground/SceneKit.h"
#include "ground/ObjectLocation.h"
#include "scenes/pantra/TransferPage.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PantraLayout.h"

namespace {

using layout::depotPage::kGoodsRows;
using layout::depotPage::kTroopRows;
using layout::overlaySheet::kDepotFrame;

// Clicks on the page until its exit; the page key switches pages when the
// scene has a second page.
void runTransferPages(Game& game, const TransferPage& troops, const TransferPage* goods,
                      const layout::PictureLayout& troopPicture, const layout::PictureLayout* goodsPicture) {
    const TransferPage* page = &troops;
    int selected = 0;
    for (;;) {
        drawTransferPage(game, *page, selected);
        const SceneClick click = waitForSceneClick(game, transferPageAreas(*page));
        const TransferClick result = handleTransferClick(game, *page, selected, click);
        if (result == TransferClick::Exit) return;
        // Without a second page the page key does nothing. A caller that passes goods has to pass
        // goodsPicture too, as it is dereferenced here.
        if (result == TransferClick::Page && goods) {
            const bool toGoods = page == &troops;
            loadScenePicture(game, toGoods ? *goodsPicture : troopPicture);
            page = toGoods ? goods : &troops;
            // The selection is a row of the page just left, so the new page starts at its first
            // row.
            selected = 0;
        }
    }
}

}  // namespace

void runDepotScene(Game& game, DepotOpener openedBy) {
    GameState& state = game.state;
    WorldObject& place = placeRecord(state, state.currentObject);
    hideMouse(game);
    // Saved before the depot picture brings its own palette; the same condition guards the restore
    // at the end.
    if (openedBy == DepotOpener::Overworld) savePalette(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, layout::depotPage::kDepotTroops);
    game.enteredAmount = 0;
    const TransferPage troops{kTroopRows, state.partyTroops.data(), place.troops.data(), kDepotFrame, true};
    const TransferPage goods{kGoodsRows, state.partyGoods.data(), place.goods.data(), kDepotFrame, true};
    runTransferPages(
        game, troops, &goods, layout::depotPage::kDepotTroops,
        openedBy == DepotOpener::Castle ? &layout::depotPage::kCastleGoods : &layout::depotPage::kDepotGoods);
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    if (openedBy == DepotOpener::Overworld) {
        restorePalette(game);
        applyPalette(game);
    }
}

void runReinforceScene(Game& game) {
    GameState& state = game.state;
    WorldObject& castle = placeRecord(state, state.currentObject);
    // Starts at zero instead of showing the castle's own troops, so the player can take back only
    // men set aside during this visit.
    std::array<uint16_t, kTroopTypeCount> stationTroops{};
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, layout::depotPage::kHelpTroops);
    game.enteredAmount = 0;
    const TransferPage troops{kTroopRows, state.partyTroops.data(), stationTroops.data(), kDepotFrame, false};
    runTransferPages(game, troops, nullptr, layout::depotPage::kHelpTroops, nullptr);
    // The sum is an int and is cut to kAmountLimit before it is narrowed; in 16 bits, 60000 +
    // 10000 would wrap to 4464.
    for (int type = 0; type < kTroopTypeCount; ++type)
        castle.troops[type] = static_cast<uint16_t>(std::min(kAmountLimit, castle.troops[type] + stationTroops[type]));
    // The hall reloads its picture and palette.
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
}
