/*
 * Turns lines of text into checked values for the table and world readers. A reader takes a line,
 * splits it into fields and passes each field to the number or byte helpers, which throw
 * std::invalid_argument on bad input so that the caller can add the file and line.
 */
#include "datagen/world/TextFields.h"

#include <cstdio>
#include <stdexcept>

bool readTextLine(std::istream& stream, std::string& line) {
    if (!std::getline(stream, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Empty fields are kept: "a,,b" gives three fields, and an empty line gives one empty field.
std::vector<std::string> splitFields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return fields;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

int parseInteger(const std::string& text, long low, long high, const std::string& what) {
    const std::string digits = trimmed(text);
    size_t used = 0;
    long value = 0;
    try {
        value = std::stol(digits, &used, 10);
    } catch (const std::exception&) {
        // Text without a number and a number too big for long both end up here and are reported as
        // "not a number".
        used = 0;
    }
    // The count of characters used must match the whole text, so "12a" fails with 2 of 3 used.
    if (digits.empty() || used != digits.size())
        throw std::invalid_argument(what + " \"" + text + "\" is not a number");
    if (value < low || value > high)
        throw std::invalid_argument(what + " " + digits + " is outside " + std::to_string(low) + ".." +
                                    std::to_string(high));
    return static_cast<int>(value);
}

std::string escapeBytes(const std::string& bytes) {
    std::string text;
    for (char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += c;
        } else {
            // Backslash, x, two hex digits and the closing zero fill exactly five chars.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        }
    }
    return text;
}

std::string unescapeBytes(const std::string& text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        const std::string hex = text.substr(i + 1, 3);
        if (hex.size() != 3 || hex[0] != 'x' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            throw std::invalid_argument("bad escape in \"" + text + "\" (write a backslash as \\x5C)");
        bytes += static_cast<char>(std::stoi(hex.substr(1), nullptr, 16));
        // The loop's own step adds one more, so all four characters of the escape are passed over.
        i += 3;
    }
    return bytes;
}
