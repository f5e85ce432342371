// Songs through the FM driver, the music switch and the game-wide pause.
#pragma once

#include "core/Game.h"

constexpr int kSongCount = 12;

void initMusic(Game& game);
void playSong(Game& game, int song);
void stopMusic(Game& game);
void serviceMusic(Game& game);
void releaseStatusByte(Game& game);
void pauseMs(Game& game, int ms);
// The main menu's switch: off stops the song, on starts the current one.
void switchMusic(Game& game);
