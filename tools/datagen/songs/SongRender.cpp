/*
 * Plays a finished song on the software FM driver without an audio device, to get samples, loop
 * points or the playing time. The driver reports through a status byte that both functions poll:
 * zero means the song has ended. The byte must be attached before the song is sent, and the loops
 * count on it being nonzero once sendSongToDriver returns.
 */
#include "datagen/songs/SongRender.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include "music/SongHeader.h"
#include "platform/fm/SoftFmDriver.h"

namespace {

// The game restarts a song on its next click wait or overworld pass; here
// the song is checked this often, well under a millisecond.
constexpr size_t kServiceFrames = 32;

void putLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

SongRendering renderSong(const std::vector<uint8_t>& cmf, size_t frames, uint32_t skipMs) {
    SoftFmDriver driver(kRenderSampleRate);
    std::atomic<uint8_t> status{0};
    driver.setStatusByte(&status);
    sendSongToDriver(driver, cmf.data(), cmf.size());
    // If the song ends during the skip, the first pass of the loop starts it again and records a
    // loop start at 0.
    driver.advance(skipMs);
    SongRendering rendering;
    rendering.samples.resize(frames);
    for (size_t at = 0; at < frames; at += kServiceFrames) {
        // The status is looked at only between blocks, so loop starts are multiples of
        // kServiceFrames.
        if (status == 0) {
            sendSongToDriver(driver, cmf.data(), cmf.size());
            rendering.loopStarts.push_back(at);
        }
        // The last block may be shorter: 100 frames are rendered as 32, 32, 32 and 4.
        driver.render(rendering.samples.data() + at, static_cast<int>(std::min(kServiceFrames, frames - at)));
    }
    return rendering;
}

uint32_t measureSongMs(const std::vector<uint8_t>& cmf, uint32_t limitMs) {
    SoftFmDriver driver(kRenderSampleRate);
    std::atomic<uint8_t> status{0};
    driver.setStatusByte(&status);
    sendSongToDriver(driver, cmf.data(), cmf.size());
    uint32_t ms = 0;
    // Steps of 1 ms set the precision of the result. The limit ends the loop for a song that plays
    // on.
    while (status != 0 && ms < limitMs) {
        driver.advance(1);
        ++ms;
    }
    return ms;
}

bool writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes are counted.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    putLittleEndian(out, static_cast<uint32_t>(sampleRate * 2), 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (int16_t sample : samples) putLittleEndian(out, static_cast<uint16_t>(sample), 2);
    // If the file could not be opened, the writes above did nothing and the stream is still in its
    // failed state here.
    return static_cast<bool>(out);
}
