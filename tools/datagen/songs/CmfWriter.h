// Writes a score as a CMF file: header, title, the instruments the score
// names, and one music block. The block is written the way every CMF player
// reads it alike: note-offs as note-ons of velocity 0, a program change on
// each channel before its first note, the rhythm-mode controller at tick 0,
// no meta event but the end of track, which falls on the score's last tick.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/songs/Instruments.h"
#include "datagen/songs/Score.h"

constexpr size_t kSongSizeLimit = 20000;

// Throws std::runtime_error for an unknown instrument or a song over the
// game's size limit.
std::vector<uint8_t> writeCmf(const Score& score, const InstrumentBank& bank);
