// A small world with one town the party stands in, for the town scenes.
#pragma once

#include <functional>
#include <string>

#include "core/HandWorld.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

class TownFixture : public BasicGameFixture<FileWatchingPlatform> {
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
    // Plays the scene; the files read are those of this run only.
    void play(const std::string& lines, const std::function<void()>& scene) {
        platform().filesRead.clear();
        playScene(platform(), lines, scene);
    }
    bool read(const std::string& name) { return platform().read(name); }
};
