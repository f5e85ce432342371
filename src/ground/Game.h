// The game context: every table of the running game, on the text's context
// (text/TextDisplay.h: the font, the pages, palette, mouse, music and the
// platform they run on). Scenes are free functions taking a Game&; nothing
// lives in hidden statics, so a test can build a fresh game per case.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ground/GameState.h"
#include "ground/Random.h"
#include "platform/Settings.h"
#include "screen/Layout.h"
#include "text/TextDisplay.h"

constexpr bool inRange(int value, int low, int high) { return value >= low && value <= high; }

constexpr int kMessageLineCount = 39;
constexpr int kMessageLineLength = 74;
using TextLine = std::array<char, kMessageLineLength + 1>;

struct Game : TextDisplay {
    using TextDisplay::TextDisplay;

    GameState state;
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
};

// Copies text into one of the shared lines, cut to fit.
void setTextLine(TextLine& line, const std::string& text);
inline void setFileName(Game& game, const std::string& text) { setTextLine(game.messageLines[0], text); }
