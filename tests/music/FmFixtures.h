// Hand-built songs and a chip that keeps its registers, for the music
// driver's tests.
#pragma once

#include <adplug/opl.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/fm/OplVoices.h"

// Keeps the last value written to every register.
class RegisterChip : public Copl {
public:
    void write(int reg, int val) override { registers[reg & 0xFF] = static_cast<uint8_t>(val); }
    void init() override { registers.fill(0); }
    bool keyOn(int voice) const { return registers[0xB0 + voice] & 0x20; }
    int fnum(int voice) const { return registers[0xA0 + voice] | ((registers[0xB0 + voice] & 3) << 8); }
    int block(int voice) const { return (registers[0xB0 + voice] >> 2) & 7; }
    double hertz(int voice) const { return fnum(voice) * 49716.0 / (1 << (20 - block(voice))); }

    std::array<uint8_t, 256> registers{};
};

// A plain sine that holds while the key is down and stops at once.
inline Instrument sineInstrument() {
    Instrument record{};
    record[0] = 0x21;  // modulator: sustaining, multiple 1
    record[1] = 0x21;
    record[2] = 0x3F;  // modulator silent: the carrier sounds alone
    record[3] = 0x00;
    record[4] = 0xF0;
    record[5] = 0xF0;
    record[6] = 0x0F;
    record[7] = 0x0F;
    return record;
}

// A CMF file: header, instrument records, music block. instrumentCount is
// what the header claims; the records are what the file holds.
inline std::vector<uint8_t> cmfFile(std::initializer_list<uint8_t> music, int ticksPerSecond = 96,
                                    std::vector<Instrument> records = {sineInstrument()}, int instrumentCount = -1) {
    std::vector<uint8_t> file(0x28, 0);
    const char magic[] = "CTMF";
    for (int i = 0; i < 4; ++i) file[i] = static_cast<uint8_t>(magic[i]);
    file[4] = 1;
    file[5] = 1;
    const size_t instruments = file.size();
    for (const Instrument& record : records) file.insert(file.end(), record.begin(), record.end());
    const size_t musicAt = file.size();
    file.insert(file.end(), music.begin(), music.end());
    const int count = instrumentCount < 0 ? static_cast<int>(records.size()) : instrumentCount;
    file[6] = static_cast<uint8_t>(instruments);
    file[7] = static_cast<uint8_t>(instruments >> 8);
    file[8] = static_cast<uint8_t>(musicAt);
    file[9] = static_cast<uint8_t>(musicAt >> 8);
    file[12] = static_cast<uint8_t>(ticksPerSecond);
    file[13] = static_cast<uint8_t>(ticksPerSecond >> 8);
    file[36] = static_cast<uint8_t>(count);
    file[37] = static_cast<uint8_t>(count >> 8);
    return file;
}
