// The SDL backend on SDL's offscreen video driver, fed with pushed events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "ground/Game.h"
#include "core/HandWorld.h"
#include "frame/Overworld.h"
#include "platform/sdl/SdlPlatform.h"
#include "screen/Layout.h"
#include "support/TempDir.h"

namespace {

class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // No EGL library for the offscreen window: the software renderer is
        // all these tests need, and the GL drivers' own leftovers would show
        // up in the leak checker of a sanitized build.
        setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    }

    // A window of twice 320 x 200, or 640 x 480 with the 4:3 stretch.
    std::unique_ptr<SdlPlatform> open(bool aspect) {
        WindowSettings settings;
        settings.scale = 2;
        settings.aspect = aspect;
        settings.music = false;
        try {
            return std::make_unique<SdlPlatform>(dir.path(), dir.path(), settings);
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }

    static void push(const SDL_Event& event) { SDL_PushEvent(const_cast<SDL_Event*>(&event)); }

    // The window's close button.
    static SDL_Event windowClose() {
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        return close;
    }

    static void pushButton(uint32_t type, uint8_t button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        push(event);
    }

    static void pushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        push(event);
    }

    static void pushText(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
        push(event);
    }

    static void pushKey(SDL_Keycode key, uint16_t modifiers = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        push(event);
    }

    TempDir dir;
};

#define OPEN_OR_SKIP(platform, aspect)                                  \
    auto platform = open(aspect);                                       \
    if (!platform) GTEST_SKIP() << "no offscreen video driver";

TEST_F(SdlBackend, AQuickClickIsSeenDownThenUp) {
    OPEN_OR_SKIP(platform, false);
    // Press and release both wait in the queue before the game looks. The
    // press somewhere new comes a read after the mouse is seen there: the
    // game looks at the place before it reads the buttons.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 101, 51);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 101, 51);
    EXPECT_EQ(platform->readMouse().buttons, 0);
    EXPECT_EQ(platform->mousePosition().x, 100);
    const MouseReading down = platform->readMouse();
    EXPECT_EQ(down.buttons, 1);
    EXPECT_EQ(down.x, 100);  // screen column 50, in driver units
    EXPECT_EQ(down.y, 25);
    EXPECT_EQ(platform->readMouse().buttons, 0);
    const LeftPressReading presses = platform->readLeftPress();
    EXPECT_EQ(presses.pressCount, 1);
    EXPECT_EQ(presses.x, 100);
    EXPECT_EQ(platform->readLeftPress().pressCount, 0);

    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 639, 399);
    EXPECT_EQ(platform->readMouse().buttons, 0);
    EXPECT_EQ(platform->readMouse().buttons, 2);
    EXPECT_EQ(platform->readLeftPress().pressCount, 0);
    EXPECT_EQ(platform->mousePosition().x, 638);
}

TEST_F(SdlBackend, TheStretchedPictureMapsBackToScreenRows) {
    OPEN_OR_SKIP(platform, true);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 240);
    const MouseReading reading = platform->readMouse();
    EXPECT_EQ(reading.y, 100);
    EXPECT_EQ(reading.x, 0);
}

TEST_F(SdlBackend, KeysArriveAsBytes) {
    OPEN_OR_SKIP(platform, false);
    EXPECT_FALSE(platform->keyWaiting());
    pushText("a\xC3\xA4\xC3\x9F");  // a, a umlaut, sharp s
    pushKey(SDLK_RETURN);
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_DELETE);
    pushText("\xE2\x82\xAC");  // the euro sign has no cp437 byte
    pushText(" ");
    std::vector<int> keys;
    platform->delayMs(1);
    while (platform->keyWaiting()) keys.push_back(platform->readKey());
    EXPECT_EQ(keys, (std::vector<int>{'a', 0x84, 0xE1, 13, 27, 8, 0, 83, ' '}));
}

// Held down, the arrows and Backspace repeat; Esc, Enter and F1 do not.
TEST_F(SdlBackend, KeysThatOpenOrConfirmDoNotRepeat) {
    OPEN_OR_SKIP(platform, false);
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_RETURN, SDLK_F1, SDLK_LEFT, SDLK_BACKSPACE}) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        push(event);
        event.key.repeat = 1;
        push(event);
    }
    std::vector<int> keys;
    platform->delayMs(1);
    while (platform->keyWaiting()) keys.push_back(platform->readKey());
    EXPECT_EQ(keys, (std::vector<int>{27, 13, 0, 59, 0, 75, 0, 75, 8, 8}));
}

TEST_F(SdlBackend, KeysNobodyReadsFillTheBufferAndNoMore) {
    OPEN_OR_SKIP(platform, false);
    for (int i = 0; i < 40; ++i) pushText("x");
    pushKey(SDLK_DELETE);  // no room for both of its bytes
    platform->delayMs(1);
    int waiting = 0;
    while (platform->keyWaiting()) {
        EXPECT_EQ(platform->readKey(), 'x');
        ++waiting;
    }
    EXPECT_EQ(waiting, 15);
}

TEST_F(SdlBackend, ClosingTheWindowEndsTheProgramOnce) {
    OPEN_OR_SKIP(platform, false);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_THROW(platform->delayMs(10), QuitRequested);
    // The farewell may still wait and draw; no key can come any more.
    EXPECT_NO_THROW(platform->delayMs(10));
    EXPECT_NO_THROW(platform->showTextScreen({"", "bye"}));
    EXPECT_THROW(platform->readKey(), QuitRequested);
}

// While the game asks first, a close is noted for it to take once; a
// second close before it is taken quits, and so does one it does not ask about.
TEST_F(SdlBackend, ACloseTheGameAsksAboutIsNotedOnce) {
    OPEN_OR_SKIP(platform, false);
    const SDL_Event close = windowClose();
    platform->setCloseAsks(true);
    push(close);
    EXPECT_NO_THROW(platform->delayMs(10));
    EXPECT_TRUE(platform->takeCloseRequest());
    EXPECT_FALSE(platform->takeCloseRequest());
    push(close);
    EXPECT_NO_THROW(platform->readMouse());
    push(close);
    EXPECT_THROW(platform->delayMs(10), QuitRequested);
}

// Once the game stops asking (play ended), a close noted before is
// forgotten and the next one quits.
TEST_F(SdlBackend, ACloseNotedWhilePlayingIsForgottenWhenPlayEnds) {
    OPEN_OR_SKIP(platform, false);
    const SDL_Event close = windowClose();
    platform->setCloseAsks(true);
    push(close);
    platform->delayMs(10);
    platform->setCloseAsks(false);
    EXPECT_FALSE(platform->takeCloseRequest());
    push(close);
    EXPECT_THROW(platform->delayMs(10), QuitRequested);
}

TEST_F(SdlBackend, AScriptReplacesThePlayer) {
    OPEN_OR_SKIP(platform, false);
    const auto shot = dir.path() / "shot.png";
    platform->loadScript("click 7 8\nshot " + shot.string() + "\n");
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 300);  // the player's mouse is not asked
    std::vector<int> buttons;
    EXPECT_THROW(
        for (;;) buttons.push_back(platform->readMouse().buttons), QuitRequested);
    EXPECT_EQ(buttons, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace

namespace {

// The game's click waits take Esc for the right button; the backend leaves
// the buttons alone, so that the overworld can take Esc for its menu.
TEST_F(SdlBackend, EscIsAKeyEvenWhileTheGameWaitsForAClick) {
    OPEN_OR_SKIP(platform, false);
    // The game waits for a click, the mouse where the window has it.
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    pushMotion(x, y);
    EXPECT_EQ(platform->readMouse().buttons, 0);
    pushKey(SDLK_ESCAPE);
    EXPECT_EQ(platform->readMouse().buttons, 0);
    EXPECT_TRUE(platform->keyWaiting());
    EXPECT_EQ(platform->readKey(), 27);
}

TEST_F(SdlBackend, TheWindowsOwnKeysNeverReachTheGame) {
    OPEN_OR_SKIP(platform, false);
    EXPECT_FALSE(platform->keyWaiting());
    pushKey(SDLK_F12);
    pushKey(SDLK_F11);
    pushKey(SDLK_RETURN, KMOD_LALT);
    pushKey(SDLK_F11);
    platform->delayMs(1);
    EXPECT_FALSE(platform->keyWaiting());
    // F12 wrote the picture as the player sees it beside the saved games.
    const auto shots = std::filesystem::path(dir.path()) / "screenshots";
    ASSERT_TRUE(std::filesystem::is_directory(shots));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shots), {}), 1);
}

}  // namespace

// Presenting: a frame is shown only when what the player sees has changed,
// and no more often than the display refreshes.
namespace {

TEST_F(SdlBackend, AWaitingOverworldPresentsItsPictureOnce) {
    OPEN_OR_SKIP(platform, true);
    Game game(*platform);
    setNormalView(game.state);
    fillLand(game.state, 1, 1, 99, 99);
    game.state.viewX = 47;
    game.state.viewY = 48;
    // An arrow that shows: every pass takes it off the screen and draws it again.
    const layout::Rect& arrow = layout::terrainSheet::kMouseArrow.rect;
    for (int y = arrow.top; y < arrow.top + arrow.height(); ++y)
        for (int x = arrow.left; x < arrow.left + arrow.width(); ++x) game.page(kTerrainPage)[y * kScreenWidth + x] = 15;
    platform->loadScript("wait 400\n");
    EXPECT_THROW(runOverworld(game), QuitRequested);
    EXPECT_EQ(platform->presentCount(), 1);
}

TEST_F(SdlBackend, ACursorHiddenAndShownAgainWithinAFramePresentsNothing) {
    OPEN_OR_SKIP(platform, false);
    platform->setCursorVisible(true);
    platform->delayMs(40);
    int shown = platform->presentCount();
    ASSERT_GE(shown, 1);
    const struct {
        const char* between;
        std::function<void()> step;
    } cases[] = {
        {"nothing", [] {}},
        {"a read of the buttons", [&] { platform->readMouse(); }},
        {"a read of the position", [&] { platform->mousePosition(); }},
        {"a look at the keyboard", [&] { platform->keyWaiting(); }},
        {"a short delay", [&] { platform->delayMs(2); }},
    };
    for (const auto& c : cases) {
        platform->setCursorVisible(false);
        platform->screen()[0] = static_cast<uint8_t>(platform->screen()[0] + 1);  // drawn under the cursor
        c.step();
        platform->setCursorVisible(true);
        EXPECT_EQ(platform->presentCount(), shown) << c.between;
        platform->delayMs(40);
        EXPECT_EQ(platform->presentCount(), shown + 1) << c.between << ": the new picture, with the cursor";
        platform->delayMs(40);
        EXPECT_EQ(platform->presentCount(), shown + 1) << c.between;
        shown = platform->presentCount();
    }
    // Hidden for longer, it is shown hidden.
    platform->setCursorVisible(false);
    platform->delayMs(40);
    EXPECT_EQ(platform->presentCount(), shown + 1);
}

// The window's pixels as the renderer last presented them.
std::vector<uint32_t> windowPixels() {
    SDL_Window* window = nullptr;
    for (uint32_t id = 1; !window && id < 100; ++id) window = SDL_GetWindowFromID(id);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    int width = 0;
    int height = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return {};
    std::vector<uint32_t> pixels(size_t(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4);
    return pixels;
}

TEST_F(SdlBackend, AFewChangedRowsLookAsIfAllWereDrawnAgain) {
    OPEN_OR_SKIP(platform, true);
    uint8_t dac[768];
    for (int i = 0; i < 768; ++i) dac[i] = static_cast<uint8_t>(i * 7 % 64);
    platform->setDac(dac);
    for (int i = 0; i < kPageSize; ++i) platform->screen()[i] = static_cast<uint8_t>(i / 3);
    platform->setCursorVisible(true);
    platform->delayMs(40);
    const std::vector<uint32_t> before = windowPixels();
    ASSERT_FALSE(before.empty());
    // A line of text drawn and the cursor moved down the screen.
    std::memset(platform->screen() + 120 * kScreenWidth + 40, 9, 3 * kScreenWidth);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 300;
    motion.motion.y = 400;
    push(motion);
    platform->readMouse();
    platform->delayMs(40);
    const std::vector<uint32_t> changed = windowPixels();
    EXPECT_NE(changed, before);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    push(exposed);
    const int presents = platform->presentCount();
    platform->delayMs(40);
    ASSERT_EQ(platform->presentCount(), presents + 1);  // all of the picture again
    EXPECT_TRUE(windowPixels() == changed);
}

TEST_F(SdlBackend, ATransitionIsShownOnceARefreshAndItsLastStepAlways) {
    OPEN_OR_SKIP(platform, true);
    platform->delayMs(40);
    const int before = platform->presentCount();
    const uint32_t start = SDL_GetTicks();
    for (int step = 1; step <= 50; ++step) {
        std::memset(platform->screen(), step, kScreenWidth * step);
        platform->delayMs(1);
    }
    const uint32_t elapsed = SDL_GetTicks() - start;
    const int during = platform->presentCount() - before;
    EXPECT_LE(during, static_cast<int>(elapsed / 16 + 1));
    platform->delayMs(40);
    const int after = platform->presentCount() - before;
    EXPECT_GE(after, 1);
    platform->delayMs(40);
    EXPECT_EQ(platform->presentCount() - before, after) << "nothing left to show";
}

}  // namespace
