/*
 * Runs the exchange of goods between the party and the depot the party stands on. The player
 * selects a row, sets an amount on the keypad, and then takes or stores; the transfer page is
 * redrawn after each accepted click. The page description points straight at the two stocks in the
 * game state, so a redraw shows a transfer without copying anything back.
 */
#include "scenes/story/GoodsDepot.h"

#include <algorithm>

#include "ground/SceneKit.h"
#include "scenes/pantra/TransferPage.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PantraLayout.h"
#include "ground/AmountKeypad.h"

namespace {

using namespace layout::depotPage;
constexpr const Rows& kRows = kGoodsRows;

}  // namespace

void runGoodsDepot(Game& game, DepotPalette palette, GoodsDepotPicture picture) {
    GameState& state = game.state;
    // currentObject may hold a value beyond the table; then the scene ends before the screen or
    // palette is touched.
    if (state.currentObject >= kObjectCount) return;
    WorldObject& depot = state.objectTable[state.currentObject];

    hideMouse(game);
    // The palette has to be kept before the depot's picture brings its own; the same test at the
    // end brings it back.
    if (palette == DepotPalette::SaveAndRestore) savePalette(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, picture == GoodsDepotPicture::SecondDepot ? layout::depotPage::kSecondGoodsDepot
                                                                                : layout::depotPage::kGoodsDepot);
    // An amount left from an earlier use of the keypad must not act on the first transfer here.
    game.enteredAmount = 0;
    int selected = 0;
    // The depot's goods page is the castle store's, with its own mark and no page key.
    const TransferPage page{kRows, state.partyGoods.data(), depot.goods.data(), layout::overlaySheet::kGoodsDepotMark,
                            false};
    drawTransferPage(game, page, selected);

    const AreaList areas = transferPageAreas(page);
    for (;;) {
        const SceneClick click = waitForAreaClick(game, areas);
        if (click.on(kExit)) break;
        if (click.on(kRows.toParty)) {
            // Taking and storing are the same call with the two stocks exchanged, always for the
            // selected goods.
            transferAmount(depot.goods[selected], state.partyGoods[selected], game.enteredAmount);
        } else if (click.on(kRows.toPlace)) {
            transferAmount(state.partyGoods[selected], depot.goods[selected], game.enteredAmount);
        } else if (click.on(kRows.rows)) {
            // With a pitch of 10, a click 25 below the top gives row 2. The cap keeps a click at
            // the lower edge of the area from selecting a row past the last goods.
            selected = std::min((click.y - kRows.rows.rect.top) / kRowPitch, kGoodsCount - 1);
        } else {
            const KeypadKey key = pressKeypad(game, kKeypad, click.x, click.y);
            // No OK and no page here: take and store act on the amount shown.
            if (key != KeypadKey::Amount && key != KeypadKey::All) continue;
        }
        drawTransferPage(game, page, selected);
    }

    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    if (palette == DepotPalette::SaveAndRestore) {
        restorePalette(game);
        applyPalette(game);
    }
}
