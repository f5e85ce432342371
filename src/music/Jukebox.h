// The music's context: the platform the game runs on and the state of the
// songs. The screen's context builds on it (a click wait keeps the song
// going), the text's on that, and the game on all of them, so that each
// layer takes no more than it uses.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/Platform.h"

constexpr int kSongBufferSize = 20000;

struct MusicState {
    uint8_t fmDriverPresent = 0;
    std::atomic<uint8_t> musicStatus{0};  // written by the driver's thread
    uint8_t musicOn = 1;
    uint8_t songActive = 0;
    uint8_t songLoadFailed = 0;
    uint8_t currentSong = 0;
    std::array<uint8_t, kSongBufferSize> songBuffer{};
    size_t songLength = 0;
};

struct Jukebox {
    explicit Jukebox(Platform& platformIn) : platform(platformIn) {}
    Jukebox(const Jukebox&) = delete;
    Jukebox& operator=(const Jukebox&) = delete;

    Platform& platform;
    MusicState music;
};

// One event of the scene trace (platform/SceneTrace.h), built only while the
// platform keeps the trace: traceScene(game, trace::show, page).
template <typename Make, typename... Args>
void traceScene(Jukebox& context, Make make, const Args&... args) {
    if (context.platform.tracing()) context.platform.recordTrace(make(args...));
}
