// The game's one random generator: 15-bit values 0..32767, as the classic C
// library generator gives them, so that a seed fixes every draw of a game.
#pragma once

#include <cstdint>

class Random {
public:
    void seed(uint32_t value) { state_ = value; }

    // One draw, 0..32767.
    int next() {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

    // floor(r * k / 32768) of one fresh draw r, computed in 32 bits.
    int below(int k) { return static_cast<int>((static_cast<int32_t>(next()) * k) / 32768); }

private:
    uint32_t state_ = 1;
};
