// The game context: every table of the running game, the off-screen pages,
// palette, mouse, font and music state, and the platform they run on. Scenes
// are free functions taking a Game&; nothing lives in hidden statics, so a
// test can build a fresh game per case.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ground/GameState.h"
#include "ground/Random.h"
#include "platform/Platform.h"
#include "screen/Layout.h"

constexpr bool inRange(int value, int low, int high) { return value >= low && value <= high; }

using Page = std::array<uint8_t, kPageSize>;

// The pages by what they hold by convention.
constexpr int kScreenPage = 0;
constexpr int kFramePage = 1;    // the overworld frame
constexpr int kTerrainPage = 2;  // the terrain tile sheet
constexpr int kOverlayPage = 3;  // the overlay tile sheet
constexpr int kScenePage = 4;    // the current scene's picture
constexpr int kComposePage = 5;  // where frames are composed and files are read through
using Palette = std::array<uint8_t, 768>;

struct ScreenState {
    std::array<Page, 5> offscreen{};  // pages 1..5
    Palette palette{};
    Palette savedPalette{};
    // Results of the last box load, kept until the next one.
    uint16_t boxWidth = 0;
    uint16_t boxHeight = 0;
    uint32_t boxPixelCount = 0;
};

struct InputState {
    int16_t mouseX = 0;
    int16_t mouseY = 0;
    int16_t mouseButtonState = 0;
    int16_t pressCount = 0;
    int16_t pressX = 0;
    int16_t pressY = 0;
    uint8_t mouseCursorShown = 0;
    uint8_t mouseCursorHidden = 1;
};

constexpr int kSongBufferSize = 20000;

struct MusicState {
    uint8_t fmDriverPresent = 0;
    std::atomic<uint8_t> musicStatus{0};  // written by the driver's thread
    uint8_t musicOn = 1;
    uint8_t songActive = 0;
    uint8_t songLoadFailed = 0;
    uint8_t currentSong = 0;
    std::array<uint8_t, kSongBufferSize> songBuffer{};
    size_t songLength = 0;
};

// The desktop's helps for a newcomer, none of which changes a rule; each
// can be switched off for the screens exactly as they were.
struct Comforts {
    bool commandNames = true;   // the name of the panel button or command icon under the mouse
    bool helpPage = true;       // F1: the commands, the controls and the task at hand
    bool introSkip = true;      // the right button skips the talking face too
    bool keys = true;           // Esc for the menu, Enter for OK, digits on the keypad, arrows in the file list
    bool saveNotice = true;     // the panel says when the game was saved
    bool closeQuestion = true;  // closing the window during a game asks first
};

constexpr int kMessageLineCount = 39;
constexpr int kMessageLineLength = 74;
using TextLine = std::array<char, kMessageLineLength + 1>;

struct Game {
    explicit Game(Platform& platformIn) : platform(platformIn) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Platform& platform;
    GameState state;
    ScreenState screen;
    InputState input;
    std::array<uint8_t, 2048> fontTable{};
    MusicState music;
    Random random;
    uint8_t blasterSet = 0;
    std::optional<uint32_t> seedOverride;  // --seed N; otherwise start-up seeds from the clock
    int passRate = 0;           // overworld passes per second (set from the command line)
    bool showHotspots = false;  // debug: outline the click rectangles of the screen
    layout::PicturesHeld pictures;  // the declared pictures the waits look at
    std::string worldFileName = "EIS.WLD";
    bool programEnded = false;  // the farewell has been shown
    int32_t enteredAmount = 0;  // the amount typed on the keypad, 0..kAmountLimit
    Comforts comforts;
    // The saved game last written or read: closing loses nothing while the
    // game would still be saved as these bytes.
    std::vector<uint8_t> savedGame;
    uint32_t saveNoticeUntil = 0;  // the panel says GESPEICHERT until then (ticksMs; 0: not)

    // Shared text page; line 0 doubles as fileNameBuffer, line 1 as textLine.
    std::array<TextLine, kMessageLineCount> messageLines{};
    uint8_t messageLastLine = 0;    // the last line of messageLines that holds the current text
    uint8_t messageContinues = 0;   // 1 when the entry last read chains the next one
    char* fileNameBuffer() { return messageLines[0].data(); }
    char* textLine() { return messageLines[1].data(); }

    // Pages 1..5 are off-screen; every other number is the screen.
    uint8_t* page(int number) {
        if (number >= 1 && number <= 5) return screen.offscreen[number - 1].data();
        return platform.screen();
    }
};

// One event of the scene trace (platform/SceneTrace.h), built only while the
// platform keeps the trace: traceScene(game, trace::show, page).
template <typename Make, typename... Args>
void traceScene(Game& game, Make make, const Args&... args) {
    if (game.platform.tracing()) game.platform.recordTrace(make(args...));
}

// Copies text into one of the shared lines, cut to fit.
void setTextLine(TextLine& line, const std::string& text);
inline void setFileName(Game& game, const std::string& text) { setTextLine(game.messageLines[0], text); }
