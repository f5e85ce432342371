// Writes the input the game reads as a script that --script plays back:
// each press becomes a click (rclick, bclick) where the game first saw it
// down, each key the game takes a key line, and the time between a release
// and the next press a wait. Every line is flushed at once, so a crash keeps the recording.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/Platform.h"

class ScriptRecorder {
public:
    explicit ScriptRecorder(const std::string& path);
    bool isOpen() const { return static_cast<bool>(file_); }

    // Every read of the buttons, with what it returned (driver units).
    void buttonsRead(uint32_t nowMs, const MouseReading& reading);
    void keyRead(int key);
    void quit();

    // The script line of one key byte; Delete is the byte 0 and then 83.
    static std::string keyLine(int key);

private:
    void writeLine(const std::string& line);

    std::ofstream file_;
    bool down_ = false;
    bool afterExtendedPrefix_ = false;
    uint32_t releaseSeenAt_ = 0;
    bool releaseSeen_ = false;
};
