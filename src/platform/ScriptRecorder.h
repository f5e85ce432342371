// Writes the input the game reads as a script that --script plays back:
// each press becomes a click (rclick, bclick) where the game first saw it
// down, or a hold when the game read the left button down more than once;
// each key the game takes becomes a key line, and the time between a
// release and the next press a wait. Lines are flushed at once, so a crash
// keeps the recording; a press still down at the end is written last.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/Platform.h"

class ScriptRecorder {
public:
    explicit ScriptRecorder(const std::string& path);
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;
    bool isOpen() const { return static_cast<bool>(file_); }

    // Every read of the buttons, with what it returned (driver units).
    void buttonsRead(uint32_t nowMs, const MouseReading& reading);
    void keyRead(int key);
    void quit();

    // The script line of one key byte; Delete is the byte 0 and then 83.
    static std::string keyLine(int key);

private:
    void writeLine(const std::string& line);
    void finishPress();

    std::ofstream file_;
    bool afterExtendedPrefix_ = false;
    uint32_t pressReads_ = 0;  // reads that saw the current press down
    int pressX_ = 0;
    int pressY_ = 0;
    int pressButtons_ = 0;
    uint32_t releaseSeenAt_ = 0;
    bool releaseSeen_ = false;
};
