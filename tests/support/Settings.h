// A settings file as a player edits it.
#pragma once

#include <regex>
#include <sstream>
#include <string>

// The text with the # removed from every "# key = value" line.
inline std::string everySettingUncommented(const std::string& text) {
    const std::regex setting("# [a-z-]+ = .*");
    std::string uncommented;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        uncommented += (std::regex_match(line, setting) ? line.substr(2) : line) + "\n";
    return uncommented;
}
