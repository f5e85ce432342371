#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogues/DialogueFixture.h"
#include "dialogues/DialoguePages.h"

namespace {

class MessageReaderTest : public DialogueFixture {
protected:
    // Reads the one entry of a file made of exactly these bytes.
    bool readOnly(const std::string& entry) {
        // The file is written anew on each call, under the same name, so a table of cases can run
        // through it one after another.
        writeDataFile("T.MES", messageFile({entry}));
        return readMessageEntry(game(), 0, "T.MES");
    }
    std::vector<std::string> textLines() {
        std::vector<std::string> lines;
        for (int n = 0; n <= game().messageLastLine; ++n) lines.push_back(line(n));
        return lines;
    }
    // Sets values that a successful read in these tests does not leave behind: a last line of 7,
    // and a continue flag of 1 that has to be cleared wherever 0 is expected.
    void markPage() {
        for (int n = 0; n < kMessageLineCount; ++n) setTextLine(game().messageLines[n], "OLD " + std::to_string(n));
        game().messageLastLine = 7;
        game().messageContinues = 1;
    }
    // Leaves out the continue flag on purpose: a broken file keeps the lines but clears the flag,
    // which the caller checks itself.
    void expectPageUntouched() {
        EXPECT_EQ(line(0), "OLD 0");
        EXPECT_EQ(line(38), "OLD 38");
        EXPECT_EQ(game().messageLastLine, 7);
    }
};

TEST_F(MessageReaderTest, LineRules) {
    const std::string x74(74, 'X');
    std::string forty;
    for (int n = 0; n < 40; ++n) forty += "L" + std::to_string(n) + "*";
    std::vector<std::string> first38;
    for (int n = 0; n < 38; ++n) first38.push_back("L" + std::to_string(n));
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
        bool continues;
    } cases[] = {
        {"ABC#", {"ABC"}, false},
        {"A*B|#", {"A", "B"}, true},
        {"A*#", {"A", ""}, false},                     // a line end before the end marker leaves an empty line
        {std::string(75, 'X'), {x74, "X"}, false},     // 74 letters end a line by themselves
        {x74 + "*#", {x74, "", ""}, false},            // ... so a "*" right after them ends an empty one
        {x74 + "#", {x74, ""}, false},
        {"A~B*~~C#", {"AB", "C"}, false},              // "~" is not shown and ends nothing
        {"A|B#", {"AB"}, true},                        // nor does "|"
        {"AB", {"AB"}, false},                         // no end marker: the entry's last byte ends it
        {x74.substr(1), {x74.substr(1)}, false},       // ... one letter short of a full line
        {"AB*", {"AB", ""}, false},
        {"A#B*C#", {"A"}, false},                      // what follows the end marker is padding
        {forty, first38, false},                       // 38 lines at most
        {"", {""}, false},
    };
    for (const auto& c : cases) {
        markPage();
        ASSERT_TRUE(readOnly(c.bytes)) << c.bytes;
        EXPECT_EQ(textLines(), c.lines) << c.bytes;
        EXPECT_EQ(game().messageContinues, c.continues ? 1 : 0) << c.bytes;
    }
}

TEST_F(MessageReaderTest, TheRestOfThePageIsBlank) {
    markPage();
    ASSERT_TRUE(readOnly("HALLO#"));
    EXPECT_EQ(line(1), std::string(74, ' '));
    EXPECT_EQ(line(38), std::string(74, ' '));
}

TEST_F(MessageReaderTest, EntriesAreFoundByTheirSizeAndAnEntryBeyondTheCountReadsTheCount) {
    // The header claims two entries of 8 bytes while the file holds four. Numbers 3 and 200 both
    // fall back to entry 2, the count itself, at 3 + 2 * 8 = 19; DREI is never reached.
    writeDataFile("T.MES", messageFile(2, 8, {"NULL#", "EINS#", "ZWEI#", "DREI#"}));
    ASSERT_TRUE(readMessageEntry(game(), 1, "T.MES"));
    EXPECT_EQ(line(0), "EINS");
    ASSERT_TRUE(readMessageEntry(game(), 2, "T.MES"));
    EXPECT_EQ(line(0), "ZWEI");
    ASSERT_TRUE(readMessageEntry(game(), 3, "T.MES"));
    EXPECT_EQ(line(0), "ZWEI");
    ASSERT_TRUE(readMessageEntry(game(), 200, "T.MES"));
    EXPECT_EQ(line(0), "ZWEI");
}

TEST_F(MessageReaderTest, BrokenFilesLeaveThePageAsItWas) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        int entry;
    } cases[] = {
        {"empty file", {}, 0},
        {"two bytes of header", {1, 8}, 0},
        {"header only", {1, 8, 0}, 0},
        {"count beyond the file", messageFile(9, 8, {"A#", "B#"}), 5},
        {"entry far beyond the file", messageFile(255, 60000, {"A#"}), 255},
        {"entry right at the file's end", messageFile(2, 1, {"A"}), 1},
    };
    for (const auto& c : cases) {
        writeDataFile("T.MES", c.bytes);
        markPage();
        EXPECT_FALSE(readMessageEntry(game(), c.entry, "T.MES")) << c.what;
        expectPageUntouched();
        EXPECT_EQ(game().messageContinues, 0) << c.what;
    }
    markPage();
    EXPECT_FALSE(readMessageEntry(game(), 0, "MISSING.MES"));
    expectPageUntouched();
}

TEST_F(MessageReaderTest, AnEntryLargerThanTheBufferIsCutAndTheNextIsStillFound) {
    // Entries of 1000 bytes: the first has no end marker in its first 828.
    const std::string longEntry(1000, 'A');
    writeDataFile("T.MES", messageFile(2, 1000, {longEntry, "ZWEITER#"}));
    ASSERT_TRUE(readMessageEntry(game(), 0, "T.MES"));
    EXPECT_EQ(game().messageLastLine, kMessageEntryMax / kMessageLineLength);  // 11 full lines and a part
    EXPECT_EQ(line(11), std::string(kMessageEntryMax - 11 * kMessageLineLength, 'A'));
    // The second entry starts at 3 + 1000, by the size in the header and not by the 828 bytes kept
    // of the first.
    ASSERT_TRUE(readMessageEntry(game(), 1, "T.MES"));
    EXPECT_EQ(line(0), "ZWEITER");
}

TEST_F(MessageReaderTest, AnEntryCutByTheFilesEndReadsWhatIsThere) {
    std::vector<uint8_t> bytes = messageFile(2, 40, {"ERSTER#", "ZWEITER OHNE ENDE"});
    // Entry 1 starts at byte 43 of the 50 left, so seven bytes remain. A partial entry is read as
    // far as it goes; only one without a single byte in the file fails.
    bytes.resize(3 + 40 + 7);  // "ZWEITER"
    writeDataFile("T.MES", bytes);
    ASSERT_TRUE(readMessageEntry(game(), 1, "T.MES"));
    EXPECT_EQ(textLines(), std::vector<std::string>{"ZWEITER"});
}

TEST_F(MessageReaderTest, EntriesOfSizeZeroAreEmpty) {
    // Also where the file ends with its header: every entry of size zero is there.
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{3, 0, 0, 'A', '#'}, std::vector<uint8_t>{3, 0, 0}}) {
        writeDataFile("T.MES", bytes);
        markPage();
        ASSERT_TRUE(readMessageEntry(game(), 2, "T.MES")) << bytes.size();
        EXPECT_EQ(textLines(), std::vector<std::string>{""}) << bytes.size();
    }
}

}  // namespace
