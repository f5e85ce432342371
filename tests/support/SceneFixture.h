// A game for scene tests: an empty data set with the game's font, into which
// a test writes the plain pictures it needs, and ways to read back what a
// scene drew.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "screen/Layout.h"
#include "support/GameFixture.h"
#include "support/PcxBytes.h"
#include "text/Font.h"

template <typename PlatformType>
class BasicSceneFixture : public BasicGameFixture<PlatformType> {
protected:
    BasicSceneFixture() {
        std::ifstream font(std::filesystem::path(FROSTMARK_DATA_DIR) / "C_Z88.FNT", std::ios::binary);
        this->writeDataFile("C_Z88.FNT", {std::istreambuf_iterator<char>(font), std::istreambuf_iterator<char>()});
        loadFont(this->game(), "C_Z88.FNT");
    }

    // A full-screen picture of colour(x, y); its palette gives every colour
    // index c the grey c / 4, so that a test can tell which palette is in force.
    void writePicture(const std::string& name, const std::function<uint8_t(int, int)>& colour,
                      uint8_t paletteShift = 0) {
        std::vector<uint8_t> pixels(kPageSize);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) pixels[y * kScreenWidth + x] = colour(x, y);
        std::array<uint8_t, 768> palette{};
        for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(((i / 3) + paletteShift) & 0xFF);
        this->writeDataFile(name, mcpFile(encodeRuns(pixels), palette));
    }
    void writePlainPicture(const std::string& name, uint8_t colour, uint8_t paletteShift = 0) {
        writePicture(name, [colour](int, int) { return colour; }, paletteShift);
    }

    uint8_t pixel(int page, int x, int y) { return this->game().page(page)[y * kScreenWidth + x]; }

    // Whether the rectangle of the page holds the same pixels as the same
    // rectangle of a blank page on which draw() has drawn.
    bool drawnAs(int page, const layout::Rect& where, const std::function<void(int scratch)>& draw) {
        Page saved;
        const int scratch = page == kComposePage ? kScenePage : kComposePage;
        std::copy(this->game().page(scratch), this->game().page(scratch) + kPageSize, saved.begin());
        std::fill(this->game().page(scratch), this->game().page(scratch) + kPageSize, 0);
        draw(scratch);
        bool same = true;
        for (int y = where.top; y <= where.bottom; ++y)
            for (int x = where.left; x <= where.right; ++x) same &= pixel(page, x, y) == pixel(scratch, x, y);
        std::copy(saved.begin(), saved.end(), this->game().page(scratch));
        return same;
    }
};

using SceneFixture = BasicSceneFixture<HeadlessPlatform>;
