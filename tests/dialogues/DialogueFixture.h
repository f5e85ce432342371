// Message files and pictures made in the test, a font of solid glyphs so
// that typed text shows as blocks, and the screen as it was at every click.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/Game.h"
#include "support/ClickShotPlatform.h"
#include "support/MessageFiles.h"
#include "support/SceneFixture.h"

// Remembers the screen at each fresh press of a button, and one pixel's
// colours at the delays.
class DialogueShotPlatform : public ClickShotPlatform {
public:
    using ClickShotPlatform::ClickShotPlatform;
    void delayMs(int ms) override {
        if (watching) {
            const uint8_t colour = screen()[watched.y * kScreenWidth + watched.x];
            if (pixelAtDelays.empty() || pixelAtDelays.back() != colour) pixelAtDelays.push_back(colour);
        }
        ClickShotPlatform::delayMs(ms);
    }
    // The colours one screen pixel takes, as seen at the delays (repeats dropped).
    bool watching = false;
    struct {
        int x = 0, y = 0;
    } watched;
    std::vector<uint8_t> pixelAtDelays;
};

class DialogueFixture : public BasicSceneFixture<DialogueShotPlatform> {
protected:
    DialogueFixture() { game().fontTable.fill(0xFF); }  // every glyph a solid 5 x 8 block

    std::string line(int n) { return game().messageLines[n].data(); }

    // Whether any pixel of the row band y..y+7 between x0 and x1 has the colour.
    static bool bandHas(const Page& page, int y, uint8_t colour, int x0 = 0, int x1 = kScreenWidth - 1) {
        for (int row = y; row < y + 8 && row < kScreenHeight; ++row)
            for (int x = x0; x <= x1; ++x)
                if (page[row * kScreenWidth + x] == colour) return true;
        return false;
    }
    static uint8_t at(const Page& page, int x, int y) { return page[y * kScreenWidth + x]; }
    Page screenNow() {
        Page shown;
        std::memcpy(shown.data(), platform().screen(), shown.size());
        return shown;
    }
    void paintPage(int number, uint8_t colour) { std::memset(game().page(number), colour, kPageSize); }
};
