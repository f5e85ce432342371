// The headless backend: no window, no audio device, a virtual clock.
// Delays take no real time; every read of the buttons or the keyboard lets
// 1 ms pass, so that waiting loops move time on. The FM driver, when present,
// follows the virtual clock without producing sound. Input comes from a script;
// without one, input is that of an empty script: the program ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/DesktopPlatform.h"

class SoftFmDriver;

class HeadlessPlatform : public DesktopPlatform {
public:
    static constexpr int64_t kCalendarStart = kVirtualCalendarStart;

    HeadlessPlatform(std::filesystem::path dataDir, std::filesystem::path savesDir, bool fmPresent);
    ~HeadlessPlatform() override;
    // Before the game starts: with or without the FM driver.
    void setFmPresent(bool present);

    const uint8_t* dac() const { return dac_.data(); }
    uint32_t now() const { return now_; }
    bool cursorVisible() const { return cursorVisible_; }
    const std::vector<std::string>& textScreen() const { return textRows_; }

    MouseReading readMouse() override;
    MouseReading mousePosition() override;
    LeftPressReading readLeftPress() override;

    bool keyWaiting() override;
    int readKey() override;
    void discardKeys() override { script_->discardKeys(); }
    bool keyBuffered() override { return script_->keyWaiting(); }

    void delayMs(int ms) override;
    uint32_t ticksMs() override { return now_; }
    int64_t calendarSeconds() override { return kCalendarStart + now_ / 1000; }

    FmDriver* fmDriver() override;

    // The scene trace, kept from startTrace on (cleared there).
    void startTrace() {
        trace_.clear();
        tracing_ = true;
    }
    const SceneTrace& sceneTrace() const { return trace_; }
    bool tracing() const override { return tracing_; }
    void recordTrace(const TraceEvent& event) override { trace_.push_back(event); }

private:
    void passTime(uint32_t ms);
    // One read of the input: a millisecond passes and the script moves on.
    ScriptPlayer& read();

    uint32_t now_ = 0;
    std::unique_ptr<SoftFmDriver> fm_;  // plays into silence on the virtual clock
    bool tracing_ = false;
    SceneTrace trace_;
};
