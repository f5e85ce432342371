// A battle in the game as the player plays it: the default world, a saved
// game loaded from the start menu, the attack command on an enemy camp, the
// battle fought, and the game saved again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ground/GameFiles.h"
#include "core/HandWorld.h"
#include "frame/CommandBar.h"
#include "frame/NewGame.h"
#include "frame/Overworld.h"
#include "frame/StartMenu.h"
#include "ground/WorldFiles.h"
#include "screen/Input.h"
#include "text/Font.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

namespace {

// The start menu, the file selector and the command bar.
const std::string kLoadGame = clickOn(layout::mainMenu::kLoadGame);
const std::string kFirstSavedGame = clickOn(layout::fileSelector::kListRows[0]);
const std::string kSaveGame = clickOn(layout::mainMenu::kSaveGame);
const std::string kFileMain = clickOn(layout::fileSelector::kMainButton);
const std::string kFileNew = clickOn(layout::fileSelector::kNewName);
const std::string kMenuButton = clickOn(layout::frame::kMenu);
const std::string kQuit = clickOn(layout::mainMenu::kQuit);
const std::string kAttack = clickOn(iconOf(Command::kAttack));
const std::string kHalt = "wait 10\n" + clickAnywhere();

class EncounterOnTheDefaultWorld : public GameFixture {
protected:
    EncounterOnTheDefaultWorld() { rebuild(FROSTMARK_DATA_DIR, false); }

    // A new game on "EIS.WLD" with the party hired by Pantra, standing on
    // the camp; returns the camp's record.
    int prepareSavedGame(const std::string& name) {
        GameState& state = game().state;
        setFileName(game(), "EIS.WLD");
        EXPECT_TRUE(readWorld(game()));
        setNormalView(state);
        game().random.seed(3);
        EXPECT_TRUE(initNewGame(game()));
        state.partyTroops = {10, 20, 30, 40, 50, 0, 0, 0};
        state.setStage(PantraStage::kHired);
        int camp = 0;
        for (int n = 1; n < kObjectCount && camp == 0; ++n)
            if (state.objectTable[n].kind == Kind::kEnemyCamp && state.objectTable[n].status < 4) camp = n;
        const Cell cell = keyToCell(state.objectTable[camp].cellKey);
        state.viewX = static_cast<int16_t>(cell.x - state.viewPartyCol);
        state.viewY = static_cast<int16_t>(cell.y - state.viewPartyRow);
        state.partyX = static_cast<int16_t>(cell.x);
        state.partyY = static_cast<int16_t>(cell.y);
        state.partyCellKey = static_cast<uint16_t>(cellKey(cell.x, cell.y));
        EXPECT_TRUE(writeSavedGame(game(), name));
        return camp;
    }

    GameState savedState(const std::string& name) const {
        std::ifstream in(savesDir() / name, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        GameState state;
        EXPECT_EQ(bytes.size(), kSavedGameSize);
        decodeSavedGame(bytes, state);
        return state;
    }

    // Loads the game (listed before AFTER.EST), attacks, fights until the
    // camp's offer, answers it, saves as AFTER.EST and quits.
    GameState attackAndSave(uint32_t seed, const std::string& answer) {
        rebuild(FROSTMARK_DATA_DIR, false);
        std::filesystem::remove(savesDir() / "AFTER.EST");
        game().random.seed(seed);
        initMouse(game());
        loadFont(game(), "C_Z88.FNT");
        script(kLoadGame + kFirstSavedGame + kFileMain + kAttack + clickOn(layout::battleScreen::kFight) + kHalt +
               answer + kMenuButton + kSaveGame + kFileNew +
               "type after\nkey Enter\nwait 100\n" + kMenuButton + kQuit);
        runStartMenu(game());
        return savedState("AFTER.EST");
    }
};

TEST_F(EncounterOnTheDefaultWorld, ThePartyConquersACampAndTheSavedGameShowsIt) {
    const int camp = prepareSavedGame("A.EST");
    const GameState before = savedState("A.EST");
    const WorldObject& beforeCamp = before.objectTable[camp];
    ASSERT_EQ(beforeCamp.kind, Kind::kEnemyCamp);

    // Refused, the offer leaves the fight to its end: the camp is beaten.
    const GameState fought =
        attackAndSave(11, clickOn(layout::offer::kRefuse) + "wait 100000\n" + clickOn(layout::offer::kRefuse));
    EXPECT_EQ(fought.objectTable[camp].kind, Kind::kConqueredCamp);
    EXPECT_EQ(fought.campsConquered, 1);
    const Cell cell = keyToCell(beforeCamp.cellKey);
    EXPECT_EQ(fought.objectMap[cellIndex(cell.x, cell.y)], 21 | kExplored);
    EXPECT_EQ(fought.objectTable[camp].value, 0) << "no worker of the camp is left";
    int survivors = 0;
    for (int type = 0; type < 5; ++type) survivors += fought.partyTroops[type];
    EXPECT_GT(survivors, 100);
    EXPECT_LT(survivors, 150);

    // Accepted, a surrender makes the camp the party's at once, and its
    // workers join; which offer comes depends on the seed.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const GameState after = attackAndSave(seed, clickOn(layout::offer::kAccept));
        if (after.objectTable[camp].kind != Kind::kConqueredCamp) continue;
        EXPECT_EQ(after.campsConquered, 1);
        // The offer comes after the first step, before any worker has fought.
        EXPECT_EQ(after.partyTroops[5], beforeCamp.value) << "the camp's workers joined";
        EXPECT_EQ(after.objectTable[camp].value, 0);
        EXPECT_EQ(after.objectTable[camp].troops, beforeCamp.troops) << "its fighters stay in the camp";
        EXPECT_EQ(after.objectMap[cellIndex(cell.x, cell.y)], 21 | kExplored);
        return;
    }
    FAIL() << "no camp surrendered";
}

}  // namespace
