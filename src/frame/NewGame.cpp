/*
 * Resets the party, vehicle and story state for a new game and derives the rest from the world's
 * tables. The order matters: the counts come before the roamers, who depend on the number of Salan
 * units, and the start position comes before the teleport marks, which are set to it. Prices,
 * secret digits, the two special towns and the roamers' assignments are drawn at random.
 */
#include "frame/NewGame.h"

#include "ground/World.h"

namespace {

constexpr int kStartViewCorner = 5;
// Enough tries to part two of even a handful of units; a world that still
// gives the same unit twice keeps its roamers waiting.
constexpr int kRoamerDrawLimit = 1000;

void rollPrices(Game& game) {
    for (auto& row : game.state.objectPrices)
        for (int16_t& price : row) price = static_cast<int16_t>(10 + randomBelow(game, 70));
}

// Only adds to the counts and fills neutralCastle only while it is 0, so the caller must zero all
// three first. Object numbers start at 1, which leaves 0 free to mean that no such castle was
// found.
void countWorld(GameState& state) {
    for (int n = 1; n < kObjectCount; ++n) {
        WorldObject& object = state.objectTable[n];
        object.timeMachineHere = 0;
        if (object.kind == Kind::kCastle) {
            ++state.castleCount;
            if (object.status >= 4 && state.neutralCastle == 0) state.neutralCastle = static_cast<uint16_t>(n);
        }
        if (object.kind == Kind::kSalanUnit) ++state.salanUnitCount;
    }
}

// Down the diagonal from the view corner (5, 5) to the first passable cell
// under the party; false when the diagonal leaves the map first.
bool findStartPosition(GameState& state) {
    // The party's offset within the view must already be set. With the normal view's offset of (3,
    // 2) the first cell tried is (8, 7), then (9, 8), and so on.
    state.viewX = kStartViewCorner;
    state.viewY = kStartViewCorner;
    for (;;) {
        const int x = state.viewX + state.viewPartyCol;
        const int y = state.viewY + state.viewPartyRow;
        if (!insideMap(x, y)) return false;
        if (terrainAt(state, x, y) != 0) break;
        ++state.viewX;
        ++state.viewY;
    }
    state.partyX = static_cast<int16_t>(state.viewX + state.viewPartyCol);
    state.partyY = static_cast<int16_t>(state.viewY + state.viewPartyRow);
    return true;
}

// Puts the two raiders on the march from different units towards one shared castle. If that cannot
// be done, all roamers are left waiting.
void assignRoamers(Game& game) {
    GameState& state = game.state;
    Roamer& first = state.roamers[kFirstRaider];
    Roamer& second = state.roamers[kSecondRaider];
    Roamer& gatherer = state.roamers[kGatherer];
    for (Roamer& roamer : state.roamers) roamer.state = RoamerState::kWaiting;
    if (state.salanUnitCount < 2) return;
    bool parted = false;
    for (int attempt = 0; attempt < kRoamerDrawLimit && !parted; ++attempt) {
        first.unit = pickRandomObjectOfKind(game, Kind::kSalanUnit);
        second.unit = pickRandomObjectOfKind(game, Kind::kSalanUnit);
        first.target = pickRandomObjectOfKind(game, Kind::kCastle);
        parted = first.unit != second.unit;
    }
    if (!parted) return;
    first.state = RoamerState::kMarching;
    second.state = RoamerState::kMarching;
    second.target = first.target;

    if (state.salanUnitCount < 3) return;
    // The gatherer stays waiting and takes its own assignment at its first turn.
    for (int attempt = 0; attempt < kRoamerDrawLimit; ++attempt) {
        // The gatherer needs a unit that neither raider has and a target other than itself. With
        // just three units, only the third one fits, and its target must be a raider's unit.
        gatherer.unit = pickRandomObjectOfKind(game, Kind::kSalanUnit);
        gatherer.target = pickRandomObjectOfKind(game, Kind::kSalanUnit);
        if (gatherer.unit != first.unit && gatherer.unit != gatherer.target && gatherer.unit != second.unit)
            break;
    }
}

}  // namespace

bool initNewGame(Game& game) {
    GameState& state = game.state;
    state.castleCount = 0;
    state.salanUnitCount = 0;
    state.neutralCastle = 0;
    state.vehicleDir = 2;
    state.vehicleX = 11;
    state.vehicleY = 13;
    state.fuel = 0;
    state.ammunition = 0;
    state.gunSetting = 2;
    state.inVehicle = 0;
    state.vehicleSpare = 0;

    rollPrices(game);
    countWorld(state);
    // Prices and counts have already been overwritten when this fails.
    if (!findStartPosition(state)) return false;
    for (TeleportMark& mark : state.teleportMarks) {
        mark.x = static_cast<uint8_t>(state.partyX);
        mark.y = static_cast<uint8_t>(state.partyY);
    }

    state.partyGoods.fill(0);
    state.partyTroops.fill(0);
    state.knownFlags.fill(0);
    state.questFlags.fill(0);
    state.counters.fill(0);
    for (int k = 0; k < kSecretDigitCount; ++k) state.secretDigit(k) = static_cast<uint8_t>(1 + randomBelow(game, 6));

    state.chips = 2500;
    state.gameOver = GameOver::kPlaying;
    state.pantraOrder = Order::kNone;
    state.pantraOrderObject = 0;
    state.pantraOrderDone = Order::kNone;
    state.campsConquered = 0;
    state.unitsDestroyed = 0;
    state.gamePhase = GamePhase::kOpening;
    state.truceState = Truce::kNone;
    state.recruitingAllowed = 0;
    state.dungeonValue = 0;

    state.cheapTown = pickRandomObjectOfKind(game, 1);
    state.dearTown = pickRandomObjectOfKind(game, 2);
    assignRoamers(game);
    return true;
}
