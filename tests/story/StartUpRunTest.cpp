// The built game from its start: the title scene and the intro, clicked
// through to the main menu, with a screenshot of each stage.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string kClick = "click 300 190\n";  // beside every button of the menu
std::string clicks(int count) {
    std::string lines;
    for (int n = 0; n < count; ++n) lines += kClick;
    return lines;
}

// Each stage's shot is taken at the first wait after the clicks before it.
struct Stage {
    int clicksBefore;
    const char* shot;
};
const Stage kStages[] = {
    {0, "title-1-caption.png"},       // the first caption over the planet
    {1, "title-2-caption.png"},       // the second caption
    {1, "title-3-pictures.png"},      // the first of the picture series
    {6, "title-4-caption.png"},       // the last caption
    {1, "intro-1-logo.png"},          // the studio's logo risen
    {1, "intro-2-valley.png"},        // its second line over the valley
    {6, "intro-3-title-frames.png"},  // the last title frame, waiting
    {1, "intro-4-story-page.png"},    // the first story page, waiting
    {1, "intro-5-story-page.png"},    // the second
    {4, "intro-6-series.png"},        // the last of the picture series, waiting
    {2, "intro-7-speaker.png"},       // the speaker's first page
};
// Enough for every page the speaker has; clicks beside the menu's buttons
// change nothing there.
constexpr int kSpeakerClicks = 30;
const std::string kQuit = "click 100 135\n";

std::vector<uint8_t> pixels(const fs::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.string().c_str())) return {};
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (png.width != 320 || png.height != 200 || !png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr))
        rgb.clear();
    png_image_free(&png);
    return rgb;
}

TEST(StartUpRun, TheTitleAndTheIntroAreClickedThroughToTheMenu) {
    TempDir dir;
    std::string script;
    for (const Stage& stage : kStages) script += clicks(stage.clicksBefore) + "shot " + stage.shot + "\n";
    script += clicks(kSpeakerClicks) + "shot menu.png\n" + kQuit + "wait 10\nshot after-quit.png\n";
    writeText(dir.path() / "intro.txt", script);
    const GameRun run = runGame(dir.path(), headless("--seed 1 --script intro.txt"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("DANKE F\xC3\x9CR IHR INTERESSE"), std::string::npos) << run.output;

    std::vector<std::vector<uint8_t>> shots;
    for (const Stage& stage : kStages) {
        shots.push_back(pixels(dir.path() / stage.shot));
        EXPECT_FALSE(shots.back().empty()) << stage.shot;
        EXPECT_TRUE(std::any_of(shots.back().begin(), shots.back().end(), [](uint8_t c) { return c != 0; }))
            << stage.shot << " is black";
    }
    for (size_t n = 1; n < 7; ++n) EXPECT_NE(shots[n], shots[n - 1]) << kStages[n].shot << " shows no new stage";
    const std::vector<uint8_t> menu = pixels(dir.path() / "menu.png");
    EXPECT_FALSE(menu.empty());
    // The quit band of the menu ended the program before the last line.
    EXPECT_FALSE(fs::exists(dir.path() / "after-quit.png"));

    // The same clicks and seed give the same stages.
    const GameRun again = runGame(dir.path(), headless("--seed 1 --script intro.txt"));
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(pixels(dir.path() / kStages[6].shot), shots[6]);
    EXPECT_EQ(pixels(dir.path() / "menu.png"), menu);
}

}  // namespace
