/*
 * Draws and operates a page that moves counts between the party and a place. The caller keeps the
 * selected row and the two columns, and handleTransferClick changes them in place without
 * redrawing the page, so drawTransferPage must follow for a move to be seen.
 */
#include "scenes/pantra/TransferPage.h"

#include <algorithm>

#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "text/Font.h"
#include "ground/AmountKeypad.h"

using namespace layout::depotPage;

int transferAmount(uint16_t& from, uint16_t& to, int32_t amount) {
    // Three limits apply in turn: no negative amount, no more than the room left, no more than the
    // stock. Asked for 100 with room for 30 and 50 in stock, it moves 30.
    int32_t moved = std::max<int32_t>(amount, 0);
    // The inner minimum keeps the room at zero, not below it, when the target already exceeds the
    // limit.
    moved = std::min<int32_t>(moved, kAmountLimit - std::min<int32_t>(to, kAmountLimit));
    moved = std::min<int32_t>(moved, from);
    from = static_cast<uint16_t>(from - moved);
    to = static_cast<uint16_t>(to + moved);
    return moved;
}

void drawTransferPage(Game& game, const TransferPage& page, int selected) {
    copyPage(game, kScenePage, kComposePage);
    for (int row = 0; row < page.rows.rowCount; ++row) {
        const int y = page.rows.firstRow + kRowPitch * row;
        drawShadowedNumberRight(game, kComposePage, page.party[row], kPartyColumnEnd, y);
        drawShadowedNumber(game, kComposePage, page.place[row], {kPlaceColumn, static_cast<int16_t>(y)});
    }
    const layout::Rect& frame = page.frame.rect;
    const layout::Rect& frames = page.rows.frames.rect;
    copyBlockTransparent(game, kOverlayPage, frame.left, frame.top, frame.width(), frame.height(), kComposePage,
                         frames.left, frames.top + kRowPitch * selected);
    drawEnteredAmount(game, kComposePage, kKeypad);
    hideMouse(game);
    showPage(game, kComposePage);
}

AreaList transferPageAreas(const TransferPage& page) {
    return AreaList{page.rows.toParty, page.rows.toPlace, page.rows.rows, kExit}.add(kKeypad);
}

TransferClick handleTransferClick(Game& game, const TransferPage& page, int& selected, const SceneClick& click) {
    if (click.on(page.rows.toParty)) {
        transferAmount(page.place[selected], page.party[selected], game.enteredAmount);
    } else if (click.on(page.rows.toPlace)) {
        transferAmount(page.party[selected], page.place[selected], game.enteredAmount);
    } else if (click.on(page.rows.rows)) {
        // Integer division turns the height into a row. The cap catches clicks below the last one:
        // with 4 rows, a result of 4 becomes 3.
        selected = std::min((click.y - page.rows.rows.rect.top) / kRowPitch, page.rows.rowCount - 1);
    } else if (click.on(kExit)) {
        return TransferClick::Exit;
    } else if (click.on(kKeypad.band)) {
        const KeypadKey key = pressKeypad(game, kKeypad, click.x, click.y);
        if (key == KeypadKey::Page && page.pageKey) return TransferClick::Page;
    } else {
        return TransferClick::Ignored;
    }
    return TransferClick::Handled;
}
