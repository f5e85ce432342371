// Code page 437, the character set of the game's texts, and UTF-8, the
// character set of terminals and script files.
#pragma once

#include <optional>
#include <string>

std::string cp437ToUtf8(const std::string& cp437Text);
// The cp437 byte of a Unicode character, if it has one.
std::optional<unsigned char> cp437FromUnicode(char32_t character);
// UTF-8 text as cp437; a byte that does not start valid UTF-8 is taken as a
// cp437 byte itself. Nothing when a character has no cp437 form.
std::optional<std::string> utf8ToCp437(const std::string& text);
