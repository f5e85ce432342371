// The message files "E1.MES".."E5.MES" as readable text (data/texts/):
//
//   ; a comment line
//   count 12          entries in the count byte (else: the highest entry + 1)
//   size 400          bytes per entry (else "auto": the longest entry)
//   == 0 == a note    entry 0; the lines below are its bytes
//   HALLO FREMDER.*
//   WAS WILLST DU?|#
//
// An entry's bytes are its lines joined without the line breaks, so every
// line ends where the text has "*" (line end) or "#" (end of the entry);
// "|" chains the next entry and "~" is skipped by the game. Entries are
// padded with zero bytes. Bytes outside printable ASCII, a backslash, a
// line's leading ";" or "=" and a line's trailing space are written \xNN.
// The text a file is written back as reads again to the same bytes, broken
// files too: "length N" then gives the file's own length, and "bytes ..." a
// file too short for its header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "datagen/Catalogue.h"

// Throws std::invalid_argument naming the line of a malformed text.
std::vector<uint8_t> compileMessageText(const std::string& text);
std::string messageFileToText(const std::vector<uint8_t>& bytes);

// data/texts/<source> compiled; an entry that the game's entry buffer
// cannot hold is refused.
std::vector<uint8_t> makeMessageFile(const BuildContext& context, const std::string& source);

// The datagen commands:
//   mes-to-text FILE.MES OUT.txt    writes the file as text
//   mes-from-text IN.txt FILE.MES   compiles the text
bool isMessageCommand(const std::string& command);
int runMessageCommand(const std::string& command, const std::vector<std::string>& arguments);
