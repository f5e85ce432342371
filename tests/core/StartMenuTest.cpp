#include "frame/StartMenu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ground/GameFiles.h"
#include "core/HandWorld.h"
#include "frame/MainMenu.h"
#include "frame/Overworld.h"
#include "ground/World.h"
#include "ground/WorldFiles.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/StoryLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"
#include "ground/MessageBox.h"

namespace {

namespace menu = layout::mainMenu;
namespace files = layout::fileSelector;

// The main menu's bands and the panels' buttons.
const std::string kNewGame = clickOn(menu::kNewGame);
const std::string kLoadGame = clickOn(menu::kLoadGame);
const std::string kSaveGame = clickOn(menu::kSaveGame);
const std::string kMusic = clickOn(menu::kMusic);
const std::string kQuit = clickOn(menu::kQuit);
const std::string kFileMain = clickOn(files::kMainButton);
const std::string kFileNew = clickOn(files::kNewName);
const std::string kFileCancel = clickOn(files::kCancel);
const std::string kMenuButton = clickOn(layout::frame::kMenu);
const std::string kRight = clickOn(layout::frame::kArrowRight);
const std::string kDown = clickOn(layout::frame::kArrowDown);

class StartMenuTest : public GameFixture {
protected:
    std::vector<uint8_t> savedFile(const std::string& name) const {
        std::ifstream in(savesDir() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    GameState decodeSave(const std::string& name) const {
        GameState state;
        decodeSavedGame(savedFile(name), state);
        return state;
    }
};

TEST_F(StartMenuTest, BandsWithoutUseAtTheStartShowTheMenuAgain) {
    // Right click, the save band (no game yet), the music band (no driver),
    // a click beside the bands: the menu comes back each time; quit ends.
    script(rightClickOn(menu::kNewGame) + kSaveGame + kMusic + clickBeside(menu::kNewGame, AreaSide::Left) +
           clickBetween(menu::kNewGame, menu::kLoadGame) + kQuit);
    runStartMenu(game());
    EXPECT_EQ(game().music.musicOn, 1);
}

// The menu over the frame sets the normal view again (after a game in the close view).
TEST_F(StartMenuTest, TheMenuSetsTheNormalView) {
    setCloseView(game().state);
    script(kQuit);
    runStartMenu(game());
    EXPECT_EQ(game().state.viewCols, 7);
    EXPECT_EQ(game().state.viewPartyCol, 3);
}

TEST_F(StartMenuTest, TheMusicBandSwitchesWithTheDriver) {
    rebuild(dataDir(), true);
    initMusic(game());
    script(kMusic + kQuit);
    runStartMenu(game());
    EXPECT_EQ(game().music.musicOn, 0);
}

TEST_F(StartMenuTest, AWorldThatCannotBeUsedLeadsBackToTheMenu) {
    std::vector<uint8_t> world = encodeWorld(GameState{});  // no land at all
    writeDataFile("LEER.WLD", world);
    world.resize(100);
    writeDataFile("KURZ.WLD", world);
    script(kNewGame + kFileMain + clickOk() + kNewGame + clickOn(files::kListRows[1]) + kFileMain + clickOk() +
           kNewGame + kFileCancel + kQuit);
    runStartMenu(game());
    EXPECT_EQ(game().state.chips, 0);  // no game was started
}

// The whole way on the default data set: a new game on "EIS.WLD", a save
// at once, a few steps, a second save, and the first save loaded back.
TEST_F(StartMenuTest, NewGameWalkSaveAndLoadOnTheDefaultWorld) {
    rebuild(FROSTMARK_DATA_DIR, false);
    game().random.seed(1);
    initMouse(game());
    const std::string saveAs = kMenuButton + kSaveGame + kFileNew;
    script(kNewGame + kFileMain +                                            // "EIS.WLD", the only world
           saveAs + "type start\nkey Enter\nwait 100\n" +                    // START.EST
           kRight + kRight + kDown + kDown +                                 //
           saveAs + "type walk\nkey Enter\nwait 100\n" +                     // WALK.EST
           kMenuButton + kLoadGame + clickOn(files::kListRows[0]) + kFileMain +  // START.EST is listed first
           kMenuButton + kQuit);
    runStartMenu(game());

    const std::vector<uint8_t> startBytes = savedFile("START.EST");
    ASSERT_EQ(startBytes.size(), kSavedGameSize);
    const GameState start = decodeSave("START.EST");
    EXPECT_EQ(start.chips, 2500);
    for (int k = 0; k < kSecretDigitCount; ++k) {
        EXPECT_GE(start.secretDigit(k), 1);
        EXPECT_LE(start.secretDigit(k), 6);
    }
    for (const TeleportMark& mark : start.teleportMarks) {
        EXPECT_EQ(mark.x, start.partyX);
        EXPECT_EQ(mark.y, start.partyY);
    }
    EXPECT_EQ(start.vehicleX, 11);
    EXPECT_EQ(start.vehicleY, 13);
    EXPECT_EQ(start.vehicleDir, 2);
    for (const auto& row : start.objectPrices)
        for (int16_t price : row) {
            EXPECT_GE(price, 10);
            EXPECT_LE(price, 79);
        }
    EXPECT_EQ(start.roamers[kFirstRaider].state, RoamerState::kMarching);
    EXPECT_EQ(start.roamers[kSecondRaider].state, RoamerState::kMarching);
    EXPECT_EQ(start.roamers[kGatherer].state, RoamerState::kWaiting);
    EXPECT_NE(start.terrainMap[cellIndex(start.partyX, start.partyY)], 0);

    // Each click on an arrow moves one cell, unless the next cell is impassable.
    int x = start.partyX, y = start.partyY;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {1, 0}, {0, 1}, {0, 1}}) {
        if (start.terrainMap[cellIndex(x + dx, y + dy)] == 0) continue;
        x += dx;
        y += dy;
    }
    const GameState walked = decodeSave("WALK.EST");
    EXPECT_EQ(walked.partyX, x);
    EXPECT_EQ(walked.partyY, y);
    EXPECT_NE(walked.terrainMap[cellIndex(x, y)], 0);

    // Loaded back, the game is the one saved at the start.
    EXPECT_EQ(game().state.viewX, start.viewX);
    EXPECT_EQ(game().state.viewY, start.viewY);
    EXPECT_EQ(game().state.objectPrices, start.objectPrices);
    EXPECT_EQ(encodeSavedGame(game().state).size(), kSavedGameSize);
}

}  // namespace

namespace {

// The start menu over the frame from black, then the menu box.
const SceneTrace kBackdropAndMenu = {
    trace::wipe(0, 0),       trace::picture(layout::frame::kPicture.file, kFramePage, true), trace::paletteApplied(),
    trace::show(kFramePage), trace::box(layout::mainMenu::kPicture.file, 10, 10),
};

// From the menu to play, as the world and the saved game both start it.
const SceneTrace kIntoPlay = {
    trace::wipe(0, 5),
    trace::picture(layout::frame::kPicture.file, kFramePage, true),
    trace::paletteApplied(),
    trace::picture(layout::terrainSheet::kPicture.file, kTerrainPage, false),
    trace::picture(layout::overlaySheet::kPicture.file, kOverlayPage, false),
    trace::song(1),
};

SceneTrace joined(std::initializer_list<SceneTrace> parts) {
    SceneTrace all;
    for (const SceneTrace& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class StartMenuTraceTest : public StartMenuTest {
protected:
    StartMenuTraceTest() {
        game().comforts.helpPage = false;  // the screens exactly as they were
        GameState land;
        fillLand(land, 1, 1, 99, 99);
        writeDataFile("B.WLD", encodeWorld(land));
    }
    const SceneTrace& run(const std::string& lines) {
        platform().startTrace();
        playScene(platform(), lines, [&] { runStartMenu(game()); });
        return platform().sceneTrace();
    }
};

TEST_F(StartMenuTraceTest, QuittingAtOnceShowsTheMenuOverTheFrame) {
    EXPECT_TRUE(traceIs(run(kQuit),
                        joined({kBackdropAndMenu,
                                {trace::show(kComposePage), trace::drawn("KEIN BLASTER/FMTREIBER", kScreenPage, 30, 155, 255),
                                 trace::cursorShown(),
                                 waitOn({menu::kNewGame, menu::kLoadGame, menu::kSaveGame, menu::kMusic, menu::kQuit}),
                                 trace::cursorHidden()}})));
}

// Beside the menu, the panel's note field tells where help is (the help-page comfort).
TEST_F(StartMenuTraceTest, TheFrameBesideTheMenuTellsOfTheHelpPage) {
    game().comforts.helpPage = true;
    EXPECT_TRUE(traceHas(run(kQuit), {trace::show(kFramePage), trace::drawn("F1 = HILFE", kScreenPage, 248, 102, 255),
                                      trace::box(layout::mainMenu::kPicture.file, 10, 10)}));
}

// F1 at the menu shows the help page, then the menu over its frame again.
TEST_F(StartMenuTraceTest, F1AtTheMenuShowsTheHelpPage) {
    game().comforts.helpPage = true;
    EXPECT_TRUE(traceHas(run("wait 100\nkey F1\nwait 500\n" + clickAnywhere() + "wait 500\n" + kQuit),
                         {trace::box(layout::mainMenu::kPicture.file, 10, 10), trace::picture(layout::helpPage::kPicture.file, kScenePage, true),
                          trace::picture(layout::frame::kPicture.file, kFramePage, true), trace::box(layout::mainMenu::kPicture.file, 10, 10)}));
    game().comforts.helpPage = false;
    EXPECT_FALSE(traceHas(run("wait 100\nkey F1\nwait 500\n" + kQuit), {trace::picture(layout::helpPage::kPicture.file, kScenePage, true)}));
}

// The right button and the save band draw the box again over the screen as
// it is (the frame is not loaded again); without the driver the music band
// is dead, and the same box waits on.
TEST_F(StartMenuTraceTest, ABandWithoutUseDrawsTheBoxAgain) {
    const SceneTrace& shown = run(rightClick() + kSaveGame + kMusic + kQuit);
    EXPECT_TRUE(traceIs(only(shown, {TraceKind::Picture, TraceKind::Box}),
                        {trace::picture(layout::frame::kPicture.file, kFramePage, true), trace::box(layout::mainMenu::kPicture.file, 10, 10),
                         trace::box(layout::mainMenu::kPicture.file, 10, 10), trace::box(layout::mainMenu::kPicture.file, 10, 10)}));
}

TEST_F(StartMenuTraceTest, ANewGameAndALoadedGameStartPlayTheSameWay) {
    EXPECT_TRUE(traceHas(run(kNewGame + kFileMain + kMenuButton + kQuit),
                         joined({kBackdropAndMenu,
                                 {trace::wipe(0, 5), trace::picture(layout::fileSelector::kPicture.file, kScenePage, true)},
                                 {trace::drawn("1   *.WLD Files gefunden", kScenePage, 88, 185, 0)},
                                 kIntoPlay})));
    EXPECT_EQ(game().worldFileName, "B.WLD");

    writeSavedGame(game(), "ALT.EST");
    EXPECT_TRUE(traceHas(run(kLoadGame + kFileMain + kMenuButton + kQuit),
                         joined({kBackdropAndMenu,
                                 {trace::wipe(0, 5), trace::picture(layout::fileSelector::kPicture.file, kScenePage, true),
                                  trace::drawn("1   *.EST Files gefunden", kScenePage, 88, 185, 0)},
                                 kIntoPlay})));
}

// A world or a saved game that cannot be used is said in the general box,
// and the menu comes back over the frame.
TEST_F(StartMenuTraceTest, AFileThatCannotBeUsedIsSaid) {
    writeDataFile("A.WLD", encodeWorld(GameState{}));  // no land: no place to start
    std::ofstream(savesDir() / "KAPUTT.EST") << "too short for a saved game";
    const struct {
        std::string lines;
        int message;
    } cases[] = {
        {kNewGame + kFileMain + clickOk() + kQuit, Message::kNotAWorld},
        {kLoadGame + kFileMain + clickOk() + kQuit, Message::kNotASavedGame},
    };
    for (const auto& c : cases) {
        const SceneTrace& shown = run(c.lines);
        EXPECT_TRUE(traceHas(shown, joined({{trace::message(c.message, 0)}, kBackdropAndMenu}))) << c.message;
        EXPECT_TRUE(traceLacks(shown, trace::song(1))) << c.message;
    }
}

}  // namespace
