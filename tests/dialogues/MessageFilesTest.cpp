// The texts of the default data set against the boxes the scenes show them
// in: every line stays between the box's left and right, no page is left
// blank, questions have their eleven lines, and no chain runs into another
// scene's entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scenes/dialogues/DialogueEntries.h"
#include "dialogues/DialogueFixture.h"
#include "scenes/dialogues/DialoguePages.h"
#include "screen/layout/CoreLayout.h"
#include "text/Font.h"

namespace {

// The colour a page is filled with before a line is measured. Every pixel that differs from it
// counts as drawn, so text and shadow must use other colours.
constexpr uint8_t kGround = 7;

class MessageFilesTest : public DialogueFixture {
protected:
    // The solid font is set again after rebuild, so the measured widths are those of full blocks
    // whatever rebuild leaves in the font table.
    MessageFilesTest() { rebuild(FROSTMARK_DATA_DIR, false); game().fontTable.fill(0xFF); }

    static std::string fileName(int fileNo) { return "E" + std::to_string(fileNo) + ".MES"; }

    // The columns a typed line covers, shadow included: every glyph drawn
    // as a full block, the widest any font can make it. {-1, -1} when blank.
    std::pair<int, int> typedExtent(const char* text, int left, int right) {
        // The page is repainted for each line, or pixels of the line measured before would still
        // count.
        paintPage(kScreenPage, kGround);
        typeTextShadowed(game(), text, left, right, 50, 255, kTransparent);
        return drawnColumns(screenNow());
    }
    // The same measure for text that drawText puts at a fixed x, as with the answers, instead of
    // typing it between two edges.
    std::pair<int, int> drawnExtent(const char* text, int x) {
        paintPage(kScreenPage, kGround);
        drawText(game(), kScreenPage, text, x, 50, 255, kTransparent);
        return drawnColumns(screenNow());
    }
    // Looks at rows 50 to 58: the eight rows of a glyph drawn at y 50 and one more for the shadow.
    // Both measuring methods must therefore draw at y 50.
    static std::pair<int, int> drawnColumns(const Page& page) {
        int first = -1, last = -1;
        for (int x = 0; x < kScreenWidth; ++x)
            for (int y = 50; y < 59; ++y)
                if (page[y * kScreenWidth + x] != kGround) {
                    // Columns are visited from left to right, so the first hit stays and the last
                    // one is overwritten until the scan ends.
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }

    std::vector<uint8_t> rawFile(int fileNo) {
        std::ifstream in(std::string(FROSTMARK_DATA_DIR) + "/" + fileName(fileNo), std::ios::binary);
        // A file that can't be opened gives an empty vector, which the callers catch by asking for
        // at least the three header bytes.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The text of every entry of the file, up to its end marker (or the
    // padding of an entry left out).
    std::vector<std::string> entryTexts(int fileNo) {
        const std::vector<uint8_t> raw = rawFile(fileNo);
        std::vector<std::string> texts;
        if (raw.size() < 3) return texts;
        // The entry size is stored low byte first: bytes 44 and 1 give 44 + 256 = 300. Entries of
        // that fixed size follow the header, so entry n starts at 3 + n * size.
        const size_t size = raw[1] | (raw[2] << 8);
        // A size of 0 would never move start on, hence the check. A last block shorter than size
        // is left out.
        for (size_t start = 3; size > 0 && start + size <= raw.size(); start += size) {
            const auto begin = raw.begin() + static_cast<long>(start);
            // Without an end marker or zero byte the whole block is taken. The chain marker '|'
            // stays in the text, and the test of the forms of address relies on that.
            texts.emplace_back(begin, std::find_if(begin, begin + static_cast<long>(size),
                                                   [](uint8_t byte) { return byte == '#' || byte == 0; }));
        }
        return texts;
    }
    // The words of a text in capitals.
    static std::vector<std::string> wordsOf(const std::string& text) {
        // The last element is the word being built. Anything but a letter closes it, unless it is
        // still empty, so "Geh, DU!" gives GEH and DU with no empty word between them.
        std::vector<std::string> words(1);
        for (char c : text) {
            if (std::isalpha(static_cast<unsigned char>(c))) words.back() += static_cast<char>(std::toupper(c));
            else if (!words.back().empty()) words.emplace_back();
        }
        if (words.back().empty()) words.pop_back();
        return words;
    }

    // Checks the lines now on the text page against the box.
    void checkLines(const DialogueEntry& use, int entry, int left, int right) {
        // messageLastLine is an index, not a count, so the loop includes it.
        for (int n = 0; n <= game().messageLastLine; ++n) {
            const char* text = game().messageLines[n].data();
            const auto [first, last] = typedExtent(text, left, right);
            // A blank line has no columns; its -1 would fail the comparison with the left edge.
            if (first < 0) continue;
            EXPECT_GE(first, left) << fileName(use.fileNo) << " entry " << entry << " line " << n << ": " << text;
            EXPECT_LE(last, right) << fileName(use.fileNo) << " entry " << entry << " line " << n << ": " << text;
        }
    }
};

TEST_F(MessageFilesTest, EveryEntryFitsTheBoxOfItsScene) {
    for (const DialogueEntry& use : dialogue::kAllEntries) {
        const std::vector<uint8_t> raw = rawFile(use.fileNo);
        ASSERT_GE(raw.size(), 3u) << fileName(use.fileNo);
        const int count = raw[0];
        const int size = raw[1] | (raw[2] << 8);
        // Needed to split the lines into the pages the player sees, since each page is checked for
        // blankness by itself.
        const int perPage = use.box.linesPerPage();
        int entry = use.entry;
        for (;;) {
            SCOPED_TRACE(fileName(use.fileNo) + " entry " + std::to_string(entry));
            // This must come before the block's position is worked out. It also ends a chain whose
            // last entry still continues, because beyond the count the reader gives the last entry
            // again.
            ASSERT_LT(entry, count) << "beyond the count";
            const auto begin = raw.begin() + 3 + entry * size;
            // The marker has to lie within the entry's own block; one found later would belong to
            // the next entry.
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
            // The box beside the face is recognised by its left edge alone. Its lines may have at
            // most 35 characters, spaces included.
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
            // Only the Pages form follows the chain marker; other forms are done after their one
            // entry.
            if (use.form != EntryForm::Pages || !game().messageContinues) break;
            ++entry;
        }
    }
}

TEST_F(MessageFilesTest, NoChainRunsIntoAnotherScenesEntry) {
    std::set<std::pair<int, int>> heads;
    // The first entries of all scenes, gathered beforehand so that a chain is compared with scenes
    // listed after it too.
    for (const DialogueEntry& use : dialogue::kAllEntries) heads.insert({use.fileNo, use.entry});
    for (const DialogueEntry& use : dialogue::kAllEntries) {
        if (use.form != EntryForm::Pages) continue;
        int entry = use.entry;
        while (readMessageEntry(game(), entry, fileName(use.fileNo).c_str()) && game().messageContinues) {
            // The step comes before the check, so a chain's own first entry isn't counted against
            // it.
            ++entry;
            EXPECT_EQ(heads.count({use.fileNo, entry}), 0u)
                << fileName(use.fileNo) << " entry " << use.entry << " runs into entry " << entry;
        }
    }
}

// Umlauts are spelt AE, OE, UE and SS everywhere; only the persons of the
// conversation ("E1.MES") speak in small letters.
TEST_F(MessageFilesTest, TheTextsKeepTheGamesSpelling) {
    for (int fileNo = 1; fileNo <= 5; ++fileNo) {
        const std::vector<std::string> entries = entryTexts(fileNo);
        ASSERT_FALSE(entries.empty()) << fileName(fileNo);
        for (size_t entry = 0; entry < entries.size(); ++entry)
            for (char c : entries[entry]) {
                // Bytes above 126 fail whether char is signed or not: as negative values they are
                // below the space, as positive ones above '~'.
                EXPECT_TRUE(c >= ' ' && c <= '~') << fileName(fileNo) << " entry " << entry << ": byte " << int(uint8_t(c));
                if (fileNo > 1) {
                    EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << fileName(fileNo) << " entry " << entry;
                }
            }
    }
}

// One name for each thing of the story, whoever speaks.
TEST_F(MessageFilesTest, EachThingHasOneName) {
    const struct {
        const char* word;
        const char* name;     // the name the texts use instead
        // File numbers start at 1, so 0, 0 matches no entry and allows no exception. Words are
        // compared whole: WAFFENSTILLSTAND doesn't count as STILLSTAND, nor MOEGLICHE as MOEGL.
        int allowedFile, allowedEntry;  // where the word itself is the topic
    } kNames[] = {
        {"GOLD", "CHIPS", 0, 0},  {"GELD", "CHIPS", 0, 0},   {"KOHLE", "CHIPS", 0, 0},
        {"PARTEI", "TRUPPE", 0, 0}, {"SCHLOSS", "BURG", 0, 0}, {"STILLSTAND", "WAFFENSTILLSTAND", 0, 0},
        {"MOEGL", "ALLES MOEGLICHE", 0, 0}, {"SCHILD", "SCHUTZFELD", 0, 0}, {"ARRET", "KERKER", 1, dialogue::kAutomatonArret},
    };
    for (int fileNo = 1; fileNo <= 5; ++fileNo) {
        const std::vector<std::string> entries = entryTexts(fileNo);
        for (int entry = 0; entry < int(entries.size()); ++entry)
            for (const std::string& word : wordsOf(entries[size_t(entry)]))
                for (const auto& name : kNames)
                    if (word == name.word && !(fileNo == name.allowedFile && entry == name.allowedEntry))
                        ADD_FAILURE() << fileName(fileNo) << " entry " << entry << " says " << word << ": the texts say "
                                      << name.name;
    }
}

// The party's leader calls Pantra and the prince "Ihr" (they say "du" back):
// in the hiring answers and in every line of the talks with them that the
// party speaks.
TEST_F(MessageFilesTest, ThePartyAddressesPantraAndThePrinceAsIhr) {
    // Whole words in capitals, as wordsOf returns them, so DURCH is not taken for DU.
    const std::set<std::string> du = {"DU", "DICH", "DIR", "DEIN", "DEINE", "DEINER", "DEINEN", "DEINEM", "DEINES"};
    auto check = [&](const std::string& text, const std::string& where) {
        for (const std::string& word : wordsOf(text)) EXPECT_EQ(du.count(word), 0u) << where << ": " << text;
    };
    for (const DialogueEntry& question : {dialogue::kHiringQuestion1, dialogue::kHiringQuestion2, dialogue::kHiringQuestion3}) {
        ASSERT_TRUE(readMessageEntry(game(), question.entry, "E2.MES"));
        for (int answer = 1; answer <= 5; ++answer)
            check(game().messageLines[answer].data(), "E2.MES entry " + std::to_string(question.entry));
    }
    for (const DialogueEntry& talk : {dialogue::kOrder3, dialogue::kOrder4Council, dialogue::kOrder4, dialogue::kPrinceLetter,
                                      dialogue::kPrinceWantsFire, dialogue::kPrinceWantsIce, dialogue::kPrinceAgrees}) {
        const std::vector<std::string> entries = entryTexts(talk.fileNo);
        // The speakers alternate by entry and the other side begins, so the party has the odd
        // turns: for a talk starting at entry 4, entries 5, 7 and so on. An entry inserted into a
        // talk shifts every turn after it.
        for (int entry = talk.entry, turn = 0; entry < int(entries.size()); ++entry, ++turn) {
            if (turn % 2 == 1) check(entries[size_t(entry)], fileName(talk.fileNo) + " entry " + std::to_string(entry));
            // Tested after the check, so the closing entry, which has no marker, is still looked
            // at when it is the party's.
            if (entries[size_t(entry)].find('|') == std::string::npos) break;
        }
    }
}

TEST_F(MessageFilesTest, ThePersonsAnswersDoNotChain) {
    // Runs up to and including kAutomatonSect. Each answer must stand alone, as a marker would
    // lead on into the entry after it.
    for (int entry = 0; entry <= dialogue::kAutomatonSect; ++entry) {
        ASSERT_TRUE(readMessageEntry(game(), entry, "E1.MES"));
        EXPECT_EQ(game().messageContinues, 0) << entry;
        EXPECT_NE(std::string(game().messageLines[0].data()).find_first_not_of(' '), std::string::npos) << entry;
    }
}

}  // namespace
