// A fresh game per test on the headless backend (or a subclass of it), with
// its own data and saves directories in a temporary folder that is removed
// afterwards. Its waits are checked against the pictures shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ground/Game.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDir.h"

template <typename PlatformType>
class BasicGameFixture : public ::testing::Test {
protected:
    BasicGameFixture() {
        std::filesystem::create_directories(dataDir());
        std::filesystem::create_directories(savesDir());
        rebuild(dataDir(), false);
    }

    // A new platform and game over another data set or with the FM driver.
    void rebuild(const std::filesystem::path& data, bool fmPresent) {
        game_.reset();
        platform_ = std::make_unique<PlatformType>(data, savesDir(), fmPresent);
        game_ = std::make_unique<Game>(*platform_);
        game_->pictures.checked = true;
    }

    Game& game() { return *game_; }
    PlatformType& platform() { return *platform_; }
    std::filesystem::path dataDir() const { return root_.path() / "data"; }
    std::filesystem::path savesDir() const { return root_.path() / "saves"; }

    void writeDataFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(dataDir() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void script(const std::string& text) { platform_->loadScript(text); }

private:
    TempDir root_;  // declared first: removed after the game and platform
    std::unique_ptr<PlatformType> platform_;
    std::unique_ptr<Game> game_;
};

using GameFixture = BasicGameFixture<HeadlessPlatform>;
