// An encounter on a hand-made map: the party on its cell, the object
// attacked there, and the script lines the encounter's waits take.
#pragma once

#include <string>

#include "scenes/combat/Encounter.h"
#include "core/HandWorld.h"
#include "screen/layout/CombatLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

namespace screen = layout::battleScreen;

constexpr int kPartyX = 50, kPartyY = 50;
constexpr int kTarget = 20;
// Continues every wait; on an offer it refuses.
const std::string kAnyClick = clickOn(layout::offer::kRefuse);
const std::string kLetItRun = "wait 100000\n";     // the battle fights itself out meanwhile
// The halt comes after the first step: a moment's wait keeps its click from
// being taken for the release of the last one.
const std::string kHalt = "wait 10\n" + kAnyClick;

// The platform notes the files read: the battle screen's pictures.
class EncounterTest : public BasicGameFixture<FileWatchingPlatform> {
protected:
    EncounterTest() {
        game().random.seed(5);
        fillLand(state(), 1, 1, 99, 99);
        state().partyX = kPartyX;
        state().partyY = kPartyY;
        state().partyCellKey = static_cast<uint16_t>(cellKey(kPartyX, kPartyY));
        state().currentObject = kTarget;
    }
    GameState& state() { return game().state; }
    WorldObject& target() { return state().objectTable[kTarget]; }
    // The object attacked, on the party's cell.
    WorldObject& placeTarget(uint8_t kind, uint8_t tile, uint16_t workers) {
        WorldObject& object = placeObject(state(), kTarget, kind, kPartyX, kPartyY, tile | kExplored, "ZIEL");
        object.value = workers;
        return object;
    }
    uint8_t overlay(int x, int y) { return state().objectMap[cellIndex(x, y)]; }
    void encounter(const std::string& lines, int attacker = 0) {
        playScene(platform(), lines, [&] { runEncounter(game(), attacker); });
    }
};
