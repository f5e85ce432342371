// In the web browser the game's files live in memory and in the browser's
// IndexedDB; these calls keep the two alike and hand files to the player.
// On the desktop they do nothing.
#pragma once

#include <filesystem>

// Writes the files the game has written through to the browser's storage,
// and returns once they are stored, so that a reload finds them.
void keepWrittenFiles();

// Offers the file (a screenshot) to the player as a download.
void offerDownload(const std::filesystem::path& file);
