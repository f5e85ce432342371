#include "frame/MainMenu.h"

#include <gtest/gtest.h>

#include "music/Music.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"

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

TEST_F(MainMenuTest, TheBoxAndTheMusicLineBeforeTheWait) {
    const TraceEvent wait = waitOn({menu::kNewGame, menu::kLoadGame, menu::kSaveGame, menu::kMusic, menu::kQuit});
    const struct {
        bool driver;
        uint8_t musicOn;
        const char* line;
    } cases[] = {{false, 0, "KEIN BLASTER/FMTREIBER"}, {true, 1, "MUSIK IST AN"}, {true, 0, "MUSIK IST AUS"}};
    for (const auto& c : cases) {
        rebuild(dataDir(), c.driver);
        initMusic(game());
        game().music.musicOn = c.musicOn;
        platform().startTrace();
        EXPECT_EQ(choose(clickOn(menu::kQuit)), MenuChoice::Quit);
        EXPECT_TRUE(traceIs(platform().sceneTrace(),
                            {trace::box(layout::mainMenu::kPicture.file, 10, 10), trace::show(kComposePage),
                             trace::drawn(c.line, kScreenPage, 30, 155, 255), trace::cursorShown(), wait,
                             trace::cursorHidden()}))
            << c.line;
    }
}

// The music band stops the song, or starts the current one again; the line
// under the menu stays as it was. Without the driver the band is dead.
TEST_F(MainMenuTest, TheMusicBandSwitchesTheSongAndLeavesTheLine) {
    platform().startTrace();
    EXPECT_EQ(choose(clickOn(menu::kMusic)), MenuChoice::MusicSwitched);
    EXPECT_EQ(game().music.musicOn, 0);
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::cursorHidden(), trace::songStopped()}));
    EXPECT_EQ(textsOf(platform().sceneTrace()), std::vector<std::string>{"MUSIK IST AN"});

    game().music.currentSong = 3;
    platform().startTrace();
    EXPECT_EQ(choose(clickOn(menu::kMusic)), MenuChoice::MusicSwitched);
    EXPECT_EQ(game().music.musicOn, 1);
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::cursorHidden(), trace::song(3)}));
    EXPECT_EQ(textsOf(platform().sceneTrace()), std::vector<std::string>{"MUSIK IST AUS"});

    rebuild(dataDir(), false);
    initMusic(game());
    platform().startTrace();
    EXPECT_EQ(choose(clickOn(menu::kMusic) + clickOn(menu::kQuit)), MenuChoice::Quit);
    EXPECT_EQ(only(platform().sceneTrace(), {TraceKind::Wait, TraceKind::Song, TraceKind::SongStopped}).size(), 2u);
}

}  // namespace
