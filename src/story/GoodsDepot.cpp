/*
 * Runs the screen on which the party and a goods depot exchange stock. A click picks a goods row,
 * changes the amount on the keypad or moves that amount one way or the other, and the whole page
 * is then composed anew from the game state. Transfers write straight into that state, so they
 * hold at once and leaving the screen has nothing left to store.
 */
#include "story/GoodsDepot.h"

#include <algorithm>

#include "core/SceneKit.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/StoryLayout.h"
#include "towns/AmountKeypad.h"

namespace {

using namespace layout::depotPage;
using layout::goodsDepot::kPartyEnd;
using layout::goodsDepot::kPlaceX;
constexpr const Rows& kRows = kGoodsRows;

// Starts from the clean scene page every time, so the old numbers and the old selection mark
// vanish without being erased one by one.
void drawDepot(Game& game, const WorldObject& depot, int selected) {
    const GameState& state = game.state;
    copyPage(game, kScenePage, kComposePage);
    for (int goods = 0; goods < kGoodsCount; ++goods) {
        const int y = kRows.firstRow + kRowPitch * goods;
        drawShadowedNumberRight(game, kComposePage, state.partyGoods[goods], kPartyEnd, y);
        drawShadowedNumber(game, kComposePage, depot.goods[goods], {kPlaceX, static_cast<int16_t>(y)});
    }
    const layout::Rect& mark = layout::overlaySheet::kGoodsDepotMark.rect;
    copyBlockTransparent(game, kOverlayPage, mark.left, mark.top, mark.width(), mark.height(), kComposePage,
                         kRows.frames.rect.left, kRows.frames.rect.top + kRowPitch * selected);
    drawEnteredAmount(game, kComposePage, kKeypad);
    hideMouse(game);
    showPage(game, kComposePage);
}

// What can move from `from` to `to`: the amount shown, cut to what the
// giver holds and to the room the taker has below the limit.
uint16_t movable(int32_t amount, uint16_t from, uint16_t to) {
    // Room stays at 0 for a taker already past the limit. With 50 asked, 30 held and room for 20,
    // 20 move.
    const int32_t room = std::max(0, kAmountLimit - to);
    return static_cast<uint16_t>(std::max<int32_t>(0, std::min({amount, room, static_cast<int32_t>(from)})));
}

// Takes and adds the same cut amount, so the sum of both counts is unchanged and neither can wrap.
void move(uint16_t& from, uint16_t& to, int32_t amount) {
    const uint16_t moved = movable(amount, from, to);
    from = static_cast<uint16_t>(from - moved);
    to = static_cast<uint16_t>(to + moved);
}

}  // namespace

void runGoodsDepot(Game& game, DepotPalette palette, GoodsDepotPicture picture) {
    GameState& state = game.state;
    // The index must name a table entry; otherwise the call ends before screen or palette are
    // touched.
    if (state.currentObject >= kObjectCount) return;
    WorldObject& depot = state.objectTable[state.currentObject];

    hideMouse(game);
    // Must come before the load below, whose picture brings its own palette.
    if (palette == DepotPalette::SaveAndRestore) savePalette(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadPictureInto(game, kScenePage, picture == GoodsDepotPicture::SecondDepot ? "EISK155.MCP" : "EISK156.MCP",
                    PictureLoad::WithPalette);
    applyPalette(game);
    game.enteredAmount = 0;
    int selected = 0;
    drawDepot(game, depot, selected);

    const AreaList areas{kRows.toParty, kRows.toPlace, kRows.rows, kKeypad.band, kExit};
    for (;;) {
        const SceneClick click = waitForAreaClick(game, areas);
        if (click.on(kExit)) break;
        if (click.on(kRows.toParty)) {
            move(depot.goods[selected], state.partyGoods[selected], game.enteredAmount);
        } else if (click.on(kRows.toPlace)) {
            move(state.partyGoods[selected], depot.goods[selected], game.enteredAmount);
        } else if (click.on(kRows.rows)) {
            // Whole row pitches below the top edge give the row; the cap keeps clicks under the
            // last row on the last goods.
            selected = std::min((click.y - kRows.rows.rect.top) / kRowPitch, kGoodsCount - 1);
        } else {
            const KeypadKey key = pressKeypad(game, kKeypad, click.x, click.y);
            // No OK and no page here: take and store act on the amount shown.
            if (key != KeypadKey::Amount && key != KeypadKey::All) continue;
        }
        drawDepot(game, depot, selected);
    }

    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    if (palette == DepotPalette::SaveAndRestore) {
        restorePalette(game);
        applyPalette(game);
    }
}
