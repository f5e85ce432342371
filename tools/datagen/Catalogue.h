// The master list of the default data set: every file the game reads, what
// it shows, and the function that makes it from the sources in data/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct BuildContext {
    std::filesystem::path source;  // data/ of the repository
    std::filesystem::path review;  // where review pictures go (contact sheet, map)
};

struct DataFile {
    std::string name;   // as the game asks for it, e.g. "EISK0.MCP"
    std::string shows;  // what the player sees in it
    std::function<std::vector<uint8_t>(const BuildContext&)> make;
};

const std::vector<DataFile>& catalogue();
