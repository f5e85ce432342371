// What the game tells the web page it runs in: in the browser the game's
// files live in memory and in the browser's IndexedDB, files for the player
// are downloads, the page measures when the first frame showed and says
// farewell when the program ends. On the
// desktop these calls do nothing.
#pragma once

#include <filesystem>

// Writes the files the game has written through to the browser's storage,
// and returns once they are stored, so that a reload finds them.
void keepWrittenFiles();

// Offers the file (a screenshot) to the player as a download.
void offerDownload(const std::filesystem::path& file);

// Notes the time of the first frame shown (the page's figures read it).
void noteFrameShown();

// The program has ended with this exit code: the page says farewell.
void noteProgramEnded(int code);
