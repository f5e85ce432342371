// Songs through the FM driver, the music switch and the game-wide pause.
#pragma once

#include "music/Jukebox.h"

constexpr int kSongCount = 12;

// The songs the scenes start.
namespace Song {
constexpr int kTitle = 0;
constexpr int kOverworld = 1;
constexpr int kTown = 2;
constexpr int kCourt = 3;
constexpr int kBattle = 4;
}  // namespace Song

void initMusic(Jukebox& jukebox);
void playSong(Jukebox& jukebox, int song);
void stopMusic(Jukebox& jukebox);
void serviceMusic(Jukebox& jukebox);
void releaseStatusByte(Jukebox& jukebox);
void pauseMs(Jukebox& jukebox, int ms);
// The main menu's switch: off stops the song, on starts the current one.
void switchMusic(Jukebox& jukebox);
