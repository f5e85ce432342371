/*
 * Lets the player look through the stored marks, overwrite one with the party's position, or jump
 * to one. A click is sorted by area, its height gives the mark's row, and the compose page is then
 * rebuilt from the untouched scene page. Closing or a successful jump leaves the loop; the jump
 * itself only moves the view and clears the vehicle flag in the game state.
 */
#include "scenes/party/TeleporterScene.h"

#include <string>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::teleporter;

constexpr int kDark = 0;

// What stands on the mark's cell, or open country.
std::string markLabel(const GameState& state, const TeleportMark& mark) {
    const int16_t object = findObjectAtKey(state, cellKey(mark.x, mark.y));
    return object >= 0 ? objectName(state.objectTable[object]) : "Pampa...";
}

// Starting from a fresh copy of the scene picture removes the old label, numbers and selection
// marker, so nothing has to be erased one by one.
void drawTeleporter(Game& game, int selected) {
    const GameState& state = game.state;
    copyPage(game, kScenePage, kComposePage);
    drawText(game, kComposePage, markLabel(state, state.teleportMarks[selected]).c_str(), kLabel.rect.left,
             kLabel.rect.top, kWhite, kTransparent);
    drawNumber(game, kComposePage, state.partyX, kPartyX.x, kPartyX.y, kDark, kTransparent);
    drawNumber(game, kComposePage, state.partyY, kPartyY.x, kPartyY.y, kDark, kTransparent);
    for (int n = 0; n < kTeleportMarkCount; ++n) {
        const int y = kFirstMarkRow + kMarkPitch * n;
        drawShadowedNumber(game, kComposePage, state.teleportMarks[n].x, {kMarkX, static_cast<int16_t>(y)});
        drawShadowedNumberRight(game, kComposePage, state.teleportMarks[n].y, kMarkYEnd, y);
    }
    const layout::Rect& marker = kMarker.rect;
    // The marker is cut from the scene picture itself and set beside the selected row: for
    // selected 2 it lands two mark pitches below the first position.
    copyBlock(game, kScenePage, marker.left, marker.top, marker.width(), marker.height(), kComposePage,
              kFirstSelection.x, kFirstSelection.y + kMarkPitch * selected);
    hideMouse(game);
    showPage(game, kComposePage);
}

// The party lands on the mark in either view form; the vehicle stays behind.
// A mark off the map (only a damaged game holds one) is not jumped to.
bool jumpTo(GameState& state, const TeleportMark& mark) {
    if (!insideMap(mark.x, mark.y)) return false;
    // The view's corner is placed so that the mark falls on the party's column and row within the
    // view: a mark at x 40 with the party in column 5 gives viewX 35. The party's own coordinates
    // are not written here.
    state.viewX = static_cast<int16_t>(mark.x - state.viewPartyCol);
    state.viewY = static_cast<int16_t>(mark.y - state.viewPartyRow);
    state.inVehicle = 0;
    return true;
}

}  // namespace

void runTeleporterScene(Game& game) {
    GameState& state = game.state;
    enterScenePicture(game, layout::teleporter::kPicture);
    int selected = 0;
    drawTeleporter(game, selected);
    for (;;) {
        const SceneClick click = waitForAreaClick(game, {kClose, kSelect, kStore, kJump});
        if (click.on(kClose)) break;
        // Worked out before the area is known, because select, store and jump all take their mark
        // from the click's height.
        const int row = markRowAt(click.y);
        if (click.on(kSelect)) {
            selected = row;
        } else if (click.on(kStore)) {
            // A mark holds its coordinates as bytes, hence the casts. The old mark in that row is
            // overwritten without a question.
            state.teleportMarks[row] = {static_cast<uint8_t>(state.partyX), static_cast<uint8_t>(state.partyY)};
            selected = row;
        } else if (jumpTo(state, state.teleportMarks[row])) {
            break;
        } else {
            // A refused jump has changed neither the state nor the selection, so the page on the
            // screen still holds and is not redrawn.
            continue;
        }
        drawTeleporter(game, selected);
    }
    leaveScenePicture(game);
}
