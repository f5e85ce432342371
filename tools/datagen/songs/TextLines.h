// Line and word splitting for the song sources, with the line number kept
// for error messages.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct SourceLine {
    int number;
    std::vector<std::string> words;
};

// Blank lines and comments (from a word starting with '#' to the end of the
// line) are dropped; a '#' inside a word is a sharp.
inline std::vector<SourceLine> splitSourceLines(const std::string& text) {
    std::vector<SourceLine> lines;
    std::istringstream input(text);
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        std::istringstream words(line);
        SourceLine source{number, {}};
        for (std::string word; words >> word && word[0] != '#';) source.words.push_back(word);
        if (!source.words.empty()) lines.push_back(std::move(source));
    }
    return lines;
}

[[noreturn]] inline void sourceError(int line, const std::string& message) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + message);
}

inline int parseNumber(int line, const std::string& text, int low, int high) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || value < low || value > high)
        sourceError(line, "expected a number " + std::to_string(low) + ".." + std::to_string(high) + ", got '" +
                              text + "'");
    return value;
}
