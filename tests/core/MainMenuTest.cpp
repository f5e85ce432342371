#include "core/MainMenu.h"

#include <gtest/gtest.h>

#include "music/Music.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"

namespace {

namespace menu = layout::mainMenu;

class MainMenuTest : public GameFixture {
protected:
    MainMenuTest() {
        rebuild(dataDir(), true);  // with the driver, so that the music band answers too
        initMusic(game());
    }
    MenuChoice choose(const std::string& lines) {
        MenuChoice choice = MenuChoice::Nothing;
        playScene(platform(), lines, [&] { choice = mainMenu(game()); });
        return choice;
    }
};

// Each band answers up to its last pixel on every side, and not one pixel
// beyond: a band drawn or tested smaller or larger than the table fails.
TEST_F(MainMenuTest, EachBandAnswersToItsEdgesAndNotBeyond) {
    const struct {
        const layout::Area& band;
        MenuChoice choice;
    } bands[] = {
        {menu::kNewGame, MenuChoice::NewGame},     {menu::kLoadGame, MenuChoice::LoadGame},
        {menu::kSaveGame, MenuChoice::SaveGame},   {menu::kMusic, MenuChoice::MusicSwitched},
        {menu::kQuit, MenuChoice::Quit},
    };
    for (const auto& b : bands) {
        for (const layout::Point corner : cornersOf(b.band))
            EXPECT_EQ(choose(clickAt(corner)), b.choice) << b.band.name << " at " << corner.x << ", " << corner.y;
        std::string beside;
        for (const AreaSide side : {AreaSide::Left, AreaSide::Right, AreaSide::Top, AreaSide::Bottom}) beside += clickBeside(b.band, side);
        // Clicks beside the band go by; the right button alone gives up.
        EXPECT_EQ(choose(beside + rightClick()), MenuChoice::Nothing) << b.band.name;
    }
}

}  // namespace
