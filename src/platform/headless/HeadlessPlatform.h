// The headless backend: no window, no audio device, a virtual clock.
// Delays take no real time; every read of the buttons or the keyboard lets
// 1 ms pass, so that waiting loops move time on. The FM driver, when present,
// follows the virtual clock without producing sound. Input comes from a script;
// without one, input is that of an empty script: the program ends.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileStore.h"
#include "platform/Platform.h"
#include "platform/Script.h"
#include "platform/TextScreen.h"

class SoftFmDriver;

class HeadlessPlatform : public Platform {
public:
    // The calendar clock starts here (1 March 1994, 10:00 UTC).
    static constexpr int64_t kCalendarStart = 762516000;

    HeadlessPlatform(std::filesystem::path dataDir, std::filesystem::path savesDir, bool fmPresent);
    ~HeadlessPlatform() override;

    // Parses the script (throws ScriptError naming the bad line).
    void loadScript(const std::string& text);
    const uint8_t* dac() const { return dac_.data(); }
    uint32_t now() const { return now_; }
    bool cursorVisible() const { return cursorVisible_; }
    const std::vector<std::string>& textScreen() const { return textRows_; }
    // The screen as the player would see it, as a PNG: page 0 through the
    // DAC, or the text screen while it is shown.
    void writeShot(const std::string& path);

    uint8_t* screen() override { return page_.data(); }
    void setDac(const uint8_t* palette768) override;
    void showTextScreen(const std::vector<std::string>& rows) override { textRows_ = rows; }

    void setCursorVisible(bool visible) override { cursorVisible_ = visible; }
    MouseReading readMouse() override;
    MouseReading mousePosition() override;
    LeftPressReading readLeftPress() override;

    bool keyWaiting() override;
    int readKey() override;

    void delayMs(int ms) override;
    uint32_t ticksMs() override { return now_; }
    int64_t calendarSeconds() override { return kCalendarStart + now_ / 1000; }

    std::optional<FileContents> readFile(FileArea area, const std::string& name, size_t maxBytes) override {
        return files_.readFile(area, name, maxBytes);
    }
    bool writeFile(FileArea area, const std::string& name, const std::vector<uint8_t>& bytes) override {
        return files_.writeFile(area, name, bytes);
    }
    std::vector<std::string> listFiles(FileArea area, const std::string& pattern) override {
        return files_.listFiles(area, pattern);
    }

    FmDriver* fmDriver() override;
    bool environmentHas(const std::string& name) override;
    void printLine(const std::string& cp437Text) override;

private:
    void passTime(uint32_t ms);
    // One read of the input: a millisecond passes and the script moves on.
    ScriptPlayer& read();

    FileStore files_;
    TextFont textFont_;
    std::array<uint8_t, kPageSize> page_{};
    std::array<uint8_t, 768> dac_{};
    std::vector<std::string> textRows_;
    bool cursorVisible_ = false;
    uint32_t now_ = 0;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<SoftFmDriver> fm_;  // plays into silence on the virtual clock
};
