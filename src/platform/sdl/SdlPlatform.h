// The SDL2 backend: a window showing page 0 through the DAC, the mouse and
// keyboard, the real clock and our FM driver on the audio device.
//
// The screen is presented at every wait, delay and read of the buttons or
// keys when something changed, at most once per display refresh; a read of
// the position alone comes while a frame is drawn and shows nothing. The
// picture is scaled on the processor (only the lines of the rows that
// changed) and shown through SDL's software renderer. Waiting sleeps on
// events; a game loop polling the input without a pause is slowed to one
// read per few milliseconds (one per refresh when the player is idle), and
// woken at once by any input. Closing the window
// throws QuitRequested from the next wait or read.
#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DesktopPlatform.h"
#include "platform/ScriptRecorder.h"

class SoftFmDriver;

struct WindowSettings {
    int scale = 0;  // 0: the largest that fits the display
    bool aspect = true;
    bool fullscreen = false;
    bool music = true;
    int volume = 100;  // per cent
    bool captureMouse = false;
};

class SdlPlatform : public DesktopPlatform {
public:
    // Throws std::runtime_error when no window can be opened.
    SdlPlatform(std::filesystem::path dataDir, std::filesystem::path savesDir, const WindowSettings& settings);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Records the game as a script that replays it, seed and music first;
    // from now on the game and its songs run on a virtual clock. Throws
    // std::runtime_error when the file cannot be written.
    // settings: the script's lines for the helps switched off.
    void recordTo(const std::filesystem::path& file, std::optional<uint32_t> seed,
                  const std::vector<std::string>& settings = {});

    MouseReading readMouse() override;
    MouseReading mousePosition() override;
    LeftPressReading readLeftPress() override;

    bool keyWaiting() override;
    int readKey() override;
    void discardKeys() override;
    bool keyBuffered() override { return script_ ? script_->keyWaiting() : !keys_.empty(); }

    void delayMs(int ms) override;
    uint32_t ticksMs() override { return virtualClock_ ? virtualNow_ : SDL_GetTicks(); }
    int64_t calendarSeconds() override;

    FmDriver* fmDriver() override;
    void setCloseAsks(bool asks) override;
    bool takeCloseRequest() override;

    void setCursorVisible(bool visible) override;
    // The frames shown so far.
    int presentCount() const { return presents_; }

private:
    // The window's close button: noted for the game to ask, or the end.
    void closeWindow();
    [[noreturn]] void quitFromWindow();
    struct Mouse {
        int x = kScreenWidth / 2;  // screen pixels
        int y = kScreenHeight / 2;
        int buttons = 0;
        int presses = 0;
        int pressX = 0;
        int pressY = 0;
    };

    void openWindow(const WindowSettings& settings);
    // The keys the window answers itself: fullscreen and screenshot. True
    // when taken. Esc reaches the game as a key, which its click waits take
    // for the right button.
    bool takeWindowKey(const SDL_KeyboardEvent& key);
    void writeScreenshot();
    void openAudio();
    static void audioCallback(void* self, Uint8* stream, int bytes);

    // Sleeps on events until the deadline, presenting on the way; with
    // untilInput, any input event ends the sleep early (and true is returned).
    bool waitUntil(uint32_t deadline, bool untilInput);
    void takeEvent(const SDL_Event& event);
    void typeKey(const std::vector<uint8_t>& bytes);
    // Applies queued mouse events up to and including one button change, so
    // that every press and release is seen by at least one read. A press
    // somewhere new waits for the read after the mouse is seen there (the
    // game looks at the place before it reads the buttons); while recording,
    // a press also waits for a read at which the script can show it.
    void applyMouseEvents();
    // One read of the buttons or the keyboard.
    void beginRead();
    MouseReading mouseReading() const;

    bool screenChanged() const;
    // When a change may be shown: a display refresh after the last one.
    uint32_t presentDueAt() const;
    void presentIfDue();
    void present();
    // Page 0 through the DAC, with the cursor: all of it, or the lines
    // showing the rows that changed since the last present.
    void presentPicture(const SDL_Rect& rect, int scale);
    // The first and last screen rows that look different from the last
    // present (top > bottom: none).
    void changedRows(int& top, int& bottom) const;
    void blackenBorders(const SDL_Rect& picture);
    void drawCursor(std::vector<uint32_t>& frame) const;
    SDL_Rect outputRect(int& scale) const;
    void toScreenPixel(int windowX, int windowY, int& x, int& y) const;

    bool aspect_ = true;
    bool eventsWake_ = true;  // an input event ends a wait at once
    std::filesystem::path screenshotDir_;
    int volume_ = 100;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* textTexture_ = nullptr;     // the text screen
    SDL_Texture* pictureTexture_ = nullptr;  // the screen at the window's size
    int pictureTextureScale_ = 0;
    std::vector<uint32_t> frame_;  // the screen in colours, kept between presents
    uint32_t frameMs_ = 17;        // a display refresh, rounded up

    // What was presented last, to see whether anything changed since.
    std::array<uint8_t, kPageSize> shownPage_{};
    std::array<uint8_t, 768> shownDac_{};
    std::vector<std::string> shownTextRows_;
    bool shownCursor_ = false;
    int shownCursorX_ = -1;
    int shownCursorY_ = -1;
    bool mustPresent_ = true;
    uint32_t presentedAt_ = 0;
    uint32_t cursorHiddenAt_ = 0;
    int presents_ = 0;

    std::deque<SDL_Event> mouseEvents_;
    Mouse mouse_;
    std::deque<uint8_t> keys_;
    uint32_t lastReadAt_ = 0;
    bool delayedSinceRead_ = true;
    int idleReads_ = 0;  // reads in a row polled without pause and without input
    bool quitting_ = false;
    bool closeArriving_ = false;  // while recording: a close the game sees at its next read

    std::unique_ptr<ScriptRecorder> recorder_;
    // While recording, the game's clock counts as a headless one does: a
    // millisecond a read, delays as long as they are; keys become visible
    // at a read only, when the script can show them there.
    bool virtualClock_ = false;
    uint32_t virtualNow_ = 0;
    std::deque<uint8_t> arrivingKeys_;
    void passVirtualTime(uint32_t ms);
    int takeReadyKey();

    SDL_AudioDeviceID audioDevice_ = 0;
    std::unique_ptr<SoftFmDriver> fm_;
};
