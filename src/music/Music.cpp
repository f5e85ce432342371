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

bool loadSongFile(Game& game, int song) {
    const std::string name = "EIS" + std::to_string(song) + ".CMF";
    auto file = game.platform.readFile(FileArea::Data, name, kSongFileLimit);
    if (!file || file->length > kSongFileLimit || file->bytes.size() > kSongFileLimit) return false;
    std::copy(file->bytes.begin(), file->bytes.end(), game.music.songBuffer.begin());
    game.music.songLength = file->bytes.size();
    return true;
}

// Starts the loaded song from its beginning.
void restartSong(Game& game) {
    MusicState& music = game.music;
    FmDriver* driver = game.platform.fmDriver();
    if (!music.fmDriverPresent || !driver) return;
    if (music.musicStatus != 0) {
        driver->stop();
        const int resetResult = driver->reset();
        game.platform.delayMs(kRestartResetPauseMs);
        if (resetResult != 0) return;
    }
    sendSongToDriver(*driver, music.songBuffer.data(), music.songLength);
}

// Stops what plays, with nothing in the scene trace: starting a song does it first.
void stopSong(Game& game) {
    FmDriver* driver = game.platform.fmDriver();
    if (game.music.fmDriverPresent && driver && game.music.musicStatus != 0) {
        driver->stop();
        driver->reset();
        game.platform.delayMs(kStopResetPauseMs);
    }
    game.music.songActive = 0;
}

}  // namespace

void initMusic(Game& game) {
    FmDriver* driver = game.platform.fmDriver();
    game.music.fmDriverPresent = driver && driver->reset() == 0 ? 1 : 0;
    if (game.music.fmDriverPresent) driver->setStatusByte(&game.music.musicStatus);
}

void stopMusic(Game& game) {
    traceScene(game, trace::songStopped);
    stopSong(game);
}

void playSong(Game& game, int song) {
    traceScene(game, trace::song, song);
    MusicState& music = game.music;
    stopSong(game);
    if (song >= 0 && song < kSongCount) {
        music.songLoadFailed = loadSongFile(game, song) ? 0 : 1;
    } else {
        music.songLoadFailed = 1;
        music.songActive = 0;
    }
    if (music.musicOn != 1) return;
    game.platform.delayMs(kStartPauseMs);
    if (music.songLoadFailed) return;
    restartSong(game);
    music.songActive = 1;
    music.currentSong = static_cast<uint8_t>(song);
}

void serviceMusic(Game& game) {
    const MusicState& music = game.music;
    if (music.musicOn == 1 && music.songActive == 1 && music.musicStatus == 0) restartSong(game);
}

void releaseStatusByte(Game& game) {
    FmDriver* driver = game.platform.fmDriver();
    if (game.music.fmDriverPresent && driver) driver->setStatusByte(nullptr);
}

// Our delay is not sped up by the playing driver, so no factor is needed.
void pauseMs(Game& game, int ms) {
    traceScene(game, trace::pause, ms);
    game.platform.delayMs(ms);
}

void switchMusic(Game& game) {
    if (!game.music.fmDriverPresent) return;
    if (game.music.musicOn) {
        game.music.musicOn = 0;
        stopMusic(game);
    } else {
        game.music.musicOn = 1;
        playSong(game, game.music.currentSong);
    }
}
