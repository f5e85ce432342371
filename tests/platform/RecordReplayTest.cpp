// A game played in the window with --record replays with --headless
// --script to the same saved game, byte for byte: from the title on, on the
// default world, with the hands of a player: the right button held to skip
// the title and the intro, quick double clicks and held presses on the
// arrows, arrow keys, a key typed while a button is down, waits through
// several passes of the world clock, the window's close button answered
// with "go on", Esc for the menu, and with or without the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "ground/Game.h"
#include "frame/Program.h"
#include "music/FmFixtures.h"
#include "music/SongHeader.h"
#include "platform/FmDriver.h"
#include "platform/sdl/SdlPlatform.h"
#include "screen/layout/CoreLayout.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The window's platform with a player who acts at given moments of the
// game's clock: input events pushed as their time comes.
class ScheduledPlayer : public SdlPlatform {
public:
    // The time is in milliseconds of the platform's ticksMs() clock.
    struct Act {
        uint32_t at;
        SDL_Event event;
    };
    ScheduledPlayer(const fs::path& data, const fs::path& saves, const WindowSettings& settings)
        : SdlPlatform(data, saves, settings) {}
    // Must be in order of time: pushDue() stops at the first act that is not due, so an early one
    // behind it would come late.
    std::vector<Act> acts;

    MouseReading readMouse() override {
        pushDue();
        return SdlPlatform::readMouse();
    }
    LeftPressReading readLeftPress() override {
        pushDue();
        return SdlPlatform::readLeftPress();
    }
    bool keyWaiting() override {
        pushDue();
        return SdlPlatform::keyWaiting();
    }

private:
    void pushDue() {
        while (next_ < acts.size() && acts[next_].at <= ticksMs()) SDL_PushEvent(&acts[next_++].event);
    }
    // Index of the next act to push. It only moves forward, so no event is sent twice.
    size_t next_ = 0;
};

// Screen pixels in a window of twice the screen.
SDL_Event button(uint32_t type, uint8_t which, layout::Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = which;
    event.button.x = at.x * 2;
    event.button.y = at.y * 2;
    return event;
}

SDL_Event motion(layout::Point at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = at.x * 2;
    event.motion.y = at.y * 2;
    return event;
}

SDL_Event key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

SDL_Event text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event was zeroed and one byte is held back, so the text stays terminated even if it is
    // cut.
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    return event;
}

layout::Point centre(const layout::Area& area) {
    return {static_cast<int16_t>(area.rect.centreX()), static_cast<int16_t>(area.rect.centreY())};
}

// The player's hands, at moments of the game's clock.
class Hands {
public:
    std::vector<ScheduledPlayer::Act> acts;

    // Moved there a little before, pressed at, let go after heldMs (0: in
    // the same moment).
    void press(uint32_t at, uint8_t which, layout::Point where, uint32_t heldMs = 0) {
        acts.push_back({at - 100, motion(where)});
        acts.push_back({at, button(SDL_MOUSEBUTTONDOWN, which, where)});
        acts.push_back({at + heldMs, button(SDL_MOUSEBUTTONUP, which, where)});
    }
    void click(uint32_t at, const layout::Area& area) { press(at, SDL_BUTTON_LEFT, centre(area)); }
    void push(uint32_t at, const SDL_Event& event) { acts.push_back({at, event}); }
};

// From the title to the overworld, then walking to and fro and waiting
// through the passes of the world clock until overworldUntil, then saving
// the game as "REC" and closing the window.
std::vector<ScheduledPlayer::Act> aPlayersGame(uint32_t overworldUntil) {
    using namespace layout;
    Hands hands;
    const Point anywhere{160, 100};
    for (uint32_t t = 1500; t <= 4000; t += 500) hands.press(t, SDL_BUTTON_RIGHT, anywhere, 150);
    hands.click(5000, mainMenu::kNewGame);
    hands.click(6500, fileSelector::kMainButton);
    // Each round walks six cells right and back, three down and back, then
    // waits on the spot; a message that came meanwhile is closed first.
    for (uint32_t t = 10000; t + 6000 <= overworldUntil; t += 6000) {
        hands.click(t - 300, messageBox::kOk);
        for (uint32_t step = 0; step < 3; ++step) {
            // A double click: two presses while the game looks away.
            hands.click(t + 100 * step, frame::kArrowRight);
            hands.click(t + 100 * step, frame::kArrowRight);
        }
        for (uint32_t step = 0; step < 6; ++step) hands.push(t + 500 + 60 * step, key(SDLK_LEFT));
        for (uint32_t step = 0; step < 3; ++step)
            hands.press(t + 1000 + 400 * step, SDL_BUTTON_LEFT, centre(frame::kArrowDown), 250);
        // Typed while the button is still down.
        hands.push(t + 1900, key(SDLK_UP));
        for (uint32_t step = 0; step < 2; ++step) hands.push(t + 2500 + 60 * step, key(SDLK_UP));
    }
    // The window's close button, which asks first; then play goes on, and Esc
    // opens the menu and leaves it again.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    hands.push(overworldUntil - 4000, close);
    hands.click(overworldUntil - 3000, closeBox::kGoOn);
    hands.push(overworldUntil - 2000, key(SDLK_ESCAPE));
    hands.push(overworldUntil - 1000, key(SDLK_ESCAPE));
    // A message of the world clock may wait for its OK; where it is, the
    // overworld and the menu have nothing.
    for (uint32_t t = overworldUntil; t <= overworldUntil + 700; t += 700) {
        hands.click(t, messageBox::kOk);
        hands.click(t + 200, frame::kMenu);
    }
    const uint32_t menu = overworldUntil + 2200;
    hands.click(menu, mainMenu::kSaveGame);
    hands.click(menu + 1500, fileSelector::kNewName);
    hands.push(menu + 2000, text("rec"));
    hands.push(menu + 2500, key(SDLK_RETURN));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    hands.push(menu + 4500, quit);
    std::stable_sort(hands.acts.begin(), hands.acts.end(),
                     [](const ScheduledPlayer::Act& a, const ScheduledPlayer::Act& b) { return a.at < b.at; });
    return hands.acts;
}

std::string readAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// "" for the same bytes, else how many differ and where the first does.
std::string difference(const std::string& replayed, const std::string& played) {
    size_t count = replayed.size() > played.size() ? replayed.size() - played.size() : played.size() - replayed.size();
    size_t first = std::string::npos;
    for (size_t i = 0; i < std::min(replayed.size(), played.size()); ++i) {
        if (replayed[i] == played[i]) continue;
        ++count;
        first = std::min(first, i);
    }
    if (count == 0) return "";
    return std::to_string(count) + " bytes differ (" + std::to_string(replayed.size()) + " replayed, " +
           std::to_string(played.size()) + " played), the first at " +
           (first == std::string::npos ? std::string("the end") : std::to_string(first));
}

struct Recording {
    uint32_t seed;
    bool soundDevice;  // a device the music plays on; without one the game has no music
};

class RecordReplay : public testing::TestWithParam<Recording> {};

// FROSTMARK_RECORD_SECONDS=300 plays each game for five minutes.
uint32_t overworldSeconds() {
    const char* seconds = std::getenv("FROSTMARK_RECORD_SECONDS");
    return seconds ? static_cast<uint32_t>(std::atol(seconds)) : 24;
}

TEST_P(RecordReplay, AGamePlayedInTheWindowReplaysHeadlessToTheSameSavedGame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    setenv("SDL_AUDIODRIVER", GetParam().soundDevice ? "dummy" : "none", 1);
    TempDir dir;
    fs::create_directories(dir.path() / "window");
    const fs::path recording = dir.path() / "played.txt";
    {
        WindowSettings settings;
        settings.scale = 2;
        settings.aspect = false;
        std::unique_ptr<ScheduledPlayer> platform;
        try {
            platform = std::make_unique<ScheduledPlayer>(FROSTMARK_DATA_DIR, dir.path() / "window", settings);
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "no offscreen video driver";
        }
        platform->acts = aPlayersGame(overworldSeconds() * 1000);
        platform->recordTo(recording, GetParam().seed);
        Game game(*platform);
        game.pictures.checked = true;
        game.seedOverride = GetParam().seed;
        EXPECT_THROW(runProgram(game), QuitRequested);
        endProgram(game);
    }
    const std::string script = readAll(recording);
    ASSERT_TRUE(fs::exists(dir.path() / "window" / "REC.EST")) << script;
    EXPECT_NE(script.find(GetParam().soundDevice ? "music on" : "music off"), std::string::npos);
    EXPECT_NE(script.find("\nclose\n"), std::string::npos) << script;

    const GameRun replay = runGame(dir.path(), headless("--script played.txt"));
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(difference(readAll(dir.path() / "saves" / "REC.EST"), readAll(dir.path() / "window" / "REC.EST")), "")
        << script;
}

INSTANTIATE_TEST_SUITE_P(ThreeSeeds, RecordReplay,
                         testing::Values(Recording{7, false}, Recording{8, true}, Recording{762516000, true}),
                         [](const testing::TestParamInfo<Recording>& info) {
                             return "Seed" + std::to_string(info.param.seed) +
                                    (info.param.soundDevice ? "WithMusic" : "WithoutMusic");
                         });

// The game sees a song end (it starts it again), so while it is recorded
// the song keeps the game's clock, not the sound device's.
TEST(RecordReplaySong, WhileRecordingTheSongKeepsTheGamesClock) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir dir;
    WindowSettings settings;
    settings.scale = 1;
    std::unique_ptr<SdlPlatform> platform;
    try {
        platform = std::make_unique<SdlPlatform>(dir.path(), dir.path(), settings);
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no offscreen video driver";
    }
    FmDriver* driver = platform->fmDriver();
    if (!driver) GTEST_SKIP() << "no dummy sound device";
    platform->recordTo(dir.path() / "played.txt", 1);
    std::atomic<uint8_t> status{0};
    driver->setStatusByte(&status);
    // A sine A from tick 0 to tick 96: a second.
    const std::vector<uint8_t> song = cmfFile({0x00, 0xC0, 0x00, 0x00, 0x90, 69, 127, 0x60, 0x90, 69, 0, 0x00, 0xFF,
                                               0x2F, 0x00});
    ASSERT_TRUE(sendSongToDriver(*driver, song.data(), song.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_NE(status, 0) << "the device played on while the game's clock stood";
    platform->delayMs(1000);
    EXPECT_EQ(status, 0);
    driver->setStatusByte(nullptr);
}

}  // namespace
