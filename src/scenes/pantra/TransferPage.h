// Moving men or goods between the party and a place, one row at a time, by
// the amount typed on the keypad: the pages of the depots, the castle store
// and the men left in a threatened castle share it. The typed amount stays
// after a move, so the same amount can be moved again with one click.
#pragma once

#include <cstdint>

#include "ground/Game.h"
#include "ground/SceneKit.h"
#include "screen/layout/PantraLayout.h"

// Moves up to amount from one count to the other: never more than from
// holds, never past kAmountLimit in to. Returns what was moved.
int transferAmount(uint16_t& from, uint16_t& to, int32_t amount);

// One page: its rows and click areas, the two columns of counts (rowCount
// entries each), the overlay sheet's block that frames the selected row,
// and whether its keypad has a page key.
struct TransferPage {
    const layout::depotPage::Rows& rows;
    uint16_t* party;
    uint16_t* place;
    const layout::Area& frame;
    bool pageKey;
};

// Composes the page on page 5 over the picture in page 4 and shows it: the
// place's counts left-aligned, the party's right-aligned, each with its
// shadow, the frame on the selected row and the typed amount.
void drawTransferPage(Game& game, const TransferPage& page, int selected);

// The page's click areas in the order they are tested.
AreaList transferPageAreas(const TransferPage& page);

enum class TransferClick { Handled, Page, Exit, Ignored };

// Acts on one click of the page: a move, a row chosen, a key of the keypad.
TransferClick handleTransferClick(Game& game, const TransferPage& page, int& selected, const SceneClick& click);
