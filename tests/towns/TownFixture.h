// A small world with one town the party stands in, for the town scenes.
#pragma once

#include <functional>
#include <string>

#include "core/HandWorld.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

class TownFixture : public GameFixture {
protected:
    static constexpr int kTown = 5;
    static constexpr int kOtherTown = 6;

    TownFixture() {
        GameState& s = game().state;
        fillLand(s, 5, 5, 15, 15);
        placeObject(s, kTown, 1, 10, 10, 1, "LASTRA");
        placeObject(s, kOtherTown, 2, 12, 10, 2, "HAFEN");
        s.currentObject = kTown;
        game().random.seed(1994);
    }

    GameState& state() { return game().state; }
    WorldObject& town() { return game().state.objectTable[kTown]; }
    void play(const std::string& lines, const std::function<void()>& scene) { playScene(platform(), lines, scene); }
};
