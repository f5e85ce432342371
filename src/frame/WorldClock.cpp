/*
 * Advances a slow tick count from the calendar clock and, depending on that count, the game phase
 * and the number of units left, lets at most one roamer act per pass. A marching roamer goes
 * through march and marchStep to tryCell, which moves the unit one cell or merges it with what
 * stands there. The resulting state comes back up: once a roamer is no longer marching, it is
 * given a new unit and target in the same pass. Object table, object map and roamer states
 * describe the same units and must change together.
 */
#include "frame/WorldClock.h"

#include <algorithm>

#include "scenes/combat/Encounter.h"
#include "ground/World.h"
#include "ground/MessageBox.h"

namespace {

// Cells with these two overlay tiles are absorbed by a marching unit; other non-empty tiles block
// it.
constexpr int kSalanCellTile = 30;
constexpr int kGatheringCellTile = 31;
// Drawing the second raider apart from the first needs two units; a world that keeps
// giving the same one leaves roamer B waiting for the next pass.
constexpr int kRedrawLimit = 100;

// Object 0 counts as no object here, so a roamer reset to unit 0 and target 0 never marches.
bool isObjectNumber(int object) { return object >= 1 && object < kObjectCount; }

// The sum is formed in 32 bits, so 60000 + 10000 gives 70000 and is then cut to the limit; in 16
// bits it would wrap to 4464.
uint16_t addCapped(uint16_t a, uint16_t b) {
    return static_cast<uint16_t>(std::min<uint32_t>(uint32_t(a) + b, kAmountLimit));
}

// Only Failed makes marchStep try another direction; each other result ends the step.
enum class Try { Failed, Moved, MergedUnit, MergedOther, Stayed };

// Absorbs the object on cell (x, y) into unit.
Try merge(Game& game, int unit, int x, int y) {
    GameState& state = game.state;
    const int other = findObjectAtKey(state, cellKey(x, y));
    // A tile without a record behind it ends the step without a move, and no other direction is
    // tried.
    if (other < 0) return Try::Stayed;
    WorldObject& absorber = state.objectTable[unit];
    WorldObject& absorbed = state.objectTable[other];
    const bool wasUnit = absorbed.kind == Kind::kSalanUnit;
    if (wasUnit && state.salanUnitCount > 0) --state.salanUnitCount;
    absorber.value = addCapped(absorber.value, absorbed.value);
    absorber.extra = addCapped(absorber.extra, absorbed.extra);
    for (int g = 0; g < kGoodsCount; ++g) absorber.goods[g] = addCapped(absorber.goods[g], absorbed.goods[g]);
    for (int t = 0; t < kTroopTypeCount; ++t) absorber.troops[t] = addCapped(absorber.troops[t], absorbed.troops[t]);
    // The record, its key and its map cell are cleared together, so that no later search finds the
    // absorbed object. The absorbing unit itself stays on its own cell.
    absorbed.kind = 0;
    absorbed.cellKey = 0;
    state.objectMap[cellIndex(x, y)] = 0;
    state.setRoamersOf(other, RoamerState::kGone);
    Roamer& gatherer = state.roamers[kGatherer];
    // This mark has to survive the return to runGatherer, which therefore checks the state again
    // before storing the result of the march.
    if (other == gatherer.target) gatherer.state = RoamerState::kGone;
    showMessage(game, Message::kSalanGather,
                wasUnit ? MessageBoxPicture::kUnitsMerge : MessageBoxPicture::kUnitAbsorbs);
    return wasUnit ? Try::MergedUnit : Try::MergedOther;
}

// One try of the cell (x, y) for the unit standing on `from` with overlay b.
Try tryCell(Game& game, int unit, Cell from, uint8_t unitOverlay, int x, int y) {
    GameState& state = game.state;
    if (!insideMap(x, y)) return Try::Failed;
    const uint8_t terrain = state.terrainMap[cellIndex(x, y)];
    const uint8_t target = state.objectMap[cellIndex(x, y)];
    const int tile = target & kOverlayBits;
    // Tested before the terrain, so an object that can be absorbed is taken whatever ground it
    // stands on.
    if (tile == kSalanCellTile || tile == kGatheringCellTile) return merge(game, unit, x, y);
    // Terrain 0 cannot be entered, and neither can a cell holding any other overlay.
    if (terrain == 0 || tile != 0) return Try::Failed;

    uint8_t& oldCell = state.objectMap[cellIndex(from.x, from.y)];
    // The explored bit belongs to the cell and not to the unit, so it stays behind when the unit's
    // tile is removed.
    oldCell = oldCell & kExploredBit;
    const bool explored = (target & kExploredBit) != 0;
    state.objectMap[cellIndex(x, y)] = explored ? unitOverlay : static_cast<uint8_t>(unitOverlay & kOverlayBits);
    state.objectTable[unit].cellKey = static_cast<uint16_t>(cellKey(x, y));
    return Try::Moved;
}

// A step that does not exist, such as the vertical one when unit and target share a row, counts as
// a failed attempt.
struct Step {
    int dx = 0;
    int dy = 0;
    bool exists = false;
};

// Compares cell keys, where one column is 1 and one row is kMapStride. With the target at key 505,
// a unit at 504 has arrived from the left. A diagonal neighbour has not arrived and keeps
// marching.
RoamerState arrivalSide(const GameState& state, int unit, int target) {
    const int k = state.objectTable[unit].cellKey;
    const int m = state.objectTable[target].cellKey;
    if (k == m - 1) return RoamerState::kArrivedFromLeft;
    if (k == m - kMapStride) return RoamerState::kArrivedFromAbove;
    if (k == m + 1) return RoamerState::kArrivedFromRight;
    if (k == m + kMapStride) return RoamerState::kArrivedFromBelow;
    return RoamerState::kMarching;
}

}  // namespace

// Tries the two directions that bring the unit closer, in random order, and makes a random detour
// only if both fail. The side of arrival is worked out from the keys after the step, so a unit
// that could not move but already stands beside its target has arrived too.
RoamerState marchStep(Game& game, int unit, int target) {
    GameState& state = game.state;
    if (!isObjectNumber(unit) || !isObjectNumber(target)) return RoamerState::kMarching;
    const Cell from = keyToCell(state.objectTable[unit].cellKey);
    const Cell to = keyToCell(state.objectTable[target].cellKey);
    // Guards the read of the object map on the next line.
    if (!insideMap(from.x, from.y)) return RoamerState::kMarching;
    const uint8_t unitOverlay = state.objectMap[cellIndex(from.x, from.y)];

    const auto attempt = [&](const Step& step) {
        if (!step.exists) return Try::Failed;
        return tryCell(game, unit, from, unitOverlay, from.x + step.dx, from.y + step.dy);
    };
    const Step vertical{0, to.y < from.y ? -1 : 1, to.y != from.y};
    const Step horizontal{to.x < from.x ? -1 : 1, 0, to.x != from.x};
    const Step up{0, -1, true}, down{0, 1, true}, left{-1, 0, true}, right{1, 0, true};

    Try result = Try::Failed;
    const int preference = randomBelow(game, 200);
    // A draw up to 100 tries the vertical step first, a higher one the horizontal step.
    const Step& first = preference <= 100 ? vertical : horizontal;
    const Step& second = preference <= 100 ? horizontal : vertical;
    if ((result = attempt(first)) == Try::Failed) result = attempt(second);
    if (result == Try::Failed) {
        // The draw picks how many directions are open to the detour: above 150 only right, 101 to
        // 150 left then right, 51 to 100 also down first, and up to 50 all four beginning with up.
        // The detour may lead away from the target, which lets a unit get round an obstacle.
        const int r = randomBelow(game, 200);
        if (r > 150) {
            result = attempt(right);
        } else if (r > 100) {
            for (const Step* step : {&left, &right})
                if ((result = attempt(*step)) != Try::Failed) break;
        } else if (r > 50) {
            for (const Step* step : {&down, &left, &right})
                if ((result = attempt(*step)) != Try::Failed) break;
        } else {
            for (const Step* step : {&up, &down, &left, &right})
                if ((result = attempt(*step)) != Try::Failed) break;
        }
    }
    // After absorbing another unit the march goes on, even if the unit now stands next to its
    // target.
    if (result == Try::MergedUnit) return RoamerState::kMarching;
    return arrivalSide(state, unit, target);
}

namespace {

// One step of the roamer's march: still marching, arrived, or waiting when
// it points at no record.
RoamerState march(Game& game, const Roamer& roamer) {
    if (!isObjectNumber(roamer.unit) || !isObjectNumber(roamer.target)) return RoamerState::kWaiting;
    return marchStep(game, roamer.unit, roamer.target);
}

// The gatherer gathers units (or, early on, marches on enemy camps).
void runGatherer(Game& game, int targetKind) {
    GameState& state = game.state;
    Roamer& gatherer = state.roamers[kGatherer];
    if (gatherer.state == RoamerState::kMarching) {
        const RoamerState arrival = march(game, gatherer);
        // A unit that has just absorbed its own target has nothing left to
        // march on: it keeps the mark of the merge and takes a new target.
        if (gatherer.state == RoamerState::kMarching) gatherer.state = arrival;
    }
    // A roamer still marching is done for this pass; only states beyond kMarching go on to a new
    // assignment.
    if (gatherer.state <= RoamerState::kMarching) return;
    gatherer.unit = pickRandomObjectOfKind(game, Kind::kSalanUnit);
    gatherer.target = pickRandomObjectOfKind(game, targetKind);
    // With units as the target kind both draws can give the same object, and a unit led by a
    // raider must not be moved by two roamers. Either case drops the pair, and a later pass draws
    // again.
    if (gatherer.unit == gatherer.target || gatherer.unit == state.roamers[kFirstRaider].unit ||
        gatherer.unit == state.roamers[kSecondRaider].unit)
        gatherer.state = RoamerState::kGone;
    else if (gatherer.unit > 0 && gatherer.target > 0)
        gatherer.state = RoamerState::kMarching;
}

// The raiders march on castles and attack them on arrival.
void runCastleRaider(Game& game, Roamer& raider, const Roamer* keepApartFrom) {
    GameState& state = game.state;
    if (raider.state == RoamerState::kMarching) raider.state = march(game, raider);
    if (raider.state <= RoamerState::kMarching) return;
    const int target = raider.target;
    // The kind is checked on arrival because the target may have stopped being a castle during the
    // march.
    if (hasArrived(raider.state) && isObjectNumber(target) && state.objectTable[target].kind == Kind::kCastle) {
        state.currentObject = static_cast<uint16_t>(target);
        // The neutral castle can be drawn as a target, but reaching it starts no encounter.
        if (target != state.neutralCastle) runEncounter(game, raider.unit);
    }
    raider.unit = pickRandomObjectOfKind(game, Kind::kSalanUnit);
    bool apart = true;
    if (keepApartFrom) {
        for (int redraw = 0; redraw < kRedrawLimit && raider.unit == keepApartFrom->unit; ++redraw)
            raider.unit = pickRandomObjectOfKind(game, Kind::kSalanUnit);
        apart = raider.unit != keepApartFrom->unit;
    }
    raider.target = pickRandomObjectOfKind(game, Kind::kCastle);
    if (apart && raider.unit > 0 && raider.target > 0) raider.state = RoamerState::kMarching;
    Roamer& gatherer = state.roamers[kGatherer];
    // The raider takes precedence: a gatherer leading the same unit has to wait for another.
    if (raider.unit == gatherer.unit) gatherer.state = RoamerState::kWaiting;
}

}  // namespace

void runWorldClock(Game& game) {
    GameState& state = game.state;
    const int32_t now = static_cast<int32_t>(game.platform.calendarSeconds());
    state.elapsedSeconds = now - state.lastTickTime;
    // The comparison is strict and the clock counts whole seconds: with a period of 3 and the last
    // tick at 100, nothing happens at 103 and the tick comes at 104. A long pause gives one tick,
    // since the last time is set to now.
    if (state.elapsedSeconds > state.tickPeriod) {
        state.lastTickTime = now;
        ++state.tickCount;
    }
    // With four units or fewer no roamer moves at all.
    if (state.salanUnitCount <= 4) return;
    // Count 4 serves two purposes: before the first order it sends the gatherer to enemy camps
    // while more than 16 units exist, afterwards it belongs to the first raider.
    if (state.gamePhase < GamePhase::kFirstOrder && state.tickCount == 4 && state.salanUnitCount > 16)
        return runGatherer(game, Kind::kEnemyCamp);
    // This holds for every pass while the count stands at 2, so the gatherer can take many steps
    // within one tick.
    if (state.tickCount == 2) return runGatherer(game, Kind::kSalanUnit);
    if (state.castleCount < 1 || state.gamePhase < GamePhase::kFirstOrder) return;
    if (state.tickCount == 4) return runCastleRaider(game, state.roamers[kFirstRaider], nullptr);
    if (state.gamePhase < GamePhase::kLastraFound) return;
    if (state.tickCount == 6)
        runCastleRaider(game, state.roamers[kSecondRaider], &state.roamers[kFirstRaider]);
}
