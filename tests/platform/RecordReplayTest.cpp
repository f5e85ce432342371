// A game played in the window with --record replays headless to the same
// saved game, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/Game.h"
#include "core/HandWorld.h"
#include "core/Overworld.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "screen/layout/CoreLayout.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The window's platform with a player who acts at given moments of the
// game's clock: input events pushed as their time comes.
class ScheduledPlayer : public SdlPlatform {
public:
    struct Act {
        uint32_t at;
        SDL_Event event;
    };
    ScheduledPlayer(const fs::path& data, const fs::path& saves, const WindowSettings& settings)
        : SdlPlatform(data, saves, settings) {}
    std::vector<Act> acts;

    MouseReading readMouse() override {
        pushDue();
        return SdlPlatform::readMouse();
    }
    bool keyWaiting() override {
        pushDue();
        return SdlPlatform::keyWaiting();
    }

private:
    void pushDue() {
        while (next_ < acts.size() && acts[next_].at <= ticksMs()) SDL_PushEvent(&acts[next_++].event);
    }
    size_t next_ = 0;
};

SDL_Event button(uint32_t type, const layout::Area& area) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = area.rect.centreX() * 2;  // a window of twice the screen
    event.button.y = area.rect.centreY() * 2;
    return event;
}

// A mouse gets to a button before it presses it.
SDL_Event moveTo(const layout::Area& area) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = area.rect.centreX() * 2;
    event.motion.y = area.rect.centreY() * 2;
    return event;
}

SDL_Event text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

SDL_Event key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

// The running game both sides start from.
void prepare(Game& game) {
    game.comforts.closeQuestion = false;  // the window's close quits at once, as the replay's quit does
    game.random.seed(5);
    setNormalView(game.state);
    fillLand(game.state, 1, 1, 99, 99);
    placeObject(game.state, 1, Kind::kSalanUnit, 60, 50, 30);
    placeObject(game.state, 2, Kind::kEnemyCamp, 70, 60, 31);
    game.state.salanUnitCount = 6;
    game.state.viewX = 47;
    game.state.viewY = 48;
    game.state.truceState = 0;
    game.state.tickPeriod = 3;
    game.state.lastTickTime = static_cast<int32_t>(kVirtualCalendarStart);
}

std::string readAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(RecordReplay, AGameRecordedInTheWindowReplaysToTheSameSavedGame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    TempDir dir;
    for (const char* sub : {"data", "window", "replay"}) fs::create_directories(dir.path() / sub);
    const fs::path recording = dir.path() / "played.txt";
    {
        WindowSettings settings;
        settings.scale = 2;
        settings.aspect = false;
        settings.music = false;
        std::unique_ptr<ScheduledPlayer> platform;
        try {
            platform = std::make_unique<ScheduledPlayer>(dir.path() / "data", dir.path() / "window", settings);
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "no offscreen video driver";
        }
        using namespace layout;
        const auto press = [](const Area& area) { return button(SDL_MOUSEBUTTONDOWN, area); };
        const auto move = [](const Area& area) { return moveTo(area); };
        const auto release = [](const Area& area) { return button(SDL_MOUSEBUTTONUP, area); };
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // Walk (one press held over several passes), then save through the
        // menu under a typed name; the wipes between take half a second.
        platform->acts = {
            {150, move(frame::kArrowRight)},        {200, press(frame::kArrowRight)},
            {230, release(frame::kArrowRight)},     {500, press(frame::kArrowRight)},
            {505, release(frame::kArrowRight)},     {700, move(frame::kArrowDown)},
            {800, press(frame::kArrowDown)},        {930, release(frame::kArrowDown)},
            {1100, move(frame::kArrowLeft)},        {1200, press(frame::kArrowLeft)},
            {1240, release(frame::kArrowLeft)},     {1400, move(frame::kMenu)},
            {1500, press(frame::kMenu)},            {1550, release(frame::kMenu)},
            {2300, move(mainMenu::kSaveGame)},      {2400, press(mainMenu::kSaveGame)},
            {2450, release(mainMenu::kSaveGame)},   {3200, move(fileSelector::kNewName)},
            {3300, press(fileSelector::kNewName)},  {3350, release(fileSelector::kNewName)},
            {3600, text("rec")},                    {3800, key(SDLK_RETURN)},
            {6000, quit},
        };
        platform->recordTo(recording, 5);
        Game game(*platform);
        prepare(game);
        EXPECT_THROW(runOverworld(game), QuitRequested);
    }
    ASSERT_TRUE(fs::exists(dir.path() / "window" / "REC.EST")) << readAll(recording);

    HeadlessPlatform replay(dir.path() / "data", dir.path() / "replay", false);
    replay.loadScript(readAll(recording));
    Game game(replay);
    prepare(game);
    EXPECT_THROW(runOverworld(game), QuitRequested);
    EXPECT_EQ(readAll(dir.path() / "replay" / "REC.EST"), readAll(dir.path() / "window" / "REC.EST"))
        << readAll(recording);
}

}  // namespace
