// The datagen commands for world files:
//   check-world FILE          prints one line per broken design rule
//   world-to-text FILE DIR    writes the world as map.txt and objects.tsv
//   world-from-text DIR FILE  compiles those two files into a world file
#pragma once

#include <filesystem>
#include <string>
#include <vector>

bool isWorldCommand(const std::string& command);
// Exit code: 0 done, 1 the world is broken or a file failed, 2 bad usage.
int runWorldCommand(const std::string& command, const std::vector<std::string>& arguments,
                    const std::filesystem::path& source);
