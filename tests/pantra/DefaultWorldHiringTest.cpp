// The default data set: the party walks into Pantra's castle, answers her
// three questions and keeps the reward in a saved game.
#include "frame/CommandBar.h"
#include "ground/GameFiles.h"
#include "frame/StartMenu.h"
#include "ground/World.h"
#include "pantra/PantraFixture.h"

namespace {


class DefaultWorldHiringTest : public GameFixture {};

TEST_F(DefaultWorldHiringTest, TheHiredPartysChipsAndTroopsAreSaved) {
    rebuild(FROSTMARK_DATA_DIR, false);
    game().random.seed(1);
    ASSERT_TRUE(startNewGame(game()));
    GameState& state = game().state;
    const int pantra = findObjectOfKind(state, Kind::kPantraCastle);
    ASSERT_NE(pantra, 0);
    const Cell cell = keyToCell(state.objectTable[pantra].cellKey);
    state.partyX = static_cast<int16_t>(cell.x);
    state.partyY = static_cast<int16_t>(cell.y);
    state.partyCellKey = state.objectTable[pantra].cellKey;
    const int32_t chipsBefore = state.chips;

    // The greeting, the three answers, then clicks enough for every page of
    // Pantra's words and the reward; the scene takes what it needs.
    std::string script = goOn() + answer(4) + answer(3) + answer(2);
    for (int page = 0; page < 40; ++page) script += goOn();
    platform().loadScript(script);
    runCommand(game(), Command::kEnter);
    ASSERT_EQ(state.stage<PantraStage>(), PantraStage::kHired) << "not hired";
    ASSERT_TRUE(writeSavedGame(game(), "HIRED.EST"));

    rebuild(FROSTMARK_DATA_DIR, false);
    ASSERT_TRUE(readSavedGame(game(), "HIRED.EST"));
    EXPECT_EQ(game().state.chips, chipsBefore + 30000);
    EXPECT_EQ(game().state.partyTroops[0], 10);
    EXPECT_EQ(game().state.partyTroops[1], 20);
    EXPECT_EQ(game().state.partyTroops[2], 30);
    EXPECT_EQ(game().state.partyTroops[3], 40);
    EXPECT_EQ(game().state.partyTroops[4], 50);
    EXPECT_EQ(game().state.stage<PantraStage>(), PantraStage::kHired);
    EXPECT_EQ(game().state.known(Known::kHired), 1);
}

}  // namespace
