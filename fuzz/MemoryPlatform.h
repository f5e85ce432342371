// A platform whose data set is one file held in memory; everything else is
// inert. Lets the fuzz targets feed bytes straight to the loaders.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

// Answers a read of whatever name and area with the one buffer that setFile filled, so a loader
// can be run on raw bytes without a data folder. Call setFile first: until then a read succeeds
// with an empty file. Input, clock and sound report nothing, and writes are refused.
class MemoryPlatform : public Platform {
public:
    // Copies the bytes, so the caller's buffer need not outlive the call; a second call replaces
    // the first file.
    void setFile(const uint8_t* data, size_t size) { file_.assign(data, data + size); }

    uint8_t* screen() override { return screen_.data(); }
    void setDac(const uint8_t*) override {}
    void showTextScreen(const std::vector<std::string>&) override {}
    void setCursorVisible(bool) override {}
    MouseReading readMouse() override { return {}; }
    MouseReading mousePosition() override { return {}; }
    LeftPressReading readLeftPress() override { return {}; }
    bool keyWaiting() override { return false; }
    int readKey() override { return 0; }
    void discardKeys() override {}
    bool keyBuffered() override { return false; }
    // Does not move ticksMs, which stays at 0: code that loops until time has passed would never
    // come back.
    void delayMs(int) override {}
    uint32_t ticksMs() override { return 0; }
    int64_t calendarSeconds() override { return 0; }
    std::optional<FileContents> readFile(FileArea, const std::string&, size_t maxBytes) override {
        FileContents contents;
        // The length is that of the whole file even when fewer bytes are handed over: 100 bytes
        // read with maxBytes 40 give length 100 and 40 bytes.
        contents.length = file_.size();
        contents.bytes.assign(file_.begin(), file_.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, file_.size())));
        return contents;
    }
    bool writeFile(FileArea, const std::string&, const std::vector<uint8_t>&) override { return false; }
    std::vector<std::string> listFiles(FileArea, const std::string&) override { return {}; }
    FmDriver* fmDriver() override { return nullptr; }
    bool environmentHas(const std::string&) override { return false; }
    void printLine(const std::string&) override {}
    void setCloseAsks(bool) override {}
    bool takeCloseRequest() override { return false; }

private:
    std::vector<uint8_t> file_;
    std::array<uint8_t, kPageSize> screen_{};
};
