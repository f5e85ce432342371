// Plays a CMF file on our FM driver the way the game does, for listening
// and for checking the songs: the song starts again as soon as it ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SongRendering {
    std::vector<int16_t> samples;   // mono
    std::vector<size_t> loopStarts; // sample index where the song began again
};

constexpr int kRenderSampleRate = 44100;

// frames samples, after skipMs of the song passed without sound.
SongRendering renderSong(const std::vector<uint8_t>& cmf, size_t frames, uint32_t skipMs = 0);

// Milliseconds from the start until the driver reports the song's end, or
// limitMs when it plays longer.
uint32_t measureSongMs(const std::vector<uint8_t>& cmf, uint32_t limitMs);

// 16-bit mono PCM.
bool writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate);
