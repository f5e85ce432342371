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
#include "support/MessageFiles.h"
#include "support/TraceSteps.h"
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

    // Message files that tell what is shown from them: entry k of E3..E5.MES
    // reads "E<file> <k>" on one line, question k of E2.MES "FRAGE <k>" with
    // the answers "ANTWORT <n>" and the reactions "REAKTION <n>".
    void writeNumberedMessageFiles() {
        for (int file = 3; file <= 5; ++file) {
            std::vector<std::string> entries;
            for (int k = 0; k < 60; ++k) entries.push_back("E" + std::to_string(file) + " " + std::to_string(k) + "#");
            writeDataFile("E" + std::to_string(file) + ".MES", messageFile(entries));
        }
        std::vector<std::string> questions;
        for (int k = 0; k < 10; ++k) {
            std::string entry = "FRAGE " + std::to_string(k);
            for (int n = 1; n <= 5; ++n) entry += "*ANTWORT " + std::to_string(n);
            for (int n = 1; n <= 5; ++n) entry += "*REAKTION " + std::to_string(n);
            questions.push_back(entry + "#");
        }
        writeDataFile("E2.MES", messageFile(questions));
    }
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

// What a scene of Pantra's orders shows and plays, without the pages shown
// between and the cursor.
inline SceneTrace storyOfOrders(const SceneTrace& events) {
    return only(events, {TraceKind::Picture, TraceKind::PaletteApplied, TraceKind::PaletteSaved,
                         TraceKind::PaletteRestored, TraceKind::Wipe, TraceKind::Dissolve, TraceKind::Text,
                         TraceKind::Message, TraceKind::Song, TraceKind::Wait, TraceKind::Pause});
}
// One narration page of the numbered files: the entry's one line typed at the
// top of its box, a click.
inline SceneTrace narrationOf(int file, int entry, int left, int right, int top) {
    return {shadowedBetween("E" + std::to_string(file) + " " + std::to_string(entry), left, right, top, 255),
            trace::wait()};
}
// A question of the numbered E2.MES answered with n: the question, the five
// answers drawn, the wait on the bars, the answer typed and typed away after
// half a second, the reaction, a click.
inline SceneTrace questionOf(int entry, int n) {
    SceneTrace steps = {shadowedBetween("FRAGE " + std::to_string(entry), 10, 310, 103, 255)};
    for (int k = 1; k <= 5; ++k)
        steps.push_back(trace::drawn("ANTWORT " + std::to_string(k), kComposePage, 5, 137 + 13 * (k - 1), 255));
    using layout::question::kAnswers;
    const std::string answer = "ANTWORT " + std::to_string(n);
    const SceneTrace rest = {waitOn({kAnswers[0], kAnswers[1], kAnswers[2], kAnswers[3], kAnswers[4]}),
                             shadowedBetween(answer, 10, 310, 160, 255), trace::pause(500),
                             shadowedBetween(answer, 10, 310, 160, 0),
                             shadowedBetween("REAKTION " + std::to_string(n), 10, 310, 103, 255), trace::wait()};
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}
// Lines of Pantra's scenes: shadowed, centred between 10 and 310, in white.
inline TraceEvent courtLine(const std::string& text, int y) { return shadowedBetween(text, 10, 310, y, 255); }
