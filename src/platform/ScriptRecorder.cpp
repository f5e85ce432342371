#include "platform/ScriptRecorder.h"

namespace {

// Shorter gaps are the game's own pace, not the player's.
constexpr uint32_t kShortestWait = 20;
constexpr int kDeleteScanCode = 83;

}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& path) : file_(path, std::ios::trunc) {
    writeLine("# recorded by frostmark");
}

ScriptRecorder::~ScriptRecorder() { finishPress(); }

void ScriptRecorder::writeLine(const std::string& line) { file_ << line << '\n' << std::flush; }

void ScriptRecorder::buttonsRead(uint32_t nowMs, const MouseReading& reading) {
    if (reading.buttons != 0) {
        if (pressReads_ == 0) {
            if (releaseSeen_ && nowMs - releaseSeenAt_ >= kShortestWait)
                writeLine("wait " + std::to_string(nowMs - releaseSeenAt_));
            pressX_ = reading.x / 2;
            pressY_ = reading.y;
            pressButtons_ = 0;
        }
        ++pressReads_;
        pressButtons_ |= reading.buttons;
        return;
    }
    if (pressReads_ > 0 || !releaseSeen_) {
        finishPress();
        releaseSeen_ = true;
        releaseSeenAt_ = nowMs;
    }
}

// A left press the game read more than once becomes a hold of as many reads:
// some screens act on every read while the button is down.
void ScriptRecorder::finishPress() {
    if (pressReads_ == 0) return;
    const std::string where = " " + std::to_string(pressX_) + " " + std::to_string(pressY_);
    if (pressButtons_ == 2) {
        writeLine("rclick" + where);
    } else if (pressButtons_ == 3) {
        writeLine("bclick" + where);
    } else if (pressReads_ == 1) {
        writeLine("click" + where);
    } else {
        writeLine("hold" + where + " " + std::to_string(pressReads_));
    }
    pressReads_ = 0;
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

void ScriptRecorder::quit() {
    finishPress();
    writeLine("quit");
}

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
