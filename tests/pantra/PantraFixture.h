// A small world for Pantra's scenes: her castle, a few towns, the game's
// font (so that typed lines can be compared), and script pieces for the
// narration pages and the questions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/HandWorld.h"
#include "screen/Pages.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "support/ClickShotPlatform.h"
#include "support/SceneFixture.h"
#include "support/PcxBytes.h"
#include "support/SceneDriver.h"
#include "text/Font.h"

constexpr int kPantra = 5;
constexpr int kFirstTown = 20;   // kind 1 at (7, 42)
constexpr int kSecondTown = 21;  // kind 1
constexpr int kThirdTown = 22;   // kind 2

class PantraFixture : public BasicSceneFixture<ClickShotPlatform> {
protected:
    PantraFixture() {
        GameState& state = game().state;
        fillLand(state, 3, 3, 90, 90);
        placeObject(state, kPantra, Kind::kPantraCastle, 40, 30, 24, "PANTRA");
        placeObject(state, kFirstTown, Kind::kTownFirst, 7, 42, 1, "EISLINGN");
        placeObject(state, kSecondTown, Kind::kTownFirst, 60, 12, 1, "FROSTHAF");
        placeObject(state, kThirdTown, 2, 70, 70, 2, "KALTBERG");
        state.currentObject = kPantra;
    }

    GameState& state() { return game().state; }
    const std::vector<Page>& screensAtClicks() { return platform().screensAtClicks; }

    // Whether the screen of click `click` showed exactly this line, typed
    // centred between left and right at row y over a plain picture: the line
    // is typed again over the colour at the left edge of its row and the band
    // of its rows compared. Call it after the scene.
    bool lineShownAtClick(size_t click, const std::string& text, int y, int left = 10, int right = 310) {
        return bandMatches(click, y,
                           [&] { typeTextShadowed(game(), text.c_str(), left, right, y, 255, kTransparent); });
    }
    // The same for a line typed without a shadow, centred on the screen.
    bool plainLineShownAtClick(size_t click, const std::string& text, int y) {
        return bandMatches(click, y, [&] { typeText(game(), text.c_str(), kCentred, y, 255, kTransparent); });
    }

private:
    template <typename Type>
    bool bandMatches(size_t click, int y, Type typeLine) {
        if (click >= screensAtClicks().size()) return false;
        const uint8_t* shown = screensAtClicks()[click].data() + y * kScreenWidth;
        clearPage(game(), shown[0], kScreenPage);
        typeLine();
        const uint8_t* expected = game().page(kScreenPage) + y * kScreenWidth;
        return std::equal(expected, expected + (kGlyphHeight + 1) * kScreenWidth, shown);
    }
};

// A click where no scene of these pictures has a control: it only goes on.
inline std::string goOn() { return clickOnNoArea(); }
// A click on one row of a transfer page, inside its selection band.
inline std::string clickOnRow(const layout::depotPage::Rows& rows, int row) {
    return clickOnRowOf(rows.rows, layout::depotPage::kRowPitch, row);
}
// One narration page: without the message files each narration shows one
// page and waits for one click.
inline std::string narration() { return goOn(); }
// An answer to a question: the answer bar, then a click after the reaction.
inline std::string answer(int n) { return clickOn(layout::question::kAnswers[n - 1]) + goOn(); }
