#include "music/Music.h"

#include <string>

#include "platform/FmDriver.h"

namespace {

constexpr size_t kSongFileLimit = kSongBufferSize;
constexpr uint32_t kTimerFrequency = 1193180;

uint16_t readWord(const MusicState& music, size_t offset) {
    if (offset + 1 >= music.songLength) return 0;
    return static_cast<uint16_t>(music.songBuffer[offset] | (music.songBuffer[offset + 1] << 8));
}

bool loadSongFile(Game& game, int song) {
    const std::string name = "EIS" + std::to_string(song) + ".CMF";
    auto file = game.platform.readFile(FileArea::Data, name, kSongFileLimit);
    if (!file || file->length > kSongFileLimit) return false;
    std::copy(file->bytes.begin(), file->bytes.end(), game.music.songBuffer.begin());
    game.music.songLength = file->bytes.size();
    return true;
}

// Starts the loaded song from its beginning.
void restartSong(Game& game) {
    MusicState& music = game.music;
    FmDriver* driver = game.platform.fmDriver();
    if (!driver) return;
    if (music.musicStatus != 0) {
        driver->stop();
        const int resetResult = driver->reset();
        game.platform.delayMs(20);
        if (resetResult != 0) return;
    }
    driver->transpose(0);
    const uint16_t ticksPerSecond = readWord(music, 12);
    driver->setClockRate(static_cast<uint16_t>(kTimerFrequency / (ticksPerSecond ? ticksPerSecond : 1)));
    const int instrumentCount = music.songLength > 36 ? music.songBuffer[36] : 0;
    if (instrumentCount > 128) return;
    // Offsets that point outside the song give the driver nothing to read.
    const size_t instrumentOffset = readWord(music, 6);
    if (instrumentCount > 0) {
        const size_t available = instrumentOffset < music.songLength ? music.songLength - instrumentOffset : 0;
        driver->setInstruments(music.songBuffer.data() + (available ? instrumentOffset : 0), available,
                               instrumentCount);
    }
    const size_t musicOffset = readWord(music, 8);
    const size_t musicBytes = musicOffset < music.songLength ? music.songLength - musicOffset : 0;
    driver->play(music.songBuffer.data() + (musicBytes ? musicOffset : 0), musicBytes);
}

}  // namespace

void initMusic(Game& game) {
    FmDriver* driver = game.platform.fmDriver();
    game.music.fmDriverPresent = driver && driver->reset() == 0 ? 1 : 0;
    if (game.music.fmDriverPresent) driver->setStatusByte(&game.music.musicStatus);
}

void stopMusic(Game& game) {
    FmDriver* driver = game.platform.fmDriver();
    if (game.music.fmDriverPresent && driver && game.music.musicStatus != 0) {
        driver->stop();
        driver->reset();
        game.platform.delayMs(40);
    }
    game.music.songActive = 0;
}

void playSong(Game& game, int song) {
    MusicState& music = game.music;
    stopMusic(game);
    if (song >= 0 && song < kSongCount) {
        music.songLoadFailed = loadSongFile(game, song) ? 0 : 1;
    } else {
        music.songLoadFailed = 1;
        music.songActive = 0;
    }
    if (music.musicOn != 1) return;
    game.platform.delayMs(400);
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
    if (FmDriver* driver = game.platform.fmDriver()) driver->setStatusByte(nullptr);
}

// Our delay is not sped up by the playing driver, so no factor is needed.
void pauseMs(Game& game, int ms) { game.platform.delayMs(ms); }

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
