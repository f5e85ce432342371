// On the default world, as a player would: a new game, the walk east to
// Castor, the talk command, a question, leaving with the goods sack, and
// the sack in the saved game.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "frame/CommandBar.h"
#include "ground/WorldFiles.h"
#include "frame/StartMenu.h"
#include "ground/World.h"
#include "screen/Input.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

namespace {

using namespace layout;

constexpr int kCastorX = 20, kCastorY = 5;  // data/world/objects.tsv

std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int n = 0; n < times; ++n) lines += line;
    return lines;
}

class CastorOnTheDefaultWorldTest : public GameFixture {
protected:
    GameState savedGame(const std::string& name) const {
        std::ifstream in(savesDir() / name, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        GameState state;
        decodeSavedGame(bytes, state);
        return state;
    }
};

TEST_F(CastorOnTheDefaultWorldTest, TheGoodsSackFromCastor) {
    rebuild(FROSTMARK_DATA_DIR, false);
    game().random.seed(1);
    initMouse(game());
    const std::string firstTopic = clickOnRowOf(conversation::kTopics, conversation::kTopicPitch, 0);
    script(clickOn(mainMenu::kNewGame) + clickOn(fileSelector::kMainButton) +  // "EIS.WLD"
           repeated(clickOn(frame::kArrowRight), 12) + repeated(clickOn(frame::kArrowUp), 2) +
           clickOn(iconOf(Command::kTalk)) +                              // Castor
           firstTopic + clickOn(conversation::kNextPage) + clickOnNoAreaOf(conversation::kCastorPicture.file) +  // his story, two pages
           clickOn(conversation::kLeave) + clickAnywhere() +                   // the sack, then the map
           clickOn(frame::kMenu) + clickOn(mainMenu::kSaveGame) + clickOn(fileSelector::kNewName) +
           "type castor\nkey Enter\nwait 100\n" + clickOn(frame::kMenu) + clickOn(mainMenu::kQuit));
    runStartMenu(game());

    const GameState saved = savedGame("CASTOR.EST");
    EXPECT_EQ(saved.partyX, kCastorX);
    EXPECT_EQ(saved.partyY, kCastorY);
    EXPECT_EQ(saved.quest(Quest::kGoodsSack), 1);
    EXPECT_EQ(saved.quest(Quest::kTeleporterSet), 0);
    EXPECT_EQ(saved.known(Known::kCastorHimself), 1);
    EXPECT_EQ(saved.known(Known::kIcePlanet), 0);
}

}  // namespace
