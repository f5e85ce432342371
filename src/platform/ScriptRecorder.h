// Writes what the player does as a script that --script plays back to the
// same game. While it records, the window's game runs on the same virtual
// clock as a headless one (a millisecond a read of the input, delays as
// long as they are), so the recorder can place every press and key at the
// very read the game first saw it: a wait until the read before, then the
// click (or a hold of as many reads as the buttons stayed down), or the key.
// A script cannot say everything a player can do: it lets one read with the
// buttons up pass after a press before the next line begins. The window
// asks pressFitsNextRead and keysFit before it shows the game a press or
// keys, and holds them back a read or two until they fit.
// The seed and whether the game had its music come first. Lines are flushed
// at once, so a crash keeps the recording; a press still down at the end is
// written last.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

class ScriptRecorder {
public:
    // settings: lines the replay needs first ("setting keys no").
    ScriptRecorder(const std::string& path, std::optional<uint32_t> seed, bool music,
                   const std::vector<std::string>& settings = {});
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;
    bool isOpen() const { return static_cast<bool>(file_); }

    // Every read of the input at virtual time nowMs, with the buttons and
    // the mouse's screen pixel as the game sees them at that read.
    void read(uint32_t nowMs, int buttons, int x, int y);
    // Keys that became visible to the game at the read last reported.
    void keysArrived(const std::vector<uint8_t>& keys);
    // The window's close button, which the game noted to ask about, shown to
    // the game at the read last reported (when keys would fit).
    void closeArrived();
    void quit();

    // Whether buttons going down at the next read can be played back there.
    bool pressFitsNextRead() const { return readCount_ >= startRead_; }
    // Whether keys shown to the game at the read last reported can be.
    bool keysFit() const { return pressReads_ == 0 && readCount_ >= startRead_; }

    // The script line of one key byte; Delete is the byte 0 and then 83.
    static std::string keyLine(int key);

private:
    void writeLine(const std::string& line);
    // A wait that lets the next line begin at the given read.
    void waitUntilRead(uint64_t read, uint32_t time);
    void finishPress();
    // The next line begins at the read last reported.
    void beginAtThisRead();

    std::ofstream file_;
    uint64_t readCount_ = 0;
    uint32_t lastTime_ = 0;
    uint32_t previousTime_ = 0;
    // The read at which the next line begins (and its time, once it came).
    uint64_t startRead_ = 1;
    uint32_t startTime_ = 0;
    bool startTimeKnown_ = false;
    // The press in progress.
    uint64_t pressFirstRead_ = 0;
    uint32_t pressUpTime_ = 0;
    uint32_t pressReads_ = 0;
    int pressX_ = 0, pressY_ = 0, pressButtons_ = 0;
};
