// The game's songs: scores in data/songs/ compiled with our instruments.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datagen/Catalogue.h"
#include "datagen/songs/Score.h"

struct CompiledSong {
    Score score;
    std::vector<uint8_t> cmf;
};

// songsDir holds the score and instruments.txt. Throws std::runtime_error
// naming the file and line of a fault.
CompiledSong compileSong(const std::filesystem::path& songsDir, const std::string& scoreFile);

// The catalogue's maker for one song.
std::function<std::vector<uint8_t>(const BuildContext&)> songMaker(const std::string& scoreFile);
