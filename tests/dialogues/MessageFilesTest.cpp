// The texts of the default data set against the boxes the scenes show them
// in: every line stays between the box's left and right, no page is left
// blank, questions have their eleven lines, and no chain runs into another
// scene's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialogues/DialogueEntries.h"
#include "dialogues/DialogueFixture.h"
#include "dialogues/DialoguePages.h"
#include "screen/layout/CoreLayout.h"
#include "text/Font.h"

namespace {

// Pixels in this colour count as untouched, so text or shadow drawn in it would go unmeasured by
// drawnColumns.
constexpr uint8_t kGround = 7;

class MessageFilesTest : public DialogueFixture {
protected:
    // Reads the real data directory instead of files written by a test. The font is filled after
    // rebuild so that it applies to the game the tests then use; with all bits set, the measured
    // width does not hang on glyph shapes.
    MessageFilesTest() { rebuild(FROSTMARK_DATA_DIR, false); game().fontTable.fill(0xFF); }

    static std::string fileName(int fileNo) { return "E" + std::to_string(fileNo) + ".MES"; }

    // The columns a typed line covers, shadow included: every glyph drawn
    // as a full block, the widest any font can make it. {-1, -1} when blank.
    std::pair<int, int> typedExtent(const char* text, int left, int right) {
        paintPage(kScreenPage, kGround);
        typeTextShadowed(game(), text, left, right, 50, 255, kTransparent);
        return drawnColumns(screenNow());
    }
    // Counterpart of typedExtent for text placed at a fixed x with no box bounds, as the answers
    // to a question are.
    std::pair<int, int> drawnExtent(const char* text, int x) {
        paintPage(kScreenPage, kGround);
        drawText(game(), kScreenPage, text, x, 50, 255, kTransparent);
        return drawnColumns(screenNow());
    }
    // Scans the nine rows from y 50, where both helpers above put their text, across the whole
    // screen so that overflow beyond a box is seen too. Columns run in the outer loop, so the
    // first hit is the leftmost and the latest hit the rightmost: pixels in columns 12 and 40 give
    // {12, 40}.
    static std::pair<int, int> drawnColumns(const Page& page) {
        int first = -1, last = -1;
        for (int x = 0; x < kScreenWidth; ++x)
            for (int y = 50; y < 59; ++y)
                if (page[y * kScreenWidth + x] != kGround) {
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }

    // Takes the bytes straight from disk, past the message reader, so header and end markers can
    // be judged on their own. A file that can't be opened gives an empty vector, which the
    // caller's size check catches.
    std::vector<uint8_t> rawFile(int fileNo) {
        std::ifstream in(std::string(FROSTMARK_DATA_DIR) + "/" + fileName(fileNo), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Checks the lines now on the text page against the box.
    void checkLines(const DialogueEntry& use, int entry, int left, int right) {
        // messageLastLine is an index, not a count, hence the inclusive bound.
        for (int n = 0; n <= game().messageLastLine; ++n) {
            const char* text = game().messageLines[n].data();
            const auto [first, last] = typedExtent(text, left, right);
            // A blank line has no columns; its -1 would otherwise fail the left-hand check.
            if (first < 0) continue;
            EXPECT_GE(first, left) << fileName(use.fileNo) << " entry " << entry << " line " << n << ": " << text;
            EXPECT_LE(last, right) << fileName(use.fileNo) << " entry " << entry << " line " << n << ": " << text;
        }
    }
};

// Follows each listed entry through its whole chain, checking the raw bytes first and then what
// the reader makes of them.
TEST_F(MessageFilesTest, EveryEntryFitsTheBoxOfItsScene) {
    for (const DialogueEntry& use : dialogue::kAllEntries) {
        const std::vector<uint8_t> raw = rawFile(use.fileNo);
        ASSERT_GE(raw.size(), 3u) << fileName(use.fileNo);
        const int count = raw[0];
        // The size is stored low byte first: 0x2C 0x01 gives 300. Entries are slots of that size
        // after the three header bytes, so entry 2 would start at 3 + 2 * 300 = 603.
        const int size = raw[1] | (raw[2] << 8);
        const int perPage = use.box.linesPerPage();
        int entry = use.entry;
        for (;;) {
            SCOPED_TRACE(fileName(use.fileNo) + " entry " + std::to_string(entry));
            // Must come before the read: for a number beyond the count the reader delivers the
            // entry numbered by the count instead of failing, and the wrong text would be
            // measured.
            ASSERT_LT(entry, count) << "beyond the count";
            const auto begin = raw.begin() + 3 + entry * size;
            // Looked up in the raw slot because the reader accepts an entry without a marker and
            // simply stops at its last byte.
            ASSERT_NE(std::find(begin, begin + size, '#'), begin + size) << "no end marker";
            ASSERT_TRUE(readMessageEntry(game(), entry, fileName(use.fileNo).c_str()));
            const int lines = game().messageLastLine + 1;
            checkLines(use, entry, use.box.left, use.box.right);
            for (int page = 0; page * perPage < lines; ++page) {
                bool blank = true;
                for (int n = page * perPage; n < std::min(lines, (page + 1) * perPage); ++n)
                    blank = blank && std::string(game().messageLines[n].data()).find_first_not_of(' ') ==
                                         std::string::npos;
                EXPECT_FALSE(blank) << "page " << page << " is blank";
            }
            if (use.box.left == layout::narration::kBesideFace.left) {
                for (int n = 0; n < lines; ++n)
                    EXPECT_LT(std::string(game().messageLines[n].data()).size(), 36u) << "under the face: line " << n;
            }

            if (use.form == EntryForm::Question) {
                EXPECT_EQ(lines, 11) << "a question, five answers, five reactions";
                for (int n = 1; n <= 5; ++n) {
                    const auto [first, last] = drawnExtent(game().messageLines[n].data(), layout::question::kAnswerTextX);
                    EXPECT_LT(last, kScreenWidth) << "answer " << n;
                    EXPECT_GE(first, 0);
                }
                EXPECT_EQ(game().messageContinues, 0);
            }
            // Only the Pages form goes on to the following entry; the other forms are done after
            // one.
            if (use.form != EntryForm::Pages || !game().messageContinues) break;
            ++entry;
        }
    }
}

TEST_F(MessageFilesTest, NoChainRunsIntoAnotherScenesEntry) {
    // Keyed by file and entry together, since the same entry number may occur in several files.
    std::set<std::pair<int, int>> heads;
    for (const DialogueEntry& use : dialogue::kAllEntries) heads.insert({use.fileNo, use.entry});
    for (const DialogueEntry& use : dialogue::kAllEntries) {
        if (use.form != EntryForm::Pages) continue;
        int entry = use.entry;
        // A chain's own head is in the set as well, so the lookup happens only after stepping to
        // the next entry. A failed read ends the walk like a finished chain does.
        while (readMessageEntry(game(), entry, fileName(use.fileNo).c_str()) && game().messageContinues) {
            ++entry;
            EXPECT_EQ(heads.count({use.fileNo, entry}), 0u)
                << fileName(use.fileNo) << " entry " << use.entry << " runs into entry " << entry;
        }
    }
}

TEST_F(MessageFilesTest, ThePersonsAnswersDoNotChain) {
    for (int entry = 0; entry <= dialogue::kAutomatonSect; ++entry) {
        ASSERT_TRUE(readMessageEntry(game(), entry, "E1.MES"));
        EXPECT_EQ(game().messageContinues, 0) << entry;
        // A first line of spaces alone counts as no answer.
        EXPECT_NE(std::string(game().messageLines[0].data()).find_first_not_of(' '), std::string::npos) << entry;
    }
}

}  // namespace
