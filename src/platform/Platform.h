// The one seam between the game and the machine. The game talks to nothing
// else: screen page 0 and the DAC, mouse and keyboard, time, files and the FM
// music driver. Two backends implement it: SDL2 and a deterministic headless
// one. Script input (and recording) sits in front of either backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/SceneTrace.h"

class FmDriver;

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr int kPageSize = kScreenWidth * kScreenHeight;

// Thrown by the platform only (window closed, script ended, "quit"); caught
// only by main, so that no game code has to check for it.
struct QuitRequested {};

struct MouseReading {
    int x = 0;        // driver units: 0..639 (twice the screen column)
    int y = 0;        // 0..199
    int buttons = 0;  // bit 0 left, bit 1 right
};

struct LeftPressReading {
    int buttons = 0;
    int pressCount = 0;  // left presses since the previous call
    int x = 0;           // driver units of the last left press
    int y = 0;
};

enum class FileArea {
    Data,   // the data set: pictures, font, texts, songs, the shipped worlds
    Saves,  // saved games and the player's own worlds
    Any,    // the saves directory first, then the data set
};

struct FileContents {
    std::vector<uint8_t> bytes;  // at most the requested number of bytes
    size_t length = 0;           // the file's whole length
};

class Platform {
public:
    virtual ~Platform() = default;

    // Screen: page 0 lives here; the game writes it whenever it likes.
    virtual uint8_t* screen() = 0;
    // Sets all 256 DAC registers from 768 components of 0..63.
    virtual void setDac(const uint8_t* palette768) = 0;
    // The 80 x 25 text screen (start-up hint); rows in cp437. An empty
    // vector returns to the graphics screen.
    virtual void showTextScreen(const std::vector<std::string>& rows) = 0;

    // Mouse, in the driver's units.
    virtual void setCursorVisible(bool visible) = 0;
    // A read of the buttons (with the position): script clicks move on only
    // when the game reads the buttons, so a plain position read must use
    // mousePosition, which leaves the buttons unread.
    virtual MouseReading readMouse() = 0;
    virtual MouseReading mousePosition() = 0;  // buttons always 0
    virtual LeftPressReading readLeftPress() = 0;

    // Keyboard: bytes, extended keys as 0 followed by the scan code.
    virtual bool keyWaiting() = 0;
    virtual int readKey() = 0;  // blocks until a key is there
    virtual void discardKeys() = 0;  // drops the keys waiting now, without reading input
    virtual bool keyBuffered() = 0;  // a key waits now; looks without reading the input

    // Time.
    virtual void delayMs(int ms) = 0;
    virtual uint32_t ticksMs() = 0;          // monotonic milliseconds
    virtual int64_t calendarSeconds() = 0;   // wall clock, whole seconds

    // Files: plain names only; names are matched case-insensitively.
    virtual std::optional<FileContents> readFile(FileArea area, const std::string& name,
                                                 size_t maxBytes) = 0;
    // Writes a complete file or nothing (temporary file, then rename).
    virtual bool writeFile(FileArea area, const std::string& name,
                           const std::vector<uint8_t>& bytes) = 0;
    // Names matching a pattern such as "*.EST", sorted case-insensitively.
    virtual std::vector<std::string> listFiles(FileArea area, const std::string& pattern) = 0;

    // The FM music driver, or nullptr when none is present.
    virtual FmDriver* fmDriver() = 0;

    // Environment lookup (BLASTER).
    virtual bool environmentHas(const std::string& name) = 0;
    // One line of cp437 text on standard output, as UTF-8 (the farewell).
    virtual void printLine(const std::string& cp437Text) = 0;

    // Closing the window (a script's "close"): while the game asks for it,
    // a close is only noted, for the game to take and ask the player about;
    // a close while one is noted, or while the game does not ask, quits
    // (QuitRequested). A script's "quit" and its end always quit.
    virtual void setCloseAsks(bool asks) = 0;
    virtual bool takeCloseRequest() = 0;

    // The scene trace (platform/SceneTrace.h): whether this platform keeps
    // it now, and one event of it. Off unless a backend switches it on.
    virtual bool tracing() const { return false; }
    virtual void recordTrace(const TraceEvent&) {}
};
