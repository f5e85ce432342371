/*
 * Plays the meeting with a gang that demands goods: the party can leave, pay or refuse. The demand
 * follows from the cell and the gang's object number, and the chance of a fight is rolled before
 * the player answers. Paying brings the gang's men into the party and takes the gang off the map;
 * refusing, or paying with too little, may lead to an encounter once the scene is closed.
 */
#include "scenes/pantra/GangScene.h"

#include <algorithm>
#include <string>

#include "scenes/combat/Encounter.h"
#include "ground/SceneKit.h"
#include "ground/World.h"
#include "ground/ObjectLocation.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/PartyLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::gangDemand;

constexpr int kLastGoods = 7;
constexpr int kFightRollRange = 200;
// The roll has to be above this, so exactly 100 still passes without a fight.
constexpr int kFightsAbove = 100;

void typeInto(Game& game, const layout::Area& area, const std::string& text) {
    typeTextShadowed(game, text.c_str(), area.rect.left, area.rect.right, area.rect.top, kWhite, kTransparent);
}

// The gang takes the goods and joins: its men go over to the party and it
// leaves the map.
void joinParty(Game& game, WorldObject& gang) {
    GameState& state = game.state;
    loadScenePicture(game, layout::troopList::kGang);
    copyPage(game, kScenePage, kComposePage);
    for (int type = 0; type < 5; ++type) {
        const layout::Rect& at = layout::troopList::kTroops[type].rect;
        drawShadowedNumber(game, kComposePage, gang.troops[type], {at.left, at.top});
        const int joined = state.partyTroops[type] + gang.troops[type];
        // Added as an int and cut to the limit before narrowing, so a large party cannot wrap
        // round to a small one.
        state.partyTroops[type] = static_cast<uint16_t>(std::min(kAmountLimit, joined));
    }
    dissolveToScreen(game, kComposePage);
    waitForClick(game);
    // The whole cell value is replaced, which removes the gang from the map and leaves the cell
    // explored. Together with the emptied kind and key below, neither map nor record leads to the
    // gang any more.
    if (insideMap(state.partyX, state.partyY)) state.objectMap[cellIndex(state.partyX, state.partyY)] = kExploredBit;
    gang.kind = Kind::kEmpty;
    gang.cellKey = 0;
}

void leave(Game& game) {
    leaveScenePicture(game);
}

}  // namespace

// The second decimal digit of the key picks the goods, with 8 and 9 cut to 7; a key of one digit
// gives goods 0. Key 4912 and object 40 ask for 120 of goods 7, and the same pair gives the same
// demand each time.
GangDemand gangDemand(int cellKey, int gangObject) {
    const std::string digits = std::to_string(cellKey);
    GangDemand demand;
    demand.goods = digits.size() > 1 ? std::min(digits[1] - '0', kLastGoods) : 0;
    demand.quantity = 3 * gangObject;
    return demand;
}

void runGangScene(Game& game) {
    GameState& state = game.state;
    const int key = cellKey(state.partyX, state.partyY);
    state.gangCellKey = static_cast<int16_t>(key);
    const GangDemand demand = gangDemand(key, state.currentObject);
    // Drawn before anything is shown: the answer does not change the odds.
    const int fightRoll = randomBelow(game, kFightRollRange);
    WorldObject& gang = placeRecord(state, state.currentObject);

    enterScene(game);
    loadScenePictureWithPalette(game, layout::gangDemand::kPicture);
    dissolveToScreen(game, kScenePage);
    typeInto(game, kDemand, std::to_string(demand.quantity) + " " + kGoodsNames[demand.goods]);
    typeInto(game, kStock, "DU HAST " + std::to_string(state.partyGoods[demand.goods]));

    const SceneClick click = waitForAreaClick(game, {kLeave, kPay, kRefuse});
    // Having exactly the demanded quantity is enough, and the subtraction below cannot go under
    // zero.
    const bool paying = click.on(kPay) && state.partyGoods[demand.goods] >= demand.quantity;
    if (click.on(kLeave) || paying) {
        if (paying) {
            state.partyGoods[demand.goods] = static_cast<uint16_t>(state.partyGoods[demand.goods] - demand.quantity);
            joinParty(game, gang);
        }
        return leave(game);
    }
    // Refused, or not enough goods to pay.
    leave(game);
    if (fightRoll > kFightsAbove) runEncounter(game, kPartyAttacks);
}
