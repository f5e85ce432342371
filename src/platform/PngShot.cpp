/*
 * Turns a page of colour indexes and a palette into RGB pixels, encodes them in memory with
 * libpng, and writes the finished bytes to a file. An encoding failure travels as an empty vector,
 * which writePng reports as false.
 */
#include "platform/PngShot.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iostream>

#include "platform/Platform.h"

uint8_t dacComponentTo8Bit(uint8_t component) {
    const unsigned value = component & 0x3F;
    // Adding 31, half of 63 rounded down, makes the integer division round to nearest: 32 gives
    // (8160 + 31) / 63 = 130.
    return static_cast<uint8_t>((value * 255 + 31) / 63);
}

RgbImage pageThroughDac(const uint8_t* page, const uint8_t* dac) {
    RgbImage image{kScreenWidth, kScreenHeight, std::vector<uint8_t>(kPageSize * 3)};
    // Each palette entry is converted once, so the 64,000 pixels need only a lookup.
    uint8_t colours[256][3];
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) colours[i][c] = dacComponentTo8Bit(dac[i * 3 + c]);
    for (int i = 0; i < kPageSize; ++i) std::memcpy(&image.pixels[i * 3], colours[page[i]], 3);
    return image;
}

std::vector<uint8_t> encodePng(const RgbImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // Without a buffer this call only works out the size; the second one encodes. A row stride of
    // 0 means rows without padding.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) return {};
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

bool writePng(const std::string& path, const RgbImage& image) {
    const std::vector<uint8_t> bytes = encodePng(image);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also shows here, as the stream stays in its failed state.
    return static_cast<bool>(file);
}

void writeShotOrWarn(const std::string& path, const RgbImage& image) {
    if (!writePng(path, image)) std::cerr << "frostmark: cannot write " << path << "\n";
}
