// File access inside the data and saves directories, shared by both
// backends. Names are plain file names: anything with a path separator or a
// leading dot is refused, so no name can reach outside the two directories.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

class FileStore {
public:
    FileStore(std::filesystem::path dataDir, std::filesystem::path savesDir);

    std::optional<FileContents> readFile(FileArea area, const std::string& name, size_t maxBytes) const;
    bool writeFile(FileArea area, const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::vector<std::string> listFiles(FileArea area, const std::string& pattern) const;

    static bool isPlainName(const std::string& name);
    // "*.EST"-style patterns: '*' any run, '?' one character, case-insensitive.
    static bool matchesPattern(const std::string& name, const std::string& pattern);

private:
    std::vector<std::filesystem::path> directories(FileArea area) const;
    std::optional<std::filesystem::path> find(const std::filesystem::path& dir, const std::string& name) const;

    std::filesystem::path dataDir_;
    std::filesystem::path savesDir_;
};
