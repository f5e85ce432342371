// The built game from its start: the title scene and the intro, clicked
// through to the main menu, with a screenshot of each stage.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ground/GameFiles.h"
#include "frame/CommandBar.h"
#include "frame/NewGame.h"
#include "frame/Overworld.h"
#include "ground/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "support/ProgramRun.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Beside every button of the menu; on an offer it refuses.
const std::string kClick = clickOn(layout::offer::kRefuse);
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
const std::string kQuit = clickOn(layout::mainMenu::kQuit);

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

// The clicks that bring a run from its start to the menu.
std::string throughTheIntro() {
    int count = kSpeakerClicks;
    for (const Stage& stage : kStages) count += stage.clicksBefore;
    return clicks(count);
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
    for (size_t n = 1; n < shots.size(); ++n) EXPECT_NE(shots[n], shots[n - 1]) << kStages[n].shot << " shows no new stage";
    const std::vector<uint8_t> menu = pixels(dir.path() / "menu.png");
    EXPECT_FALSE(menu.empty());
    EXPECT_NE(menu, shots.back()) << "the speaker waits for clicks of his own";
    // The quit band of the menu ended the program before the last line.
    EXPECT_FALSE(fs::exists(dir.path() / "after-quit.png"));

    // The same clicks and seed give the same stages.
    const GameRun again = runGame(dir.path(), headless("--seed 1 --script intro.txt"));
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(pixels(dir.path() / kStages[6].shot), shots[6]);
    EXPECT_EQ(pixels(dir.path() / "menu.png"), menu);
}

}  // namespace

namespace {

// The default world at its last step, saved: the party stands on the
// Salan's castle with the lock open, the shield down, no Salan unit left and
// a full army, and the Salan's roamers stand still.
void saveTheLastStep(const fs::path& saves) {
    fs::create_directories(saves);
    HeadlessPlatform platform(FROSTMARK_DATA_DIR, saves, false);
    Game game(platform);
    game.random.seed(1);
    setNormalView(game.state);
    setFileName(game, "EIS.WLD");
    ASSERT_TRUE(readWorld(game));
    ASSERT_TRUE(initNewGame(game));
    GameState& state = game.state;
    // The castle the liberation raises: three cells of land in a row.
    int x = 30, y = 30;
    const auto free = [&](int cx, int cy) {
        return state.terrainMap[cellIndex(cx, cy)] != 0 && state.objectMap[cellIndex(cx, cy)] == 0;
    };
    while (!(free(x, y) && free(x + 1, y) && free(x + 2, y))) {
        if (++x > 79) x = 30, ++y;
        ASSERT_LE(y, 79) << "no room for the Salan's castle";
    }
    int16_t castle = 1;
    while (state.objectTable[castle].kind != Kind::kEmpty) ++castle;
    WorldObject& record = state.objectTable[castle];
    record = WorldObject{};
    record.kind = Kind::kSalanOwnCastle;
    std::copy_n("SALAN !", 7, record.name.begin());
    record.cellKey = static_cast<uint16_t>(cellKey(x, y));
    record.value = 640;
    record.troops = {300, 200, 200, 100, 100, 0, 0, 0};
    for (int n = 0; n < 3; ++n) state.objectMap[cellIndex(x + n, y)] = static_cast<uint8_t>(34 + n);
    state.dungeonValue = castle;
    state.neutralCastle = 0;
    state.viewX = static_cast<int16_t>(x - state.viewPartyCol);
    state.viewY = static_cast<int16_t>(y - state.viewPartyRow);
    state.partyX = static_cast<int16_t>(x);
    state.partyY = static_cast<int16_t>(y);
    state.quest(Quest::kLockOpened) = 1;
    state.quest(Quest::kShieldDown) = 1;
    state.setStage(PantraStage::kAllDone);
    state.setStage(Rescue::kReceived);
    state.truceState = Truce::kNone;
    for (int type = 0; type < 5; ++type) state.partyTroops[type] = kAmountLimit;
    for (WorldObject& object : state.objectTable)
        if (object.kind == Kind::kSalanUnit) object.kind = Kind::kEmpty;
    state.salanUnitCount = 0;
    for (Roamer& roamer : state.roamers) roamer.state = RoamerState::kWaiting;
    ASSERT_TRUE(writeSavedGame(game, "SIEG.EST"));
}

// From the start to the menu, the saved game loaded, the castle attacked and
// beaten, the victory played to its last picture: the program says farewell.
TEST(StartUpRun, VictoryEndsTheProgramWithTheFarewell) {
    TempDir dir;
    saveTheLastStep(dir.path() / "saves");
    const std::string script = throughTheIntro() +                         //
                               clickOn(layout::mainMenu::kLoadGame) +        // load SIEG.EST, the only one
                               clickOn(layout::fileSelector::kListRows[0]) + //
                               clickOn(layout::fileSelector::kMainButton) +  //
                               "wait 200\nshot overworld.png\n" +           //
                               clickOn(iconOf(Command::kAttack)) +          // attack
                               clickOn(layout::battleScreen::kFight) +      //
                               "wait 60000\n" + kClick +                    // the battle, its outcome
                               "shot victory.png\n" + clicks(4) +           //
                               "shot last-picture.png\n" + kClick +         // its last wait
                               "wait 10\nshot after-victory.png\n";
    writeText(dir.path() / "victory.txt", script);
    const GameRun run = runGame(dir.path(), headless("--seed 1 --script victory.txt"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("DANKE F\xC3\x9CR IHR INTERESSE"), std::string::npos) << run.output;
    const std::vector<uint8_t> overworld = pixels(dir.path() / "overworld.png");
    const std::vector<uint8_t> victory = pixels(dir.path() / "victory.png");
    EXPECT_FALSE(overworld.empty());
    EXPECT_FALSE(victory.empty());
    EXPECT_NE(victory, overworld);
    const std::vector<uint8_t> last = pixels(dir.path() / "last-picture.png");
    EXPECT_FALSE(last.empty()) << "the victory waits for its fifth click";
    EXPECT_NE(last, victory);
    EXPECT_FALSE(fs::exists(dir.path() / "after-victory.png")) << "the program ended after the last picture";
}

}  // namespace
