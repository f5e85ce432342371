// Small pieces shared by the readers of the world's text sources: splitting
// lines into fields, checked numbers, and byte strings written as text.
#pragma once

#include <istream>
#include <string>
#include <vector>

// One line without its end, whether the file ends lines with LF or CR LF.
bool readTextLine(std::istream& stream, std::string& line);

std::vector<std::string> splitFields(const std::string& line, char separator);
// Strips spaces and tabs at both ends.
std::string trimmed(const std::string& text);
// A decimal number within [low, high]; throws std::invalid_argument naming what.
int parseInteger(const std::string& text, long low, long high, const std::string& what);

// Bytes as readable text: printable ASCII stays, a backslash and every other
// byte become \xNN. The reverse throws std::invalid_argument on a bad escape.
std::string escapeBytes(const std::string& bytes);
std::string unescapeBytes(const std::string& text);
