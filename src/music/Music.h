// Songs through the FM driver, the music switch and the game-wide pause.
#pragma once

#include "ground/Game.h"

constexpr int kSongCount = 12;

// The songs the scenes start.
namespace Song {
constexpr int kTitle = 0;
constexpr int kOverworld = 1;
constexpr int kTown = 2;
constexpr int kCourt = 3;
constexpr int kBattle = 4;
}  // namespace Song

void initMusic(Game& game);
void playSong(Game& game, int song);
void stopMusic(Game& game);
void serviceMusic(Game& game);
void releaseStatusByte(Game& game);
void pauseMs(Game& game, int ms);
// The main menu's switch: off stops the song, on starts the current one.
void switchMusic(Game& game);
