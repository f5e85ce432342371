/*
 * Parses drawn glyph sheets into the packed row bytes of the game font. A sheet is a series of
 * blocks: a line starting with ':' names the characters, and eight rows follow, each with one cell
 * of '#' and '.' per character. readGlyphSheets does the parsing and stops at the first mistake,
 * gameGlyphs keeps the result per source directory, and makeGameFont hands out the table's bytes
 * unchanged as the font file.
 */
#include "datagen/FontMaker.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 8;

[[noreturn]] void fail(const std::filesystem::path& file, int line, const std::string& what) {
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

// "A" is the byte of that character, "0x9A" a byte value.
uint8_t characterCode(const std::string& token, const std::filesystem::path& file, int line) {
    if (token.size() == 1) return static_cast<uint8_t>(token[0]);
    // Exactly two hex digits are expected after the prefix, so "0x9A" gives 154.
    if (token.size() == 4 && token.compare(0, 2, "0x") == 0)
        return static_cast<uint8_t>(std::stoi(token.substr(2), nullptr, 16));
    fail(file, line, "bad character name '" + token + "'");
}

}  // namespace

// Characters that no block names keep eight zero rows and so come out blank.
GlyphTable readGlyphSheets(const std::filesystem::path& fontText) {
    std::ifstream stream(fontText);
    if (!stream) throw std::runtime_error("cannot read " + fontText.string());
    GlyphTable table{};
    // Kept for the whole file, so a repeat is caught within a block as well as between blocks.
    std::vector<uint8_t> defined(256, 0);
    std::vector<uint8_t> block;  // characters of the current block
    // Starting at 8 means no block is open: the first ':' line is accepted, and a glyph row before
    // it is refused.
    int row = kGlyphRows;        // rows read of the current block
    std::string text;
    for (int line = 1; std::getline(stream, text); ++line) {
        if (text.empty() || text.compare(0, 2, "//") == 0) continue;
        if (text[0] == ':') {
            if (row != kGlyphRows) fail(fontText, line, "block before it has fewer than 8 rows");
            std::istringstream names(text.substr(1));
            block.clear();
            for (std::string token; names >> token;) {
                const uint8_t code = characterCode(token, fontText, line);
                if (defined[code]) fail(fontText, line, "character '" + token + "' defined twice");
                defined[code] = 1;
                block.push_back(code);
            }
            row = 0;
            continue;
        }
        if (row >= kGlyphRows) fail(fontText, line, "glyph row outside a block");
        std::istringstream cells(text);
        size_t glyph = 0;
        for (std::string cell; cells >> cell; ++glyph) {
            if (glyph >= block.size() || cell.size() != kGlyphColumns)
                fail(fontText, line, "expected one 5-pixel row per character of the block");
            uint8_t bits = 0;
            for (int column = 0; column < kGlyphColumns; ++column) {
                // The leftmost pixel goes to bit 0, so "#...#" becomes 1 + 16 = 17.
                if (cell[column] == '#') bits |= static_cast<uint8_t>(1 << column);
                else if (cell[column] != '.') fail(fontText, line, "pixels are '#' or '.'");
            }
            // Row 2 of 'A' (65) lands at 65 * 8 + 2 = 522.
            table[block[glyph] * kGlyphRows + row] = bits;
        }
        if (glyph != block.size()) fail(fontText, line, "row has too few glyphs");
        ++row;
    }
    if (row != kGlyphRows) throw std::runtime_error(fontText.string() + ": last block is short");
    return table;
}

// References stay valid when further directories are added, because std::map doesn't move its
// elements. If reading throws, nothing is stored and the next call tries again.
const GlyphTable& gameGlyphs(const std::filesystem::path& source) {
    static std::map<std::filesystem::path, GlyphTable> bySource;
    auto found = bySource.find(source);
    if (found == bySource.end()) found = bySource.emplace(source, readGlyphSheets(source / "font.txt")).first;
    return found->second;
}

std::vector<uint8_t> makeGameFont(const BuildContext& context) {
    const GlyphTable& glyphs = gameGlyphs(context.source);
    return std::vector<uint8_t>(glyphs.begin(), glyphs.end());
}
