/*
 * Converts message files between their binary form and an editable text. Text is parsed line by
 * line into a MessageText, which is then laid out as a three-byte header and padded entries; the
 * way back splits the bytes by the header's entry size and adds a length wherever the entries
 * alone would not rebuild the file. The data build and the command line share the same compiler,
 * but the build then applies stricter checks, while the commands also let broken files through.
 * Faults in the text travel as std::invalid_argument and gain the line number in the parser and
 * the path in the build.
 */
#include "datagen/texts/MessageText.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "datagen/world/TextFields.h"
#include "scenes/dialogues/DialoguePages.h"

namespace {

// The count byte, then the entry size as two bytes, low byte first.
constexpr size_t kHeaderBytes = 3;
constexpr int kMaxEntryNumber = 1 << 24;  // broken files may hold many short entries

// An unset optional means the text did not give the field, which differs from a given 0. The map
// keeps entries sorted, so its last key is the highest entry number.
struct MessageText {
    std::optional<int> count;
    std::optional<int> size;  // none: "auto"
    std::optional<long> length;
    std::optional<std::string> rawBytes;
    std::map<int, std::string> entries;
};

// rfind with position 0 can match only at the start, so the rest of the text is not searched.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Works in two states. While `current` is -1, lines are header fields; from the first entry head
// on, each line that is neither a comment nor a head is entry bytes, even one that reads like
// "count 5".
MessageText parseMessageText(const std::string& text) {
    MessageText parsed;
    std::istringstream stream(text);
    std::string line;
    int lineNo = 0;
    int current = -1;
    while (readTextLine(stream, line)) {
        ++lineNo;
        const std::string where = "line " + std::to_string(lineNo) + ": ";
        try {
            // Comments and heads are recognised before entry text, also inside an entry. Entry
            // bytes that begin like one must therefore be escaped, which escapedLine does.
            if (startsWith(line, ";")) continue;
            if (startsWith(line, "==")) {
                // The search starts behind the opening "==". For "== 12 == note" it finds position
                // 6, so " 12 " is parsed as the number and the note is ignored.
                const size_t close = line.find("==", 2);
                if (close == std::string::npos) throw std::invalid_argument("an entry's head reads \"== N ==\"");
                const int number = parseInteger(line.substr(2, close - 2), 0, kMaxEntryNumber, "entry");
                // Numbers must rise, which also refuses duplicates. Gaps are allowed and are
                // filled with zero bytes on compiling.
                if (number <= current) throw std::invalid_argument("entries must follow each other in order");
                if (parsed.rawBytes) throw std::invalid_argument("a file given as bytes has no entries");
                current = number;
                // Creates the entry even if no lines follow, so that an empty last entry still
                // counts towards the number of blocks.
                parsed.entries[current];
                continue;
            }
            if (current >= 0) {
                parsed.entries[current] += unescapeBytes(line);
                continue;
            }
            const std::string field = trimmed(line);
            if (field.empty()) continue;
            const size_t space = field.find(' ');
            const std::string key = field.substr(0, space);
            const std::string value = space == std::string::npos ? "" : trimmed(field.substr(space + 1));
            if (key == "count") {
                parsed.count = parseInteger(value, 0, 255, "count");
            } else if (key == "size") {
                if (value != "auto") parsed.size = parseInteger(value, 0, 65535, "size");
            } else if (key == "length") {
                parsed.length = parseInteger(value, 0, 0x7FFFFFFF, "length");
            } else if (key == "bytes") {
                // Cut from the untrimmed line, so spaces after "bytes " stay part of the data. A
                // bare "bytes" stands for an empty file.
                const size_t at = line.find("bytes ");
                parsed.rawBytes = unescapeBytes(at == std::string::npos ? "" : line.substr(at + 6));
            } else {
                throw std::invalid_argument("unknown line \"" + field + "\"");
            }
        } catch (const std::invalid_argument& error) {
            // Adds the line number in one place, so the throws above leave it out.
            throw std::invalid_argument(where + error.what());
        }
    }
    return parsed;
}

// Escapes what matters only by its position in the line, on top of escapeBytes. "=A " becomes
// "\x3DA\x20", which the parser cannot take for a head.
std::string escapedLine(const std::string& bytes) {
    std::string text = escapeBytes(bytes);
    if (startsWith(text, ";") || startsWith(text, "=")) text = (text[0] == ';' ? "\\x3B" : "\\x3D") + text.substr(1);
    if (!text.empty() && text.back() == ' ') text = text.substr(0, text.size() - 1) + "\\x20";
    return text;
}

// The entry's bytes as lines, broken after each line end and end marker.
std::string entryLines(const std::string& bytes) {
    std::string text;
    std::string line;
    for (char c : bytes) {
        line += c;
        if (c == '*' || c == '#') {
            text += escapedLine(line) + "\n";
            line.clear();
        }
    }
    // Bytes after the last marker get a line of their own: "A*B" gives "A*" and "B". An empty
    // entry gives no line at all.
    if (!line.empty()) text += escapedLine(line) + "\n";
    return text;
}

// Drops the padding, which compileMessageText puts back by filling each entry up to the size.
std::string withoutTrailingZeros(std::string bytes) {
    while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return bytes;
}

// Binary mode here and in writeBytes keeps line ends and all other bytes unchanged on every
// platform.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) throw std::runtime_error("cannot write " + path);
}

}  // namespace

std::vector<uint8_t> compileMessageText(const std::string& text) {
    const MessageText parsed = parseMessageText(text);
    if (parsed.rawBytes) {
        if (parsed.count || parsed.size || parsed.length)
            throw std::invalid_argument("a file given as bytes has no other fields");
        return std::vector<uint8_t>(parsed.rawBytes->begin(), parsed.rawBytes->end());
    }
    // Counts gaps too: entries 0 and 3 make four blocks.
    const int blocks = parsed.entries.empty() ? 0 : parsed.entries.rbegin()->first + 1;
    size_t longest = 0;
    for (const auto& [number, bytes] : parsed.entries) longest = std::max(longest, bytes.size());
    // An automatic size is at least 1. Size 0 arises only when the text asks for it, and then
    // entries are written one after another without padding or a length check.
    const size_t size = parsed.size ? static_cast<size_t>(*parsed.size) : std::max<size_t>(longest, 1);
    if (longest > size && size > 0) {
        for (const auto& [number, bytes] : parsed.entries)
            if (bytes.size() > size)
                throw std::invalid_argument("entry " + std::to_string(number) + " has " +
                                            std::to_string(bytes.size()) + " bytes, more than the size " +
                                            std::to_string(size));
    }
    // Only an automatic size can get this far, since the parser limits a given one to 65535.
    if (size > 65535) throw std::invalid_argument("an entry of " + std::to_string(size) + " bytes is too long");
    // A given count goes into the header as it is, even if it differs from the blocks that follow.
    // With 300 entries it must be given, because 300 does not fit the count byte.
    const int count = parsed.count ? *parsed.count : blocks;
    if (count > 255) throw std::invalid_argument("more than 255 entries: give the count");

    // A size of 400 is 0x190 and is stored as 0x90, 0x01.
    std::vector<uint8_t> file = {static_cast<uint8_t>(count), static_cast<uint8_t>(size & 0xFF),
                                 static_cast<uint8_t>(size >> 8)};
    for (int number = 0; number < blocks; ++number) {
        const auto found = parsed.entries.find(number);
        const std::string bytes = found == parsed.entries.end() ? std::string() : found->second;
        file.insert(file.end(), bytes.begin(), bytes.end());
        if (size > 0) file.resize(file.size() + (size - bytes.size()), 0);
    }
    // Comes last because it overrides the layout: the file is cut, or extended with zero bytes, to
    // exactly this length.
    if (parsed.length) file.resize(static_cast<size_t>(*parsed.length), 0);
    return file;
}

std::string messageFileToText(const std::vector<uint8_t>& bytes) {
    const std::string all(bytes.begin(), bytes.end());
    if (bytes.size() < kHeaderBytes) return "bytes " + escapeBytes(all) + "\n";
    const size_t size = bytes[1] | (bytes[2] << 8);
    std::vector<std::string> entries;
    const std::string rest = all.substr(kHeaderBytes);
    if (size == 0) {
        // With size 0 there is nothing to split by, so everything after the header becomes entry
        // 0.
        if (!rest.empty()) entries.push_back(withoutTrailingZeros(rest));
    } else {
        // substr stops at the end of the data, so a cut-off last entry is kept. With size 400 and
        // 503 bytes in the file, two entries rebuild to 803 bytes, and "length 503" is written to
        // cut them again.
        for (size_t at = 0; at < rest.size(); at += size) entries.push_back(withoutTrailingZeros(rest.substr(at, size)));
    }
    // The length the entries give back, to say so when the file's differs.
    size_t rebuilt = kHeaderBytes;
    for (const std::string& entry : entries) rebuilt += size > 0 ? size : entry.size();

    std::string text = "count " + std::to_string(bytes[0]) + "\nsize " + std::to_string(size) + "\n";
    if (rebuilt != bytes.size()) text += "length " + std::to_string(bytes.size()) + "\n";
    for (size_t number = 0; number < entries.size(); ++number)
        text += "\n== " + std::to_string(number) + " ==\n" + entryLines(entries[number]);
    return text;
}

std::vector<uint8_t> makeMessageFile(const BuildContext& context, const std::string& source) {
    const std::filesystem::path path = context.source / "texts" / source;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path.string());
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> file;
    try {
        file = compileMessageText(text);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
    // A "bytes" or "length" line can make the file shorter than its header, and the next line
    // reads bytes 1 and 2.
    if (file.size() < kHeaderBytes) throw std::runtime_error(path.string() + ": no header");
    const size_t size = file[1] | (file[2] << 8);
    if (size > static_cast<size_t>(kMessageEntryMax))
        throw std::runtime_error(path.string() + ": entries of " + std::to_string(size) +
                                 " bytes do not fit the game's entry buffer of " + std::to_string(kMessageEntryMax));
    // The size test keeps the loop from standing still at size 0. A last entry shorter than the
    // size is not examined.
    for (size_t at = kHeaderBytes; at + size <= file.size() && size > 0; at += size) {
        const auto begin = file.begin() + static_cast<std::ptrdiff_t>(at);
        // Entries of zero bytes only, such as filled gaps, need no end marker.
        const bool empty = std::all_of(begin, begin + static_cast<std::ptrdiff_t>(size), [](uint8_t b) { return b == 0; });
        if (!empty && std::find(begin, begin + static_cast<std::ptrdiff_t>(size), '#') == begin + static_cast<std::ptrdiff_t>(size))
            throw std::runtime_error(path.string() + ": entry " + std::to_string((at - kHeaderBytes) / size) +
                                     " has no end marker \"#\"");
    }
    return file;
}

bool isMessageCommand(const std::string& command) { return command == "mes-to-text" || command == "mes-from-text"; }

// Expects a command that isMessageCommand accepts; whatever is not mes-to-text is handled as
// mes-from-text. Returns 2 for wrong arguments, 1 for a failure and 0 for success.
int runMessageCommand(const std::string& command, const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: datagen %s %s\n", command.c_str(),
                     command == "mes-to-text" ? "FILE.MES OUT.txt" : "IN.txt FILE.MES");
        return 2;
    }
    // Reading and converting finish before writeBytes truncates the output, so a faulty input
    // leaves an existing output file as it was.
    try {
        if (command == "mes-to-text") {
            const std::vector<uint8_t> bytes = readBytes(arguments[0]);
            writeBytes(arguments[1], messageFileToText(bytes));
        } else {
            const std::vector<uint8_t> text = readBytes(arguments[0]);
            const std::vector<uint8_t> file = compileMessageText(std::string(text.begin(), text.end()));
            writeBytes(arguments[1], std::string(file.begin(), file.end()));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datagen: %s\n", error.what());
        return 1;
    }
    return 0;
}
