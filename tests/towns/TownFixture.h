// A small world with one town the party stands in, for the town scenes, on
// a backend that watches the files read (or, for what the screen showed at
// a click or a pause, one that keeps those screens).
#pragma once

#include <functional>
#include <string>

#include "core/HandWorld.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"

template <typename PlatformType>
class BasicTownFixture : public BasicSceneFixture<PlatformType> {
protected:
    static constexpr int kTown = 5;
    static constexpr int kOtherTown = 6;

    BasicTownFixture() {
        GameState& s = state();
        fillLand(s, 5, 5, 15, 15);
        placeObject(s, kTown, 1, 10, 10, 1, "LASTRA");
        placeObject(s, kOtherTown, 2, 12, 10, 2, "HAFEN");
        s.currentObject = kTown;
        this->game().random.seed(1994);
    }

    GameState& state() { return this->game().state; }
    WorldObject& town() { return this->game().state.objectTable[kTown]; }
    // Plays the scene; the files read are those of this run only.
    void play(const std::string& lines, const std::function<void()>& scene) {
        this->platform().filesRead.clear();
        playScene(this->platform(), lines, scene);
    }
    bool read(const std::string& name) { return this->platform().read(name); }
};

using TownFixture = BasicTownFixture<FileWatchingPlatform>;
