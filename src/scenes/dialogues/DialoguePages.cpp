/*
 * Reads numbered entries from the message files, breaks them into the lines of game.messageLines
 * and shows them as typed pages or as a question with answers. That text page links the two
 * halves: readEntry fills it through parseEntry, and the showing code types whatever it holds. One
 * loop, presentEntries, serves both the narrations and the talking face and follows chains by
 * game.messageContinues. The picture has to be in kScenePage beforehand; kComposePage is
 * overwritten by questions and by alternating speakers.
 */
#include "scenes/dialogues/DialoguePages.h"

#include <algorithm>
#include <array>
#include <string>

#include "ground/SceneKit.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "music/Music.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/layout/DialogueLayout.h"
#include "text/Font.h"

namespace {

// A count byte, then the entry size in two bytes; entry 0 starts right behind them.
constexpr int kHeaderBytes = 3;
constexpr int kHighestEntry = 255;  // entry numbers are bytes
constexpr int kHeadDelayMs = 100;
constexpr int kChosenAnswerMs = 500;

// count is filled as soon as the header is read, so it can be set while ok is false;
// presentEntries looks at count alone, to end a chain.
struct EntryRead {
    bool ok = false;
    int count = 0;  // the file's count byte
};

// Low byte first: 0x3C, 0x03 give 0x033C, which is 828. The caller makes sure that at + 1 is still
// inside the bytes.
uint16_t readU16(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Turns the entry's bytes into the text page: "*" and "#" end a line, "|"
// asks for the next entry, "~" is skipped, a line ends by itself at 74
// letters; at most 38 lines, and never past the bytes read.
void parseEntry(Game& game, const uint8_t* bytes, size_t size) {
    for (TextLine& line : game.messageLines) {
        std::fill(line.begin(), line.begin() + kMessageLineLength, ' ');
        line.back() = '\0';
    }
    int lineNo = 0;
    int length = 0;
    for (size_t at = 0;; ++at) {
        TextLine& line = game.messageLines[lineNo];
        // Tested before the byte is read, so an entry without bytes gives one empty line and
        // messageLastLine 0.
        if (at >= size) {
            line[length] = '\0';
            break;
        }
        const uint8_t c = bytes[at];
        bool ends = false;
        // Both close the line, but "#" also closes the entry at the test below, and bytes after it
        // are not looked at.
        if (c == '#' || c == '*') {
            ends = true;
        } else if (c == '|') {
            // Takes no room in the line and does not stop the reading, so the mark counts anywhere
            // before the closing "#".
            game.messageContinues = 1;
        } else if (c != '~') {
            line[length++] = static_cast<char>(c);
            // A full line is closed at once, so a "*" directly after its last letter closes the
            // next line too and leaves that one empty.
            ends = length == kMessageLineLength;
        }
        if (!ends) continue;
        line[length] = '\0';
        if (c == '#' || lineNo == kMessageMaxLines - 1) break;
        ++lineNo;
        length = 0;
    }
    game.messageLastLine = static_cast<uint8_t>(lineNo);
}

// The file is read as far as the entry needs and no further; an entry
// larger than the entry buffer is cut to it, one beyond the file's end is
// a failure like a missing file.
EntryRead readEntry(Game& game, int entry, const std::string& fileName) {
    EntryRead result;
    // Cleared before anything can fail, so that an entry that was not read does not chain on with
    // the mark of the one before it.
    game.messageContinues = 0;
    const auto header = game.platform.readFile(FileArea::Data, fileName, kHeaderBytes);
    if (!header || header->bytes.size() < kHeaderBytes) return result;
    result.count = header->bytes[0];
    const size_t entrySize = readU16(header->bytes, 1);
    entry = std::clamp(entry, 0, kHighestEntry);
    // The count byte is used as the number of the last entry: with 11, entries 0 to 11 are
    // accepted and a request for 20 reads entry 11.
    if (result.count < entry) entry = result.count;

    const size_t start = kHeaderBytes + static_cast<size_t>(entry) * entrySize;
    const size_t fileLength = header->length;
    if (start > fileLength || (start == fileLength && entrySize > 0)) return result;
    const size_t wanted = std::min({entrySize, static_cast<size_t>(kMessageEntryMax), fileLength - start});
    // The limit counts from the file's beginning, so it includes all that lies before the entry:
    // with entries of 100 bytes, entry 2 starts at 3 + 200 = 203 and 303 bytes are wanted.
    const auto file = game.platform.readFile(FileArea::Data, fileName, start + wanted);
    if (!file || file->bytes.size() < start) return result;

    std::array<uint8_t, kMessageEntryMax> buffer{};
    const size_t got = std::min(wanted, file->bytes.size() - start);
    std::copy_n(file->bytes.begin() + static_cast<std::ptrdiff_t>(start), got, buffer.begin());
    parseEntry(game, buffer.data(), got);
    result.ok = true;
    return result;
}

std::string messageFileName(int fileNo) { return "E" + std::to_string(fileNo) + ".MES"; }

// The pages of one entry and of every entry it chains, typed over page 4.
// A chain ends at the last entry number and where the file's count would
// bring the same entry back again.
// False when the right button alone ended a wait and rightButtonSkips.
bool presentEntries(Game& game, int entry, const layout::TextBox& box, int fileNo, bool readable, bool alternate,
                    bool talking, bool headOff, bool rightButtonSkips = false) {
    const auto skipped = [&] {
        waitForClick(game);
        return rightButtonSkips && game.input.mouseButtonState == kRightButtonAlone;
    };
    using layout::speakers::kFirstSpeaker;
    using layout::speakers::kOtherSpeaker;
    hideMouse(game);
    int speaker = 0;
    // Keeps the untouched picture, because the change of speaker below draws into kScenePage
    // itself.
    if (alternate) copyPage(game, kScenePage, kComposePage);
    for (;;) {
        int count = kHighestEntry;
        if (readable) {
            count = readEntry(game, entry, messageFileName(fileNo)).count;
        } else {
            game.messageContinues = 0;
        }
        showPage(game, kScenePage);
        int y = box.yStart;
        const int lastLine = std::min<int>(game.messageLastLine, kMessageLineCount - 1);
        for (int j = 0; j <= lastLine; ++j) {
            if (talking) animateTalkingHead(game, headOff, kOverlayPage, kScreenPage, kHeadDelayMs);
            typeTextShadowed(game, game.messageLines[j].data(), box.left, box.right, y, layout::narration::kTextColour,
                             kTransparent);
            y += layout::TextBox::kLinePitch;
            // A full page waits and starts again on the bare picture, but only if a line is still
            // to come. With room for three lines, seven lines make pages of 3, 3 and 1; six make
            // two pages and no blank third.
            if (y >= box.yEnd && j < lastLine) {
                if (skipped()) return false;
                y = box.yStart;
                copyPage(game, kScenePage, kScreenPage);
            }
        }
        if (skipped()) return false;

        if (!game.messageContinues) return true;
        ++entry;
        // readEntry would cut a number above count back to count and show the last entry again, so
        // the chain stops here.
        if (entry > kHighestEntry || entry > count) return true;
        if (!alternate) continue;
        // Entries 1, 3, 5 of a chain show the picture as it was; for 2, 4, 6 the other speaker's
        // area is copied over the first one's. After a chain that ends on an even entry,
        // kScenePage still holds the changed picture.
        if (++speaker > 1) {
            speaker = 0;
            copyPage(game, kComposePage, kScenePage);
        } else {
            copyBlock(game, kScenePage, kOtherSpeaker.rect.left, kOtherSpeaker.rect.top, kOtherSpeaker.rect.width(),
                      kOtherSpeaker.rect.height(), kScenePage, kFirstSpeaker.rect.left, kFirstSpeaker.rect.top);
        }
    }
}

}  // namespace

bool readMessageEntry(Game& game, int entry, const char* fileName) {
    return readEntry(game, entry, fileName ? fileName : "").ok;
}

void showDialogueEntries(Game& game, int entry, int left, int right, int yStart, int yEnd, int fileNo,
                         bool alternate) {
    const layout::TextBox box{static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(yStart),
                              static_cast<int16_t>(yEnd)};
    showDialogueEntries(game, entry, box, fileNo, alternate);
}

// Only files 3 to 5 are read here; for another number the text page is typed once as it stands.
void showDialogueEntries(Game& game, int entry, const layout::TextBox& box, int fileNo, bool alternate) {
    presentEntries(game, entry, box, fileNo, fileNo >= 3 && fileNo <= 5, alternate, false, true);
}

void showTalkingDialogue(Game& game, int entry, int left, int right, int yStart, int yEnd, int fileNo,
                         bool headOff) {
    const layout::TextBox box{static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(yStart),
                              static_cast<int16_t>(yEnd)};
    showTalkingDialogue(game, entry, box, fileNo, headOff);
}

bool showTalkingDialogue(Game& game, int entry, const layout::TextBox& box, int fileNo, bool headOff,
                         bool rightButtonSkips) {
    return presentEntries(game, entry, box, fileNo, fileNo == 3 || fileNo == 4, false, true, headOff,
                          rightButtonSkips);
}

// Plays the whole frame order once onto the face's place, pausing after each frame; with headOff
// there is no pause either.
void animateTalkingHead(Game& game, bool headOff, int sourcePage, int targetPage, int delayMs) {
    using layout::talkingHead::kFace;
    if (headOff) return;
    for (const layout::Area* frame : layout::talkingHead::kFrameOrder) {
        copyBlock(game, sourcePage, frame->rect.left, frame->rect.top, frame->rect.width(), frame->rect.height(),
                  targetPage, kFace.rect.left, kFace.rect.top);
        pauseMs(game, delayMs);
    }
}

int askDialogueChoice(Game& game, int entry) {
    using namespace layout::question;
    const auto upperPicture = [&game] {
        clearPage(game, 0, kComposePage);
        copyBlock(game, kScenePage, 0, 0, kScreenWidth, kUpperRows, kComposePage, 0, 0);
        hideMouse(game);
        showPage(game, kComposePage);
    };
    const auto typeLine = [&game](int line, const layout::TextBox& box, int colour, int background) {
        typeTextShadowed(game, game.messageLines[line].data(), box.left, box.right, box.yStart, colour, background);
    };

    readMessageEntry(game, entry, "E2.MES");
    upperPicture();
    typeLine(0, kQuestionLine, layout::narration::kTextColour, kTransparent);

    // The question was typed straight onto the screen, so the screen is copied back first; the
    // lower picture and the answers then join it on one page and appear together.
    copyPage(game, kScreenPage, kComposePage);
    copyBlock(game, kScenePage, 0, kLowerTop, kScreenWidth, kLowerRows, kComposePage, 0, kLowerTop);
    for (int n = 1; n <= 5; ++n)
        drawText(game, kComposePage, game.messageLines[n].data(), kAnswerTextX, kAnswerTextY + kAnswerPitch * (n - 1),
                 layout::narration::kTextColour, kTransparent);
    showPage(game, kComposePage);

    const int answer = waitForAnswerBar(game);

    upperPicture();
    typeLine(answer, kChosenLine, layout::narration::kTextColour, kTransparent);
    pauseMs(game, kChosenAnswerMs);
    // Typing the same answer in colour 0 on background 0 blanks it before the reaction appears.
    typeLine(answer, kChosenLine, 0, 0);
    typeLine(answer + 5, kQuestionLine, layout::narration::kTextColour, kTransparent);
    waitForClick(game);
    return answer;
}

void showNarration(Game& game, const DialogueEntry& narration) {
    showDialogueEntries(game, narration.entry, narration.box, narration.fileNo, narration.alternate);
}
