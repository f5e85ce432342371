// Message files ("E?.MES") made in a test.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// "E?.MES" bytes: the count, the entry size and the entries padded with zeros.
inline std::vector<uint8_t> messageFile(int count, int entrySize, const std::vector<std::string>& entries) {
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(count), static_cast<uint8_t>(entrySize & 0xFF),
                                  static_cast<uint8_t>(entrySize >> 8)};
    for (const std::string& entry : entries) {
        std::vector<uint8_t> padded(static_cast<size_t>(entrySize), 0);
        std::memcpy(padded.data(), entry.data(), std::min(entry.size(), padded.size()));
        bytes.insert(bytes.end(), padded.begin(), padded.end());
    }
    return bytes;
}
inline std::vector<uint8_t> messageFile(const std::vector<std::string>& entries) {
    size_t size = 1;
    for (const std::string& entry : entries) size = std::max(size, entry.size());
    return messageFile(static_cast<int>(entries.size()), static_cast<int>(size), entries);
}
