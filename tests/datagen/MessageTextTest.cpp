/*
 * Checks the conversion between the game's binary message files and an editable text form, in both
 * directions. A binary file begins with a count byte and a two-byte entry size, low byte first,
 * followed by entries filled up with zeros. The tests turn bytes into text and back and demand
 * identical bytes, then compile handwritten text, provoke errors and finally run the same
 * conversions through the command-line tool. makeMessageFile, which builds for the data set, is
 * held to stricter rules than compileMessageText.
 */
#include "datagen/texts/MessageText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

using namespace std::string_literals;

// A file that cannot be opened gives an empty vector; the size check in the shipped-files test
// turns that into a failure.
std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

const std::vector<std::string> kShipped = {"E1.MES", "E2.MES", "E3.MES", "E4.MES", "E5.MES"};

TEST(MessageText, ShippedFilesComeBackByteForByte) {
    for (const std::string& name : kShipped) {
        const std::vector<uint8_t> shipped = fileBytes(std::filesystem::path(FROSTMARK_DATA_DIR) / name);
        ASSERT_GT(shipped.size(), 3u) << name;
        const std::string text = messageFileToText(shipped);
        EXPECT_EQ(compileMessageText(text), shipped) << name;
        // The text has to be stable too: converting it to bytes and back must not alter its
        // layout.
        EXPECT_EQ(messageFileToText(compileMessageText(text)), text) << name;
    }
}

TEST(MessageText, AnyFileComesBackByteForByte) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    // The s suffix keeps the zero bytes; as a plain C string the header would end at its first
    // zero.
    const std::string header = "\x02\x06\x00"s;
    // Some literals are split after a hex escape because letters such as A, B and C would
    // otherwise be read as further hex digits. Several files hold fewer entries than they count:
    // the 0xFF one announces 255 entries of 256 bytes and contains one.
    const std::vector<std::string> files = {
        ""s,
        "\x05"s,
        "\x01\x20"s,
        "\x03\x00\x00"s,                             // header only
        "\x03\x00\x00" "ABC\0\0D\0\0"s,             // entries of size 0
        header + "A*B|#\0"s + "TEIL",                // the last entry cut short
        header + "\0\0\0\0\0\0"s + "X#\0\0\0\0"s,     // an empty entry
        header + ";NOTE*" + "== 3 =" + "  *  " + "\r\n*\\x*#",  // what reads as syntax
        "\xFF\x00\x01"s + everyByte,                 // 256-byte entries, all bytes
        "\x01\x04\x00"s + "AB*C#\0\0\0"s + std::string(5, '\0'),
    };
    for (const std::string& file : files) {
        const std::vector<uint8_t> bytes = bytesOf(file);
        const std::string text = messageFileToText(bytes);
        EXPECT_EQ(compileMessageText(text), bytes) << text;
    }
}

TEST(MessageText, TheTextShowsOneLineOfTheGameALine) {
    // The words take 12 of the 16 bytes. The four zeros do not appear in the text because the size
    // line is enough to restore them. A new line starts after the asterisk but not after the bar.
    const std::string text = messageFileToText(bytesOf("\x01\x10\x00"s + "HALLO*WELT|#\0\0\0\0"s));
    EXPECT_EQ(text, "count 1\nsize 16\n\n== 0 ==\nHALLO*\nWELT|#\n");
}

TEST(MessageText, WrittenSourcesCompile) {
    const std::string source = "; a comment\n"
                               "count 4\n"
                               "\n"
                               "== 0 == the first\n"
                               "ERSTE*\n"
                               "ZEILE#\n"
                               "\n"
                               "== 2 ==\n"
                               "; between the lines too\n"
                               "DRITTE \\x5C#\n";
    // Without a size line the longest entry sets it: "ERSTE*ZEILE#" has 12 bytes. Entry 1 is not
    // in the source and becomes 12 zeros, entry 2 has 9 bytes and gets 3 more. Entry 3 is counted
    // in the header but adds no bytes.
    const std::vector<uint8_t> expected = bytesOf("\x04\x0C\x00"s + "ERSTE*ZEILE#" +
                                                  std::string(12, '\0') + "DRITTE \\#" + std::string(3, '\0'));
    EXPECT_EQ(compileMessageText(source), expected);
}

TEST(MessageText, MistakesNameTheirLine) {
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"size 4\n== 0 ==\nZU LANG#\n", "entry 0 has 8 bytes"},
        {"== 1 ==\nA#\n== 0 ==\nB#\n", "line 3: entries must follow each other in order"},
        {"hallo\n", "line 1: unknown line"},
        {"== 0 ==\nA\\q#\n", "line 2: bad escape"},
        {"count 300\n", "line 1: count 300 is outside 0..255"},
        {"== x ==\n", "line 1: entry \" x \" is not a number"},
    };
    for (const auto& c : cases) {
        try {
            compileMessageText(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& error) {
            // Only a part of the message is compared, so its wording around that part may change.
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(MessageText, TheDataSetRefusesEntriesTheGameCannotHold) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "texts");
    const BuildContext context{dir.path(), {}};
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before makeMessageFile reads it. Each call replaces the previous text.
    const auto write = [&](const std::string& text) { std::ofstream(dir.path() / "texts" / "t.txt") << text; };

    write("== 0 ==\n" + std::string(900, 'A') + "#\n");
    EXPECT_THROW(makeMessageFile(context, "t.txt"), std::runtime_error);
    write("== 0 ==\nOHNE ENDE\n");
    EXPECT_THROW(makeMessageFile(context, "t.txt"), std::runtime_error);
    write("== 0 ==\nGUT#\n== 2 ==\nAUCH#\n");  // entry 1 left empty
    // The longest entry, "AUCH#", has 5 bytes, so three entries after the 3-byte header make 18.
    EXPECT_EQ(makeMessageFile(context, "t.txt").size(), 3u + 3 * 5);
}

TEST(MessageText, TheCommandsWriteAndReadTheText) {
    TempDir dir;
    const std::filesystem::path shipped = std::filesystem::path(FROSTMARK_DATA_DIR) / "E3.MES";
    const std::string datagen = FROSTMARK_DATAGEN;
    const std::string toText = "'" + datagen + "' mes-to-text '" + shipped.string() + "' '" +
                               (dir.path() / "e3.txt").string() + "'";
    const std::string fromText = "'" + datagen + "' mes-from-text '" + (dir.path() / "e3.txt").string() + "' '" +
                                 (dir.path() / "E3.MES").string() + "'";
    // The second command reads the file this one writes, so the test stops here if it fails.
    ASSERT_EQ(std::system(toText.c_str()), 0);
    ASSERT_EQ(std::system(fromText.c_str()), 0);
    EXPECT_EQ(fileBytes(dir.path() / "E3.MES"), fileBytes(shipped));
}

}  // namespace
