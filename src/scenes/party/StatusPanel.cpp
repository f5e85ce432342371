/*
 * Composes the party's figures over a full picture and holds the page until a click. The picture
 * is loaded into the scene page and copied to the compose page, and the figures are written on
 * that copy alone, so the page is shown only once it is complete. The figures come straight from
 * the game state except the camps held now, which are counted from the object table. Nothing in
 * the state is changed.
 */
#include "scenes/party/StatusPanel.h"

#include "ground/SceneKit.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::statusPage;

constexpr int kTroopRows = 5;

// Numbers end at the area's right edge, so short and long ones line up; row 2 stands two row
// pitches below the area's top.
void drawFigure(Game& game, int32_t value, const layout::Area& area, int row = 0) {
    drawNumberRight(game, kComposePage, value, area.rect.right, area.rect.top + kRowPitch * row, kWhite,
                    kTransparent);
}

// The camps the party holds now, counted in the table as it stands.
int campsHeld(const GameState& state) {
    int count = 0;
    // The count starts at entry 1, so entry 0 of the table is left out.
    for (int n = 1; n < kObjectCount; ++n) count += state.objectTable[n].kind == Kind::kConqueredCamp;
    return count;
}

}  // namespace

// Drawn in the overworld's palette: the page brings none of its own.
void showStatusPanel(Game& game) {
    const GameState& state = game.state;
    wipeToColour(game, 0, 0);
    loadPictureInto(game, kScenePage, layout::statusPage::kPicture);
    copyPage(game, kScenePage, kComposePage);
    for (int type = 0; type < kTroopRows; ++type) drawFigure(game, state.partyTroops[type], kTroops, type);
    for (int goods = 0; goods < kGoodsCount; ++goods) drawFigure(game, state.partyGoods[goods], kGoods, goods);
    drawFigure(game, state.chips, kChips);
    drawFigure(game, state.castleCount, kCastles);
    drawFigure(game, campsHeld(state), kCampsHeld);
    drawFigure(game, state.campsConquered, kCampsConquered);
    drawFigure(game, state.unitsDestroyed, kUnitsDestroyed);
    showPage(game, kComposePage);
    waitForSceneClick(game, {});
    wipeToColour(game, 0, 0);
}
