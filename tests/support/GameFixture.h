// A fresh game per test on the headless backend (or a subclass of it), with
// its own data and saves directories in a temporary folder that is removed
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/headless/HeadlessPlatform.h"

template <typename PlatformType>
class BasicGameFixture : public ::testing::Test {
protected:
    BasicGameFixture() : root_(makeRoot()) {
        std::filesystem::create_directories(dataDir());
        std::filesystem::create_directories(savesDir());
        rebuild(dataDir(), false);
    }
    ~BasicGameFixture() override {
        game_.reset();
        platform_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // A new platform and game over another data set or with the FM driver.
    void rebuild(const std::filesystem::path& data, bool fmPresent) {
        game_.reset();
        platform_ = std::make_unique<PlatformType>(data, savesDir(), fmPresent);
        game_ = std::make_unique<Game>(*platform_);
    }

    Game& game() { return *game_; }
    PlatformType& platform() { return *platform_; }
    std::filesystem::path dataDir() const { return root_ / "data"; }
    std::filesystem::path savesDir() const { return root_ / "saves"; }

    void writeDataFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(dataDir() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void script(const std::string& text) { platform_->loadScript(text); }

private:
    static std::filesystem::path makeRoot() {
        static std::atomic<unsigned> counter{0};
        // Test processes run side by side: time, chance and a counter apart.
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        const unsigned chance = std::random_device{}();
        return std::filesystem::temp_directory_path() /
               ("frostmark-test-" + std::to_string(stamp) + "-" + std::to_string(chance) + "-" +
                std::to_string(counter++));
    }

    std::filesystem::path root_;
    std::unique_ptr<PlatformType> platform_;
    std::unique_ptr<Game> game_;
};

using GameFixture = BasicGameFixture<HeadlessPlatform>;
