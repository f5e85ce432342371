// What the two backends share: page 0 and the DAC in memory, the text screen,
// the cursor flag, the files of the data and saves directories, the
// environment, standard output, script input and screen shots.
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

// Where a virtual clock's calendar starts (1 March 1994, 10:00 UTC): headless
// runs, and a window's game while it is recorded.
constexpr int64_t kVirtualCalendarStart = 762516000;

class DesktopPlatform : public Platform {
public:
    DesktopPlatform(std::filesystem::path dataDir, std::filesystem::path savesDir);

    // Input from a script instead of the user (throws ScriptError naming the bad line).
    void loadScript(const std::string& text);
    // The seed a recorded script names, if any, and whether its game had music.
    std::optional<uint32_t> scriptSeed() const { return scriptSeed_; }
    std::optional<bool> scriptMusic() const { return scriptMusic_; }
    // The helps a recorded script was played with ("setting" lines).
    const std::vector<std::pair<std::string, bool>>& scriptSettings() const { return scriptSettings_; }
    // Whether the script has been played to its end (true without one).
    bool scriptUsedUp() const { return !script_ || script_->usedUp(); }
    // The screen as the player would see it, as a PNG: page 0 through the
    // DAC, or the text screen while it is shown.
    void writeShot(const std::string& path) const;

    uint8_t* screen() override { return page_.data(); }
    void setDac(const uint8_t* palette768) override;
    void showTextScreen(const std::vector<std::string>& rows) override { textRows_ = rows; }
    void setCursorVisible(bool visible) override { cursorVisible_ = visible; }

    std::optional<FileContents> readFile(FileArea area, const std::string& name, size_t maxBytes) override {
        return files_.readFile(area, name, maxBytes);
    }
    bool writeFile(FileArea area, const std::string& name, const std::vector<uint8_t>& bytes) override {
        return files_.writeFile(area, name, bytes);
    }
    std::vector<std::string> listFiles(FileArea area, const std::string& pattern) override {
        return files_.listFiles(area, pattern);
    }
    bool environmentHas(const std::string& name) override;
    void printLine(const std::string& cp437Text) override;

    // A close noted while the game asked is forgotten when it stops asking.
    void setCloseAsks(bool asks) override {
        closeAsks_ = asks;
        if (!asks) closeNoted_ = false;
    }
    bool takeCloseRequest() override;

protected:
    // A close: true when it is only noted for the game to ask, false when
    // the program must end.
    bool noteClose();
    bool closeWouldBeNoted() const { return closeAsks_ && !closeNoted_; }

    FileStore files_;
    TextFont textFont_;
    std::array<uint8_t, kPageSize> page_{};
    std::array<uint8_t, 768> dac_{};
    std::vector<std::string> textRows_;
    bool cursorVisible_ = false;
    std::unique_ptr<ScriptPlayer> script_;  // none: the user plays
    std::optional<uint32_t> scriptSeed_;
    bool closeAsks_ = false;
    bool closeNoted_ = false;
    std::optional<bool> scriptMusic_;
    std::vector<std::pair<std::string, bool>> scriptSettings_;
};
