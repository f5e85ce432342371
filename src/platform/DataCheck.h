// What the game cannot start without: checked before the window opens, so a
// wrong --data folder is named at once instead of showing a black screen.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileStore.h"

// The files of the data set the start and the menus need, in the order they
// are reported; a world (*.WLD) in the data or saves folder is needed too.
const std::vector<std::string>& requiredDataFiles();

// The required files that are missing or empty, and "*.WLD" when no world is there.
std::vector<std::string> missingDataFiles(const FileStore& files);

// The one line that tells the player, or empty when nothing is missing;
// search is where the default data set was looked for (empty when the
// player named the folder).
std::string missingDataMessage(const std::vector<std::string>& missing, const std::filesystem::path& dataDir,
                               const std::vector<std::filesystem::path>& search);
