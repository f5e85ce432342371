// Hand-built picture files: the 128-byte header, encoded pixels and for
// full screens the palette at the end.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

inline std::vector<uint8_t> pictureHeader(int xMin, int yMin, int xMax, int yMax) {
    std::vector<uint8_t> header(128, 0);
    header[0] = 0x0A;  // identification, version 5, run-length, 8 bits
    header[1] = 5;
    header[2] = 1;
    header[3] = 8;
    const int fields[] = {xMin, yMin, xMax, yMax};
    for (int i = 0; i < 4; ++i) {
        header[4 + 2 * i] = static_cast<uint8_t>(fields[i] & 0xFF);
        header[5 + 2 * i] = static_cast<uint8_t>((fields[i] >> 8) & 0xFF);
    }
    return header;
}

// An .MCP file: header, encoded pixels, the 0x0C marker that PCX writers
// put before the palette (which a short stream runs into), 768 components.
inline std::vector<uint8_t> mcpFile(const std::vector<uint8_t>& encoded,
                                    const std::array<uint8_t, 768>& palette, bool withMarker = true) {
    std::vector<uint8_t> file = pictureHeader(0, 0, 319, 199);
    file.reserve(file.size() + encoded.size() + 1 + palette.size());
    std::copy(encoded.begin(), encoded.end(), std::back_inserter(file));
    if (withMarker) file.push_back(0x0C);
    std::copy(palette.begin(), palette.end(), std::back_inserter(file));
    return file;
}

// An .MCB file: a box of width x height pixels placed at (0, 0).
inline std::vector<uint8_t> mcbFile(int width, int height, const std::vector<uint8_t>& encoded) {
    std::vector<uint8_t> file = pictureHeader(0, 0, width - 1, height - 1);
    std::copy(encoded.begin(), encoded.end(), std::back_inserter(file));
    return file;
}

// Encodes pixels as any PCX encoder would: runs of up to 63, and every
// colour above 192 escaped as a run of one.
inline std::vector<uint8_t> encodeRuns(const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> encoded;
    for (size_t i = 0; i < pixels.size();) {
        size_t run = 1;
        while (i + run < pixels.size() && pixels[i + run] == pixels[i] && run < 63) ++run;
        if (run > 1 || pixels[i] > 192) encoded.push_back(static_cast<uint8_t>(0xC0 | run));
        encoded.push_back(pixels[i]);
        i += run;
    }
    return encoded;
}
