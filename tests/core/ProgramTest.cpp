#include "frame/Program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/StoryLayout.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"

namespace {

// Keeps every text screen the program shows.
class TextScreenPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    void showTextScreen(const std::vector<std::string>& rows) override {
        shown.push_back(rows);
        HeadlessPlatform::showTextScreen(rows);
    }
    std::vector<std::vector<std::string>> shown;
};

const std::vector<std::string> kBlasterHint = {
    "Sie scheinen einen SOUNDBLASTER zu besitzen !",
    "Um in den vollen Soundgenuss zu kommen starten SIE",
    "zuerst den CMF-TREIBER  > SBFMDRV.COM < und dann unser Programm !",
};
// 0x9A is the U umlaut in the DOS code page; the printed line carries the same letter as UTF-8, C3
// 9C.
const std::string kFarewell = "DANKE F\x9aR IHR INTERESSE AN DIESEM VELKORIAN-GAME";

class ProgramTest : public ::testing::Test {
protected:
    ~ProgramTest() override { unsetenv("BLASTER"); }

    // Starts the program on an empty data set and ends it where the script
    // ends; returns the text screens shown on the way, the farewell included.
    std::vector<std::vector<std::string>> run(bool blaster, bool fmPresent, const std::string& lines,
                                              uint32_t seed = 1) {
        if (blaster) setenv("BLASTER", "A220 I5 D1 T4", 1);
        TextScreenPlatform platform(dir_.path(), dir_.path(), fmPresent);
        platform.loadScript(lines);
        Game game(platform);
        game.pictures.checked = true;
        game.seedOverride = seed;
        platform.startTrace();
        try {
            runProgram(game);
        } catch (const QuitRequested&) {
        }
        firstDraw_ = Random(game.random).below(32768);
        ::testing::internal::CaptureStdout();
        endProgram(game);
        endProgram(game);  // once is enough
        printed_ = ::testing::internal::GetCapturedStdout();
        trace_ = platform.sceneTrace();
        return platform.shown;
    }

    TempDir dir_;
    std::string printed_;
    SceneTrace trace_;
    int firstDraw_ = -1;  // the generator's next draw when the program ended
};

TEST_F(ProgramTest, WithoutTheDriverTheBlasterHintWaitsForAKey) {
    const auto shown = run(true, false, "key x\nwait 10\n");
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], kBlasterHint);
    EXPECT_TRUE(shown[1].empty());  // back to the graphics screen
    // Without a key the hint stays until the program ends.
    const auto waiting = run(true, false, "wait 10\n");
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0], kBlasterHint);
    EXPECT_EQ(waiting[1].back(), kFarewell);
}

TEST_F(ProgramTest, NoHintWithoutBlasterOrWithTheDriver) {
    // The order matters: the run without BLASTER must come before the one that sets it.
    for (const bool blaster : {false, true}) {
        // Gives two pairs: neither card nor driver, then both.
        const bool fmPresent = blaster;
        const auto shown = run(blaster, fmPresent, "wait 10\n");
        ASSERT_GE(shown.size(), 2u);
        EXPECT_TRUE(shown.front().empty()) << blaster;
    }
}

// Song 0 under the title, then the intro and the start menu; the right
// button in the title skips the intro as well.
TEST_F(ProgramTest, StartUpPlaysTheTitleAndTheIntroUnderSong0ThenTheMenu) {
    for (const bool skipped : {false, true}) {
        run(false, true, skipped ? "wait 100\n" + rightClick() + "wait 100\n" : "wait 60000\n");
        const SceneTrace shown = only(trace_, [](const TraceEvent& ev) {
            return ev.kind == TraceKind::Song ||
                   (ev.kind == TraceKind::Picture && (ev.text == layout::openingCaptions::kPicture.file || ev.text == layout::studioLogo::kPicture.file ||
                                                       ev.text == layout::frame::kPicture.file));
        });
        SceneTrace expected = {trace::song(0), trace::picture(layout::openingCaptions::kPicture.file, kFramePage, false)};
        if (skipped) expected.push_back(trace::picture(layout::frame::kPicture.file, kFramePage, true));
        else expected.push_back(trace::picture(layout::studioLogo::kPicture.file, kFramePage, true));
        EXPECT_TRUE(traceIs(shown, expected)) << skipped;
    }
}

// Start-up seeds the generator (from the clock, or as asked): another seed, other draws.
TEST_F(ProgramTest, StartUpSeedsTheGenerator) {
    run(false, false, "", 1);
    const int first = firstDraw_;
    run(false, false, "", 2);
    EXPECT_NE(firstDraw_, first);
}

TEST_F(ProgramTest, TheFarewellEndsEveryRunOnce) {
    run(false, true, "");
    EXPECT_EQ(trace_.back(), trace::songStopped()) << "the song stops first";
    const auto shown = run(false, false, "");
    ASSERT_FALSE(shown.empty());
    const std::vector<std::string> farewellScreen = {"", "", "", "", kFarewell};
    EXPECT_EQ(shown.back(), farewellScreen);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), farewellScreen), 1);
    EXPECT_EQ(printed_, "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM VELKORIAN-GAME\n");
}

}  // namespace
