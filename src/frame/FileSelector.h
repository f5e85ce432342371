// The load/save panel over the worlds and saved games, and the line editor
// for a new file name.
#pragma once

#include <array>
#include <string>

#include "ground/Game.h"

constexpr int kFileListSlots = 20;
constexpr int kFileNameChars = 20;   // a longer name cannot be listed
constexpr int kFilesListedMax = 19;
constexpr int kFileRowsShown = 6;
constexpr int kLastFirstShown = 12;  // so entries 18 and 19 are never shown

enum class FileMode { Load, Save };

enum class FileChoice {
    Cancelled,
    Chosen,     // load: a listed name; save: a typed name without extension
    Overwrite,  // save: a listed name to write over
};

struct FileList {
    std::array<std::array<char, kFileNameChars + 1>, kFileListSlots> names{};
    int count = 0;
};

// Worlds come from the saves and the data directory, saved games from the
// saves directory; sorted by name, each name once, at most 19.
FileList listFiles(Game& game, const std::string& pattern);

// Leaves the chosen or typed name in fileNameBuffer.
FileChoice chooseFile(Game& game, FileMode mode, const std::string& pattern);

// The typed text ends at rightX; on return fileNameBuffer holds it, or is
// empty after Esc.
void editFileName(Game& game, int rightX, int y, int maxLength);
