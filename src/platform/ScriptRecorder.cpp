#include "platform/ScriptRecorder.h"

namespace {

// Shorter gaps are the game's own pace, not the player's.
constexpr uint32_t kShortestWait = 20;
constexpr int kDeleteScanCode = 83;

}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& path) : file_(path, std::ios::trunc) {
    writeLine("# recorded by frostmark");
}

void ScriptRecorder::writeLine(const std::string& line) { file_ << line << '\n' << std::flush; }

void ScriptRecorder::buttonsRead(uint32_t nowMs, const MouseReading& reading) {
    // The click is written as soon as the game sees the press: the game may
    // never read the release (the quit button).
    if (reading.buttons != 0 && !down_) {
        if (releaseSeen_ && nowMs - releaseSeenAt_ >= kShortestWait)
            writeLine("wait " + std::to_string(nowMs - releaseSeenAt_));
        const char* command = reading.buttons == 2 ? "rclick" : reading.buttons == 3 ? "bclick" : "click";
        writeLine(std::string(command) + " " + std::to_string(reading.x / 2) + " " + std::to_string(reading.y));
    }
    if (reading.buttons == 0 && (down_ || !releaseSeen_)) {
        releaseSeen_ = true;
        releaseSeenAt_ = nowMs;
    }
    down_ = reading.buttons != 0;
}

void ScriptRecorder::keyRead(int key) {
    // An extended key arrives as 0 and its scan code; Delete has a name.
    if (afterExtendedPrefix_) {
        afterExtendedPrefix_ = false;
        writeLine(key == kDeleteScanCode ? "key Delete" : "key #0\nkey #" + std::to_string(key));
        return;
    }
    if (key == 0) {
        afterExtendedPrefix_ = true;
        return;
    }
    writeLine(keyLine(key));
}

void ScriptRecorder::quit() { writeLine("quit"); }

std::string ScriptRecorder::keyLine(int key) {
    switch (key) {
        case 13: return "key Enter";
        case 27: return "key Esc";
        case 8: return "key Backspace";
        case 32: return "key Space";
        default: break;
    }
    if (key > 32 && key < 127) return std::string("key ") + static_cast<char>(key);
    return "key #" + std::to_string(key & 0xFF);
}
