// The audio thread's work: our FM driver rendering a full nine-voice chord
// with events every tick, and the headless clock passing a song's time.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "../tests/music/FmFixtures.h"
#include "music/SongHeader.h"
#include "platform/fm/SoftFmDriver.h"

namespace {

// Nine notes struck again on every tick, for a long time.
std::vector<uint8_t> busySong() {
    std::vector<uint8_t> song = cmfFile({});
    for (int round = 0; round < 2000; ++round) {
        for (uint8_t key = 48; key < 57; ++key) {
            const uint8_t delta = round > 0 && key == 48 ? 1 : 0;
            song.insert(song.end(), {delta, 0x90, key, 0, 0x00, 0x90, key, 127});
        }
    }
    return song;
}

void BM_RenderOneSecond(benchmark::State& state) {
    const std::vector<uint8_t> song = busySong();
    SoftFmDriver driver(44100);
    std::atomic<uint8_t> status{0};
    driver.setStatusByte(&status);
    std::vector<int16_t> samples(1024);
    for (auto _ : state) {
        sendSongToDriver(driver, song.data(), song.size());
        for (int block = 0; block < 44100 / 1024; ++block) driver.render(samples.data(), 1024);
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_RenderOneSecond)->Unit(benchmark::kMillisecond);

void BM_AdvanceTwentySeconds(benchmark::State& state) {
    const std::vector<uint8_t> song = busySong();
    SoftFmDriver driver(44100);
    for (auto _ : state) {
        sendSongToDriver(driver, song.data(), song.size());
        for (int ms = 0; ms < 20000; ++ms) driver.advance(1);
    }
}
BENCHMARK(BM_AdvanceTwentySeconds)->Unit(benchmark::kMillisecond);

}  // namespace
