#include "platform/sdl/SdlPlatform.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/CommandLine.h"
#include "platform/Cp437.h"
#include "platform/PngShot.h"
#include "platform/ScreenScaler.h"
#include "platform/fm/SoftFmDriver.h"

namespace {

constexpr const char* kTitle = "Frostmark";
constexpr const char* kClosingTitle = "Frostmark - close once more to quit without saving";
// A loop polling the input without pause reads it at most every 5 ms, and
// after half a second without input once per display refresh.
constexpr uint32_t kPollMs = 5;
// 100 reads at 5 ms each make the half second.
constexpr int kIdleReads = 100;
// After a second without input a polling loop reads ten times a second; any
// input still wakes it at once.
constexpr int kLongIdleReads = 160;
constexpr uint32_t kLongIdlePollMs = 100;
constexpr int kSampleRate = 44100;
// At 44100 Hz this is about 23 ms of sound for each callback.
constexpr int kAudioFrames = 1024;
constexpr int kWindowMargin = 64;   // room for the window's frame and title
// Like the PC's keyboard buffer: keys beyond these wait nowhere and are lost.
constexpr size_t kKeyboardBufferSize = 15;

// Our driver cursor: an arrow with its tip at the mouse position.
constexpr const char* kCursor[] = {
    "X.......",
    "XX......",
    "XOX.....",
    "XOOX....",
    "XOOOX...",
    "XOOOOX..",
    "XOOOOOX.",
    "XOOOOOOX",
    "XOOOOXXX",
    "XOXOOX..",
    "XX.XOOX.",
    "X..XOOX.",
    "....XX..",
};
constexpr uint32_t kCursorOutline = 0xFF000000;
constexpr uint32_t kCursorFill = 0xFFFFFFFF;

// The keys that arrive as bytes without a text event: control keys and the
// extended keys (0 and the scan code of the PC keyboard).
std::vector<uint8_t> keyBytes(SDL_Keycode key) {
    // An extended key gives two bytes, which readKey() hands out in two calls, the 0 first.
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return {13};
        case SDLK_ESCAPE: return {27};
        case SDLK_BACKSPACE: return {8};
        case SDLK_TAB: return {9};
        case SDLK_DELETE: return {0, 83};
        case SDLK_INSERT: return {0, 82};
        case SDLK_HOME: return {0, 71};
        case SDLK_END: return {0, 79};
        case SDLK_PAGEUP: return {0, 73};
        case SDLK_PAGEDOWN: return {0, 81};
        case SDLK_UP: return {0, 72};
        case SDLK_DOWN: return {0, 80};
        case SDLK_LEFT: return {0, 75};
        case SDLK_RIGHT: return {0, 77};
        default: break;
    }
    // F3, for example, gives 0 and 59 + 2 = 61. F11 and F12 never get here, because
    // takeWindowKey() keeps them.
    if (key >= SDLK_F1 && key <= SDLK_F10) return {0, static_cast<uint8_t>(59 + (key - SDLK_F1))};
    // Printable keys give nothing here, since their characters arrive as SDL_TEXTINPUT; returning
    // them too would type them twice.
    return {};
}

// The keys that open, close or confirm: they do not repeat while held.
bool stepsThrough(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_F1;
}

// Tells which events end an idle wait. Key releases and window events are left out, so they do not
// wake a polling loop.
bool isInputEvent(uint32_t type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_KEYDOWN || type == SDL_TEXTINPUT;
}

int buttonBit(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return 1;
    if (button == SDL_BUTTON_RIGHT) return 2;
    return 0;
}

// The signed difference keeps this right when the 32-bit tick counter wraps: now = 5 and deadline
// = 0xFFFFFFFB differ by 10, so the deadline is reached. The two must lie less than 2^31 ms apart.
bool reached(uint32_t now, uint32_t deadline) { return static_cast<int32_t>(now - deadline) >= 0; }

// The video drivers SDL falls back on without a display: they show nothing.
bool showsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string noWindow(const char* why) {
    return std::string("cannot open a window (") + why + "); without a display, play with --headless --script FILE";
}

// The display and sound libraries write their own complaints to stderr while
// looking for a device; the player gets one line of ours instead.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        // Redirects only if the old stderr could be saved, as the destructor could not bring it
        // back otherwise. The descriptor belongs to the whole process, so other threads' messages
        // are lost as well while the object lives.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

SdlPlatform::SdlPlatform(std::filesystem::path dataDir, std::filesystem::path savesDir,
                         const WindowSettings& settings)
    : DesktopPlatform(dataDir, savesDir), aspect_(settings.aspect), screenshotDir_(screenshotDir(savesDir)),
      volume_(std::clamp(settings.volume, 0, 100)) {
    bool videoStarted = false;
    // The window's close button comes as a window event alone, which the
    // game may ask about; SDL_QUIT is left to signals.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    {
        QuietStderr quiet;  // the display libraries' own complaints
        videoStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    if (!videoStarted) throw std::runtime_error(noWindow(SDL_GetError()));
    // Without a display SDL falls back on drivers that show nothing; only
    // someone who asks for one by name gets it.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (showsNothing(SDL_GetCurrentVideoDriver()) && (!chosen || !*chosen)) {
        SDL_Quit();
        throw std::runtime_error(noWindow("no display found"));
    }
    try {
        openWindow(settings);
    } catch (...) {
        SDL_Quit();
        throw;
    }
    if (settings.music) {
        openAudio();
        if (!fm_) std::fprintf(stderr, "frostmark: no sound device found; playing without music\n");
    }
}

SdlPlatform::~SdlPlatform() {
    if (audioDevice_) SDL_CloseAudioDevice(audioDevice_);
    fm_.reset();
    for (SDL_Texture* texture : {pictureTexture_, textTexture_})
        if (texture) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlPlatform::openWindow(const WindowSettings& settings) {
    const int unitHeight = aspect_ ? kAspectHeight : kScreenHeight;
    int scale = settings.scale;
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int fitting = std::max(1, std::min(usable.w / kScreenWidth, (usable.h - kWindowMargin) / unitHeight));
    if (scale <= 0) {
        scale = fitting;
    } else if (scale > fitting) {
        std::fprintf(stderr, "frostmark: --scale %d does not fit this display; using %d\n", scale, fitting);
        scale = fitting;
    }
    const uint32_t flags = SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                               unitHeight * scale, flags);
    if (!window_) throw std::runtime_error(noWindow(SDL_GetError()));
    SDL_SetWindowMinimumSize(window_, kScreenWidth, unitHeight);
    // The picture is finished on the processor at the window's size, so a
    // graphics card would only copy it once more: the software renderer
    // hands it to the display directly, and spares the software OpenGL of
    // virtual machines and remote desktops a slow upload.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    textTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                     kTextColumns * kTextCellWidth, kTextRows * kTextCellHeight);
    if (!textTexture_) throw std::runtime_error(std::string("no texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(textTexture_, SDL_ScaleModeLinear);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
        frameMs_ = static_cast<uint32_t>((1000 + mode.refresh_rate - 1) / mode.refresh_rate);
    // The display drivers that show nothing cannot wake a wait either.
    eventsWake_ = !showsNothing(SDL_GetCurrentVideoDriver());
    // The game draws its own cursors.
    SDL_ShowCursor(SDL_DISABLE);
    if (settings.captureMouse) SDL_SetWindowGrab(window_, SDL_TRUE);
    SDL_StartTextInput();
}

// Each failure returns early with fm_ still null, which the constructor and the callers of
// fmDriver() see as no music.
void SdlPlatform::openAudio() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kAudioFrames;
    wanted.callback = &SdlPlatform::audioCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from the one wanted, so the callback can count on 16-bit mono, and
    // the driver is built with the rate obtained.
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!audioDevice_) return;
    // The device starts paused, so the driver exists before the first callback.
    fm_ = std::make_unique<SoftFmDriver>(obtained.freq);
    SDL_PauseAudioDevice(audioDevice_, 0);
}

// Runs on SDL's audio thread while the game may be calling the driver; the lock inside render()
// keeps the two apart.
void SdlPlatform::audioCallback(void* self, Uint8* stream, int bytes) {
    SdlPlatform& platform = *static_cast<SdlPlatform*>(self);
    int16_t* samples = reinterpret_cast<int16_t*>(stream);
    const int count = bytes / static_cast<int>(sizeof(int16_t));
    platform.fm_->render(samples, count);
    // Scales by percent in int, which cannot overflow here, and cuts towards zero: -3001 at volume
    // 50 becomes -1500.
    if (platform.volume_ < 100)
        for (int i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(samples[i] * platform.volume_ / 100);
}

void SdlPlatform::recordTo(const std::filesystem::path& file, std::optional<uint32_t> seed,
                           const std::vector<std::string>& settings) {
    recorder_ = std::make_unique<ScriptRecorder>(file.string(), seed, fm_ != nullptr, settings);
    if (!recorder_->isOpen()) throw std::runtime_error("cannot write " + file.string());
    virtualClock_ = true;
    // The song's end is seen by the game: it comes on the virtual clock too.
    if (fm_) fm_->followAdvanceOnly();
}

void SdlPlatform::passVirtualTime(uint32_t ms) {
    if (!virtualClock_) return;
    virtualNow_ += ms;
    if (fm_) fm_->advance(ms);
}


// Events and waiting.

void SdlPlatform::takeEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // no longer the window's button: a signal such as Ctrl+C
            if (quitting_) return;
            quitFromWindow();
        case SDL_WINDOWEVENT:
            mustPresent_ = true;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeWindow();
            return;
        case SDL_MOUSEMOTION:
            // Only the last of several moves in a row matters.
            if (!mouseEvents_.empty() && mouseEvents_.back().type == SDL_MOUSEMOTION) mouseEvents_.pop_back();
            [[fallthrough]];
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!script_) mouseEvents_.push_back(event);
            return;
        case SDL_KEYDOWN:
            if (takeWindowKey(event.key)) return;
            // A held Esc, Enter or F1 would open and close menus and boxes in turn.
            if (event.key.repeat && stepsThrough(event.key.keysym.sym)) return;
            if (!script_) typeKey(keyBytes(event.key.keysym.sym));
            return;
        case SDL_TEXTINPUT:
            if (!script_) {
                if (const auto text = utf8ToCp437(event.text.text)) typeKey({text->begin(), text->end()});
            }
            return;
        default: return;
    }
}

bool SdlPlatform::takeWindowKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        if (key.repeat) return true;
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        mustPresent_ = true;
        return true;
    }
    if (code == SDLK_F12) {
        if (!key.repeat) writeScreenshot();
        return true;
    }
    return false;
}

void SdlPlatform::writeScreenshot() {
    std::error_code error;
    // The error code keeps this from throwing when the directory cannot be made.
    std::filesystem::create_directories(screenshotDir_, error);
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path file = screenshotDir_ / (std::string("frostmark-") + stamp + ".png");
    // A second shot within the same second gets "-2", the next "-3". If the check itself fails,
    // exists() returns false and the loop ends.
    for (int n = 2; std::filesystem::exists(file, error); ++n)
        file = screenshotDir_ / (std::string("frostmark-") + stamp + "-" + std::to_string(n) + ".png");
    writeShot(file.string());
    std::printf("frostmark: screenshot %s\n", file.string().c_str());
    std::fflush(stdout);
}

// Stores a key whole or not at all, so an extended key never loses its second byte. Both queues
// count towards the limit: with 14 bytes waiting a letter still fits, but an arrow key's two bytes
// are dropped.
void SdlPlatform::typeKey(const std::vector<uint8_t>& bytes) {
    std::deque<uint8_t>& into = virtualClock_ ? arrivingKeys_ : keys_;
    if (keys_.size() + arrivingKeys_.size() + bytes.size() <= kKeyboardBufferSize)
        into.insert(into.end(), bytes.begin(), bytes.end());
}

bool SdlPlatform::waitUntil(uint32_t deadline, bool untilInput) {
    for (;;) {
        bool input = false;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            input = input || isInputEvent(event.type);
            takeEvent(event);
        }
        presentIfDue();
        const uint32_t now = SDL_GetTicks();
        if (untilInput && (input || !mouseEvents_.empty())) return true;
        if (reached(now, deadline)) return false;
        uint32_t timeout = deadline - now;
        // A change waiting for the next refresh wakes us in time to show it.
        if (screenChanged()) timeout = std::min(timeout, std::max<uint32_t>(1, presentDueAt() - now));
        if (!eventsWake_) {
            // Without a display to wait on, SDL would look every millisecond;
            // no event can come there that must be taken sooner.
            SDL_Delay(timeout);
            continue;
        }
        if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout))) {
            input = isInputEvent(event.type);
            takeEvent(event);
            if (untilInput && input) return true;
        }
    }
}

void SdlPlatform::applyMouseEvents() {
    const int lookedAtX = mouse_.x;
    const int lookedAtY = mouse_.y;
    while (!mouseEvents_.empty()) {
        const SDL_Event event = mouseEvents_.front();
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            // The game looks at the place before it reads the buttons: a
            // press somewhere new is seen a read later, there.
            int x = 0;
            int y = 0;
            toScreenPixel(event.button.x, event.button.y, x, y);
            if (x != lookedAtX || y != lookedAtY) {
                mouse_.x = x;
                mouse_.y = y;
                return;
            }
            // A press the script could not show at this read waits for the next.
            if (recorder_ && mouse_.buttons == 0 && !recorder_->pressFitsNextRead()) return;
        }
        mouseEvents_.pop_front();
        if (event.type == SDL_MOUSEMOTION) {
            toScreenPixel(event.motion.x, event.motion.y, mouse_.x, mouse_.y);
            continue;
        }
        toScreenPixel(event.button.x, event.button.y, mouse_.x, mouse_.y);
        const int bit = buttonBit(event.button.button);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            if (bit == 1 && !(mouse_.buttons & 1)) {
                ++mouse_.presses;
                mouse_.pressX = mouse_.x;
                mouse_.pressY = mouse_.y;
            }
            mouse_.buttons |= bit;
        } else {
            mouse_.buttons &= ~bit;
        }
        if (bit) return;
    }
}

void SdlPlatform::beginRead() {
    const uint32_t now = SDL_GetTicks();
    // While recording, the virtual clock counts a millisecond a read: reads
    // come a millisecond apart, so that it keeps up with the player's.
    const uint32_t interval = virtualClock_                    ? 1
                              : idleReads_ > kLongIdleReads ? kLongIdlePollMs
                              : idleReads_ > kIdleReads     ? std::max(kPollMs, frameMs_)
                                                            : kPollMs;
    if (!delayedSinceRead_ && !reached(now, lastReadAt_ + interval)) {
        // The player's input means nothing to a script: it sleeps on.
        idleReads_ = waitUntil(lastReadAt_ + interval, !script_) ? 0 : idleReads_ + 1;
    } else {
        idleReads_ = 0;
        waitUntil(now, false);
    }
    delayedSinceRead_ = false;
    lastReadAt_ = SDL_GetTicks();
    passVirtualTime(1);
    if (script_) {
        script_->read(ticksMs());
    } else {
        applyMouseEvents();
    }
    if (recorder_) {
        const MouseReading reading = mouseReading();
        recorder_->read(virtualNow_, reading.buttons, reading.x / 2, reading.y);
        // Keys typed while a button is down come after the press, as in the
        // script; so does a close the game will ask about.
        if (recorder_->keysFit()) {
            recorder_->keysArrived({arrivingKeys_.begin(), arrivingKeys_.end()});
            keys_.insert(keys_.end(), arrivingKeys_.begin(), arrivingKeys_.end());
            arrivingKeys_.clear();
            if (closeArriving_) {
                closeArriving_ = false;
                // The game may have stopped asking meanwhile: then the close quits.
                if (!noteClose()) quitFromWindow();
                recorder_->closeArrived();
            }
        }
    }
}

MouseReading SdlPlatform::mouseReading() const {
    if (script_) return script_->mouse();
    // The game gets x in half pixels: screen column 100 is reported as 200.
    return MouseReading{mouse_.x * 2, mouse_.y, mouse_.buttons};
}

MouseReading SdlPlatform::readMouse() {
    beginRead();
    return mouseReading();
}

MouseReading SdlPlatform::mousePosition() {
    // The game reads the position while it draws a frame: the events are
    // taken, but nothing is shown of a picture half drawn.
    SDL_Event event;
    while (SDL_PollEvent(&event)) takeEvent(event);
    // Motion up to the next button change; the change itself waits for a read.
    while (!mouseEvents_.empty() && mouseEvents_.front().type == SDL_MOUSEMOTION) {
        toScreenPixel(mouseEvents_.front().motion.x, mouseEvents_.front().motion.y, mouse_.x, mouse_.y);
        mouseEvents_.pop_front();
    }
    MouseReading position = mouseReading();
    position.buttons = 0;
    return position;
}

LeftPressReading SdlPlatform::readLeftPress() {
    beginRead();
    LeftPressReading reading;
    if (script_) {
        reading = script_->takeLeftPresses();
    } else {
        reading = LeftPressReading{mouse_.buttons, mouse_.presses, mouse_.pressX * 2, mouse_.pressY};
        mouse_.presses = 0;
    }
    return reading;
}

// Call only when keyBuffered() is true; taking the front of an empty queue is undefined.
int SdlPlatform::takeReadyKey() {
    if (script_) return script_->takeKey();
    const int key = keys_.front();
    keys_.pop_front();
    return key;
}

bool SdlPlatform::keyWaiting() {
    if (keyBuffered()) {
        passVirtualTime(1);
        return true;
    }
    beginRead();
    return keyBuffered();
}

int SdlPlatform::readKey() {
    if (keyBuffered()) {
        passVirtualTime(1);
        return takeReadyKey();
    }
    for (;;) {
        // No key can come once the window is closing.
        if (quitting_) throw QuitRequested{};
        beginRead();
        if (keyBuffered()) return takeReadyKey();
    }
}

void SdlPlatform::discardKeys() {
    if (script_) script_->discardKeys();
    keys_.clear();
    // Keys that no read has recorded yet are dropped too and never appear in the recording.
    arrivingKeys_.clear();
}

void SdlPlatform::delayMs(int ms) {
    waitUntil(SDL_GetTicks() + static_cast<uint32_t>(std::max(ms, 0)), false);
    delayedSinceRead_ = true;
    if (ms > 0) passVirtualTime(static_cast<uint32_t>(ms));
}

void SdlPlatform::closeWindow() {
    if (quitting_) return;
    if (!closeArriving_ && closeWouldBeNoted()) {
        // The game asks at its next chance; meanwhile the title tells what a second close does.
        SDL_SetWindowTitle(window_, kClosingTitle);
        // While recording, the game sees it at a read, as it does keys.
        if (virtualClock_) {
            closeArriving_ = true;
        } else {
            noteClose();
        }
        return;
    }
    quitFromWindow();
}

void SdlPlatform::quitFromWindow() {
    quitting_ = true;
    if (recorder_) recorder_->quit();
    throw QuitRequested{};
}

void SdlPlatform::setCloseAsks(bool asks) {
    DesktopPlatform::setCloseAsks(asks);
    if (!asks) SDL_SetWindowTitle(window_, kTitle);
}

bool SdlPlatform::takeCloseRequest() {
    if (!DesktopPlatform::takeCloseRequest()) return false;
    SDL_SetWindowTitle(window_, kTitle);
    return true;
}

int64_t SdlPlatform::calendarSeconds() {
    if (virtualClock_) return kVirtualCalendarStart + virtualNow_ / 1000;
    return static_cast<int64_t>(std::time(nullptr));
}

FmDriver* SdlPlatform::fmDriver() { return fm_.get(); }


// Presenting.

void SdlPlatform::setCursorVisible(bool visible) {
    if (!visible && cursorVisible_) cursorHiddenAt_ = SDL_GetTicks();
    DesktopPlatform::setCursorVisible(visible);
}

bool SdlPlatform::screenChanged() const {
    // Window events and text changes count in either mode.
    if (mustPresent_ || textRows_ != shownTextRows_) return true;
    // Unchanged text covers the whole picture, so page, palette and cursor do not matter.
    if (!textRows_.empty()) return false;
    const MouseReading cursor = mouseReading();
    if (cursorVisible_ != shownCursor_ ||
        (cursorVisible_ && (cursor.x / 2 != shownCursorX_ || cursor.y != shownCursorY_)))
        return true;
    // Compares the full page and palette with copies of what was last shown, so the game need not
    // announce its drawing.
    return page_ != shownPage_ || dac_ != shownDac_;
}

uint32_t SdlPlatform::presentDueAt() const {
    const uint32_t next = presentedAt_ + frameMs_;
    // The cursor is taken away to draw under it and is mostly back within
    // the frame: a picture without it waits a whole frame, so that the
    // cursor never blinks.
    const uint32_t unhidden = cursorHiddenAt_ + frameMs_;
    if (shownCursor_ && !cursorVisible_ && textRows_.empty() && !reached(next, unhidden)) return unhidden;
    return next;
}

void SdlPlatform::presentIfDue() {
    if (!screenChanged()) return;
    if (!reached(SDL_GetTicks(), presentDueAt())) return;
    present();
}

SDL_Rect SdlPlatform::outputRect(int& scale) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const ScaledSize unit = scaledScreenSize(1, aspect_);
    scale = std::max(1, std::min(width / unit.width, height / unit.height));
    const ScaledSize size = scaledScreenSize(scale, aspect_);
    return SDL_Rect{(width - size.width) / 2, (height - size.height) / 2, size.width, size.height};
}

// Converts window units to output pixels, which differ on high-density displays, and then to a
// game pixel. With a 960 x 720 window, a 1920 x 1440 output and 4:3, the point (480, 360) becomes
// (960, 720) and then (160, 100).
void SdlPlatform::toScreenPixel(int windowX, int windowY, int& x, int& y) const {
    int windowWidth = 1;
    int windowHeight = 1;
    int outputWidth = 1;
    int outputHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    int scale = 1;
    const SDL_Rect rect = outputRect(scale);
    const int64_t outX = int64_t(windowX) * outputWidth / std::max(windowWidth, 1);
    const int64_t outY = int64_t(windowY) * outputHeight / std::max(windowHeight, 1);
    // Points in the black borders are moved to the nearest edge pixel.
    x = static_cast<int>(std::clamp<int64_t>((outX - rect.x) * kScreenWidth / rect.w, 0, kScreenWidth - 1));
    y = static_cast<int>(std::clamp<int64_t>((outY - rect.y) * kScreenHeight / rect.h, 0, kScreenHeight - 1));
}

void SdlPlatform::drawCursor(std::vector<uint32_t>& frame) const {
    const MouseReading cursor = mouseReading();
    const int left = cursor.x / 2;
    const int top = cursor.y;
    for (int row = 0; row < static_cast<int>(std::size(kCursor)); ++row) {
        for (int column = 0; kCursor[row][column]; ++column) {
            const char dot = kCursor[row][column];
            const int x = left + column;
            const int y = top + row;
            // The arrow reaches right and down from its tip, so it is cut at those edges: at x =
            // 316 only its first four columns are drawn.
            if (dot == '.' || x >= kScreenWidth || y >= kScreenHeight) continue;
            frame[size_t(y) * kScreenWidth + x] = dot == 'X' ? kCursorOutline : kCursorFill;
        }
    }
}

void SdlPlatform::present() {
    int scale = 1;
    const SDL_Rect rect = outputRect(scale);
    if (!textRows_.empty()) {
        blackenBorders(rect);
        const RgbImage text = renderTextScreen(textRows_, textFont_);
        SDL_UpdateTexture(textTexture_, nullptr, text.pixels.data(), text.width * 3);
        SDL_RenderCopy(renderer_, textTexture_, nullptr, &rect);
    } else {
        presentPicture(rect, scale);
    }
    SDL_RenderPresent(renderer_);
    ++presents_;
    shownPage_ = page_;
    shownDac_ = dac_;
    shownTextRows_ = textRows_;
    shownCursor_ = cursorVisible_;
    const MouseReading cursor = mouseReading();
    shownCursorX_ = cursor.x / 2;
    shownCursorY_ = cursor.y;
    mustPresent_ = false;
    presentedAt_ = SDL_GetTicks();
}

void SdlPlatform::presentPicture(const SDL_Rect& rect, int scale) {
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        colours[i] = 0xFF000000u | uint32_t(dacComponentTo8Bit(dac_[i * 3])) << 16 |
                     uint32_t(dacComponentTo8Bit(dac_[i * 3 + 1])) << 8 | dacComponentTo8Bit(dac_[i * 3 + 2]);
    }
    frame_.resize(kPageSize);
    for (int i = 0; i < kPageSize; ++i) frame_[i] = colours[page_[i]];
    if (cursorVisible_) drawCursor(frame_);
    bool whole = mustPresent_ || !shownTextRows_.empty() || dac_ != shownDac_;
    if (pictureTextureScale_ != scale) {
        if (pictureTexture_) SDL_DestroyTexture(pictureTexture_);
        const ScaledSize size = scaledScreenSize(scale, aspect_);
        pictureTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                            size.width, size.height);
        pictureTextureScale_ = scale;
        whole = true;
    }
    if (!pictureTexture_) return;
    // The software renderer draws into the window's own surface, which keeps
    // what it showed: a change of a few rows redraws the lines showing them.
    int top = 0;
    int bottom = kScreenHeight - 1;
    if (whole) {
        blackenBorders(rect);
    } else {
        changedRows(top, bottom);
        if (top > bottom) return;
    }
    const LineSpan lines = linesShowingRows(top, bottom, scale, aspect_);
    const SDL_Rect band{0, lines.first, rect.w, lines.end - lines.first};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(pictureTexture_, &band, &pixels, &pitch) != 0) return;
    scaleScreen(frame_.data(), scale, aspect_, lines, static_cast<uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(pictureTexture_);
    const SDL_Rect target{rect.x, rect.y + band.y, band.w, band.h};
    SDL_RenderCopy(renderer_, pictureTexture_, &band, &target);
}

void SdlPlatform::changedRows(int& top, int& bottom) const {
    top = kScreenHeight;
    bottom = -1;
    const auto include = [&](int first, int last) {
        top = std::min(top, std::max(first, 0));
        bottom = std::max(bottom, std::min(last, kScreenHeight - 1));
    };
    for (int y = 0; y < kScreenHeight; ++y) {
        const size_t row = size_t(y) * kScreenWidth;
        if (std::memcmp(&page_[row], &shownPage_[row], kScreenWidth) != 0) include(y, y);
    }
    const int cursorRows = static_cast<int>(std::size(kCursor));
    const MouseReading cursor = mouseReading();
    if (shownCursor_) include(shownCursorY_, shownCursorY_ + cursorRows - 1);
    if (cursorVisible_) include(cursor.y, cursor.y + cursorRows - 1);
}

void SdlPlatform::blackenBorders(const SDL_Rect& picture) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect borders[] = {
        {0, 0, width, picture.y},
        {0, picture.y + picture.h, width, height - picture.y - picture.h},
        {0, picture.y, picture.x, picture.h},
        {picture.x + picture.w, picture.y, width - picture.x - picture.w, picture.h},
    };
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& border : borders)
        if (border.w > 0 && border.h > 0) SDL_RenderFillRect(renderer_, &border);
}
