#include "core/StartMenu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/HandWorld.h"
#include "core/MainMenu.h"
#include "core/Overworld.h"
#include "core/World.h"
#include "core/WorldFiles.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "support/GameFixture.h"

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
    for (int digit = Quest::kFirstDigit; digit < Quest::kFirstDigit + 3; ++digit) {
        EXPECT_GE(start.questFlags[digit], 1);
        EXPECT_LE(start.questFlags[digit], 6);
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
    EXPECT_EQ(start.raiderAState, 0);
    EXPECT_EQ(start.raiderBState, 0);
    EXPECT_EQ(start.raiderCState, 99);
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
