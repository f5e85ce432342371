#include "platform/ScriptRecorder.h"

#include "platform/Script.h"

namespace {

constexpr int kDeleteScanCode = 83;

}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& path, std::optional<uint32_t> seed, bool music,
                               const std::vector<std::string>& settings)
    : file_(path, std::ios::trunc) {
    writeLine("# recorded by frostmark");
    if (seed) writeLine("seed " + std::to_string(*seed));
    writeLine(music ? "music on" : "music off");
    for (const std::string& setting : settings) writeLine(setting);
}

ScriptRecorder::~ScriptRecorder() { finishPress(); }

void ScriptRecorder::writeLine(const std::string& line) { file_ << line << '\n' << std::flush; }

void ScriptRecorder::waitUntilRead(uint64_t read, uint32_t time) {
    if (read > startRead_ && startTimeKnown_) writeLine("wait " + std::to_string(time - startTime_));
}

void ScriptRecorder::read(uint32_t nowMs, int buttons, int x, int y) {
    previousTime_ = lastTime_;
    lastTime_ = nowMs;
    ++readCount_;
    if (readCount_ == startRead_) {
        startTime_ = nowMs;
        startTimeKnown_ = true;
    }
    // A pause longer than a line can wait is written as waits that end at reads.
    if (pressReads_ == 0 && startTimeKnown_ && readCount_ - 1 > startRead_ &&
        nowMs - startTime_ > kLongestScriptWaitMs) {
        waitUntilRead(readCount_ - 1, previousTime_);
        startRead_ = readCount_ - 1;
        startTime_ = previousTime_;
    }
    if (pressReads_ > 0) {
        if (buttons != 0) {
            ++pressReads_;
            pressButtons_ |= buttons;
            return;
        }
        finishPress();
        return;
    }
    if (buttons == 0) return;
    // The click's first read shows the buttons up at its place: the read before.
    pressFirstRead_ = readCount_;
    pressUpTime_ = previousTime_;
    pressReads_ = 1;
    pressButtons_ = buttons;
    pressX_ = x;
    pressY_ = y;
}

// A press the game read more than once becomes a hold of as many reads:
// some screens act on every read while the button is down.
void ScriptRecorder::finishPress() {
    if (pressReads_ == 0) return;
    waitUntilRead(pressFirstRead_ - 1, pressUpTime_);
    const char* button = pressButtons_ == 2 ? "r" : pressButtons_ == 3 ? "b" : "";
    const std::string where = " " + std::to_string(pressX_) + " " + std::to_string(pressY_);
    if (pressReads_ == 1) {
        writeLine(button + std::string("click") + where);
    } else {
        writeLine(button + std::string("hold") + where + " " + std::to_string(pressReads_));
    }
    // Up, down for its reads, up for one: the next line begins after that.
    startRead_ = pressFirstRead_ + pressReads_ + 1;
    startTimeKnown_ = startRead_ <= readCount_;
    if (startTimeKnown_) startTime_ = lastTime_;
    pressReads_ = 0;
}

void ScriptRecorder::keysArrived(const std::vector<uint8_t>& keys) {
    if (keys.empty()) return;
    beginAtThisRead();
    for (size_t i = 0; i < keys.size(); ++i) {
        // An extended key is 0 and its scan code; Delete has a name.
        if (keys[i] == 0 && i + 1 < keys.size()) {
            const int scan = keys[++i];
            writeLine(scan == kDeleteScanCode ? "key Delete" : "key #0\nkey #" + std::to_string(scan));
            continue;
        }
        writeLine(keyLine(keys[i]));
    }
}

void ScriptRecorder::closeArrived() {
    beginAtThisRead();
    writeLine("close");
}

void ScriptRecorder::beginAtThisRead() {
    waitUntilRead(readCount_, lastTime_);
    if (readCount_ >= startRead_) {
        startRead_ = readCount_;
        startTime_ = lastTime_;
        startTimeKnown_ = true;
    }
}

// The replay goes on to the read at which the game was closed.
void ScriptRecorder::quit() {
    finishPress();
    waitUntilRead(readCount_, lastTime_);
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
