/*
 * Loads numbered song files into the jukebox's buffer and keeps the FM driver playing them.
 * initMusic comes first: it decides whether the driver is used and hands it the status byte that
 * the other functions test. playSong stops, loads, pauses and starts; serviceMusic then starts the
 * song over whenever it finds the status back at zero.
 */
#include "music/Music.h"

#include <algorithm>
#include <string>

#include "music/SongHeader.h"
#include "platform/FmDriver.h"

namespace {

constexpr size_t kSongFileLimit = kSongBufferSize;
constexpr int kRestartResetPauseMs = 20;
constexpr int kStopResetPauseMs = 40;
constexpr int kStartPauseMs = 400;

bool loadSongFile(Jukebox& jukebox, int song) {
    const std::string name = "EIS" + std::to_string(song) + ".CMF";
    auto file = jukebox.platform.readFile(FileArea::Data, name, kSongFileLimit);
    // The copy goes into a fixed buffer, so larger files are refused. A refused file leaves the
    // buffer and songLength untouched.
    if (!file || file->length > kSongFileLimit || file->bytes.size() > kSongFileLimit) return false;
    std::copy(file->bytes.begin(), file->bytes.end(), jukebox.music.songBuffer.begin());
    jukebox.music.songLength = file->bytes.size();
    return true;
}

// Starts the loaded song from its beginning.
void restartSong(Jukebox& jukebox) {
    MusicState& music = jukebox.music;
    FmDriver* driver = jukebox.platform.fmDriver();
    if (!music.fmDriverPresent || !driver) return;
    if (music.musicStatus != 0) {
        driver->stop();
        const int resetResult = driver->reset();
        jukebox.platform.delayMs(kRestartResetPauseMs);
        // The pause is taken before this test, so a failed reset costs the time too and leaves the
        // music silent.
        if (resetResult != 0) return;
    }
    sendSongToDriver(*driver, music.songBuffer.data(), music.songLength);
}

// Stops what plays, with nothing in the scene trace: starting a song does it first.
void stopSong(Jukebox& jukebox) {
    FmDriver* driver = jukebox.platform.fmDriver();
    if (jukebox.music.fmDriverPresent && driver && jukebox.music.musicStatus != 0) {
        driver->stop();
        driver->reset();
        jukebox.platform.delayMs(kStopResetPauseMs);
    }
    // Cleared even without a driver, so that serviceMusic does not start the song again.
    jukebox.music.songActive = 0;
}

}  // namespace

void initMusic(Jukebox& jukebox) {
    FmDriver* driver = jukebox.platform.fmDriver();
    jukebox.music.fmDriverPresent = driver && driver->reset() == 0 ? 1 : 0;
    // The driver's thread writes into the jukebox from here on, so the jukebox must stay alive
    // until releaseStatusByte withdraws the pointer.
    if (jukebox.music.fmDriverPresent) driver->setStatusByte(&jukebox.music.musicStatus);
}

void stopMusic(Jukebox& jukebox) {
    traceScene(jukebox, trace::songStopped);
    stopSong(jukebox);
}

void playSong(Jukebox& jukebox, int song) {
    traceScene(jukebox, trace::song, song);
    MusicState& music = jukebox.music;
    // This also clears songActive, so the early returns below leave nothing for serviceMusic to
    // repeat.
    stopSong(jukebox);
    if (song >= 0 && song < kSongCount) {
        music.songLoadFailed = loadSongFile(jukebox, song) ? 0 : 1;
    } else {
        music.songLoadFailed = 1;
        music.songActive = 0;
    }
    if (music.musicOn != 1) return;
    // Comes before the load result is looked at: a song that failed to load takes the same 400 ms.
    jukebox.platform.delayMs(kStartPauseMs);
    if (music.songLoadFailed) return;
    restartSong(jukebox);
    music.songActive = 1;
    music.currentSong = static_cast<uint8_t>(song);
}

void serviceMusic(Jukebox& jukebox) {
    const MusicState& music = jukebox.music;
    if (music.musicOn == 1 && music.songActive == 1 && music.musicStatus == 0) restartSong(jukebox);
}

void releaseStatusByte(Jukebox& jukebox) {
    FmDriver* driver = jukebox.platform.fmDriver();
    if (jukebox.music.fmDriverPresent && driver) driver->setStatusByte(nullptr);
}

// Our delay is not sped up by the playing driver, so no factor is needed.
void pauseMs(Jukebox& jukebox, int ms) {
    traceScene(jukebox, trace::pause, ms);
    jukebox.platform.delayMs(ms);
}

void switchMusic(Jukebox& jukebox) {
    if (!jukebox.music.fmDriverPresent) return;
    if (jukebox.music.musicOn) {
        jukebox.music.musicOn = 0;
        stopMusic(jukebox);
    } else {
        // Must be set before the call, as playSong returns without starting anything while musicOn
        // is not 1.
        jukebox.music.musicOn = 1;
        playSong(jukebox, jukebox.music.currentSong);
    }
}
