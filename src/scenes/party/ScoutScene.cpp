/*
 * Shows a scouting report on whatever lies in the party's cell. The object found there becomes
 * currentObject, its kind and the party's disguise choose the picture, and the figures are drawn
 * over it on the compose page. An undisguised party is turned away from places that have no report
 * for it.
 */
#include "scenes/party/ScoutScene.h"

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/PartyLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::scoutReport;


bool isTown(int kind) { return inRange(kind, Kind::kTownFirst, Kind::kTownLast); }

// The report of a place, or nullptr: persons and the special places show
// nothing, the Salan's own only come near with the disguise.
const layout::PictureLayout* reportFor(int kind, bool disguised) {
    if (isTown(kind)) return &layout::scoutReport::kTown;
    switch (kind) {
    case Kind::kTalkingGang:
    case Kind::kFightingGang:
    case Kind::kConqueredCamp:
    case Kind::kCastle:
    case Kind::kPantraCastle: return &layout::scoutReport::kCastle;
    default: break;
    }
    // The places above report to anybody; those below need the disguise.
    if (!disguised) return nullptr;
    if (kind == Kind::kEnemyCamp) return &layout::scoutReport::kCamp;
    if (kind == Kind::kSalanUnit || kind == Kind::kSalanCastle || kind == Kind::kSalanOwnCastle)
        return &layout::scoutReport::kCastle;
    return nullptr;
}

// The comparison relies on numbering: every kind from kGoodsDepot upwards is silent, including any
// added there later.
bool showsNothing(int kind) { return kind == Kind::kPerson || kind >= Kind::kGoodsDepot; }

void turnedAway(Game& game) {
    savePalette(game);
    wipeToColour(game, 0, 2);
    loadScenePictureWithPalette(game, layout::scoutReport::kTurnedAway);
    dissolveToScreen(game, kScenePage);
    waitForSceneClick(game, {});
    wipeToColour(game, 0, 0);
    restorePalette(game);
    applyPalette(game);
}

void drawReport(Game& game, const WorldObject& place) {
    drawShadowedNumber(game, kComposePage, place.value, {kWorkers.rect.left, kWorkers.rect.top});
    drawShadowedNumberRight(game, kComposePage, place.extra, kStrengthEnd, kStrength.rect.top);
    for (int type = 0; type < static_cast<int>(kTroops.size()); ++type)
        drawShadowedNumber(game, kComposePage, place.troops[type], {kTroops[type].rect.left, kTroops[type].rect.top});
    if (place.timeMachineHere != 0)
        drawText(game, kComposePage, "ZEITMASCHINE", kTimeMachine.rect.left, kTimeMachine.rect.top, kWhite,
                 kTransparent);
}

}  // namespace

void runScoutScene(Game& game) {
    GameState& state = game.state;
    savePalette(game);
    // A negative result means an empty cell and must be caught before the cast below, which would
    // turn -1 into 65535.
    const int16_t object = findObjectAtKey(state, state.partyCellKey);
    if (object < 0) return;
    state.currentObject = static_cast<uint16_t>(object);
    const WorldObject& place = state.objectTable[object];
    if (showsNothing(place.kind)) return;
    // The comparison covers later Disguise stages as well, not just the handing over of the mask.
    const bool disguised = state.stage<Disguise>() >= Disguise::kMaskHandedOver;
    const layout::PictureLayout* picture = reportFor(place.kind, disguised);
    // No picture has two meanings: without the disguise the party is turned away, with it the
    // visit simply ends.
    if (!picture) {
        if (!disguised) turnedAway(game);
        return;
    }

    // The palette is loaded here but applied only after the wipe, so the old screen is not seen in
    // the report's colours.
    loadPictureInto(game, kScenePage, *picture, PictureLoad::WithPalette);
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    copyPage(game, kScenePage, kComposePage);
    drawReport(game, place);
    applyPalette(game);
    showPage(game, kComposePage);
    waitForSceneClick(game, {});
    leaveScenePicture(game);
}
