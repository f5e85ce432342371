#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dialogues/DialogueFixture.h"
#include "dialogues/DialoguePages.h"
#include "screen/layout/DialogueLayout.h"
#include "support/SceneDriver.h"
#include "support/TraceSteps.h"
#include "text/Font.h"

namespace {

constexpr uint8_t kPicture = 7;

// Gives count + 1 lines: linesOf(1) is "ZEILE0*ENDE#", two lines. A caller passes one less than it
// wants.
std::string linesOf(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += "ZEILE" + std::to_string(n) + "*";
    return text + "ENDE#";  // one more line
}
std::string anyClick() { return clickAnywhere(); }
std::string clicks(int count) {
    std::string lines;
    for (int n = 0; n < count; ++n) lines += anyClick();
    return lines;
}

class DialoguePagesTest : public DialogueFixture {
protected:
    DialoguePagesTest() { paintPage(kScenePage, kPicture); }
    const std::vector<Page>& shots() { return platform().screensAtClicks; }
};

TEST_F(DialoguePagesTest, PagesEndBeforeYEnd) {
    // Six lines from y 100 fit above 160; the seventh starts a new page at 100.
    const struct {
        int lines;
        int clicks;
    } cases[] = {{6, 1}, {7, 2}, {12, 2}, {13, 3}};
    for (const auto& c : cases) {
        writeDataFile("E3.MES", messageFile({linesOf(c.lines - 1)}));
        // Shots pile up from scene to scene, and the checks below count from the first one of this
        // case.
        platform().screensAtClicks.clear();
        playScene(platform(), clicks(c.clicks), [&] { showDialogueEntries(game(), 0, 20, 310, 100, 160, 3, false); });
        ASSERT_EQ(shots().size(), static_cast<size_t>(c.clicks)) << c.lines;
        EXPECT_TRUE(bandHas(shots()[0], 100, kWhite)) << c.lines;
        EXPECT_TRUE(bandHas(shots()[0], 150, kWhite)) << c.lines;
        EXPECT_FALSE(bandHas(shots()[0], 160, kWhite)) << c.lines;
        // With six lines to a page, 7 lines leave (7 - 1) % 6 + 1 = 1 on the last, so y 100 has
        // text and y 110 none. 12 lines leave 6, with text at y 150 and none at 160.
        const int onLastPage = (c.lines - 1) % 6 + 1;
        const Page& last = shots().back();
        EXPECT_TRUE(bandHas(last, 100 + 10 * (onLastPage - 1), kWhite)) << c.lines;
        EXPECT_FALSE(bandHas(last, 100 + 10 * onLastPage, kWhite)) << c.lines;  // the page was cleaned
    }
}

TEST_F(DialoguePagesTest, ChainsShowEveryEntryAndStopAtTheFirstWithoutAMarker) {
    // The bar before the # is the marker. Entries 0, 1 and 2 take one click each; ZWEI has no bar,
    // so DREI is not loaded.
    writeDataFile("E4.MES", messageFile({"NULL|#", "EINS|#", "ZWEI#", "DREI#"}));
    playScene(platform(), clicks(3), [&] { showDialogueEntries(game(), 0, 20, 310, 100, 160, 4, false); });
    EXPECT_EQ(line(0), "ZWEI");
}

TEST_F(DialoguePagesTest, AChainThatRunsPastTheCountEnds) {
    // Every entry continues; beyond the count the reader would give the last
    // one again and again.
    writeDataFile("E5.MES", messageFile(1, 8, {"A|#", "B|#", "C|#"}));
    playScene(platform(), clicks(2), [&] { showDialogueEntries(game(), 0, 20, 310, 100, 160, 5, false); });
    EXPECT_EQ(line(0), "B");
}

TEST_F(DialoguePagesTest, OtherFileNumbersShowThePageAsItIsOnce) {
    writeDataFile("E2.MES", messageFile({"FRAGE|#", "NOCH|#"}));
    setTextLine(game().messageLines[0], "ALT");
    game().messageLastLine = 0;
    // The flag is set as if an entry with a marker had just been read. Even so the page shows
    // once, and neither entry of the file replaces ALT.
    game().messageContinues = 1;
    playScene(platform(), clicks(1), [&] { showDialogueEntries(game(), 0, 20, 310, 100, 160, 2, false); });
    EXPECT_EQ(line(0), "ALT");
    EXPECT_TRUE(bandHas(shots()[0], 100, kWhite));
}

TEST_F(DialoguePagesTest, AMissingFileShowsWhatThePageHeld) {
    // E3.MES is not written in this test, so the line set here has to survive the failed read and
    // be typed as the page.
    setTextLine(game().messageLines[0], "VORHER");
    game().messageLastLine = 0;
    playScene(platform(), clicks(1), [&] { showDialogueEntries(game(), 3, 20, 310, 100, 160, 3, false); });
    EXPECT_EQ(line(0), "VORHER");
}

TEST_F(DialoguePagesTest, TwoSpeakersTakeTurns) {
    using layout::speakers::kFirstSpeaker;
    using layout::speakers::kOtherSpeaker;
    // The first speaker in colour 10, the other's block right of x 100 in 20;
    // the block starts at x 80, so the swapped picture shows 10 left of x 20.
    uint8_t* picture = game().page(kScenePage);
    for (int y = kFirstSpeaker.rect.top; y <= kFirstSpeaker.rect.bottom; ++y)
        for (int x = 0; x <= kOtherSpeaker.rect.right; ++x) picture[y * kScreenWidth + x] = x < 100 ? 10 : 20;
    // D has no marker, so the chain is four entries long and E stays out.
    writeDataFile("E3.MES", messageFile({"A|#", "B|#", "C|#", "D#", "E#"}));
    playScene(platform(), clicks(4), [&] { showDialogueEntries(game(), 0, 60, 310, 138, 190, 3, true); });
    ASSERT_EQ(shots().size(), 4u);
    // Entries 0 and 2 show the picture as it is, 1 and 3 swapped. Swapped, screen x 50 takes
    // picture x 80 + 50 = 130, colour 20, while x 10 takes 90, which is colour 10 either way. Row
    // 195 is clear of the single text line at y 138.
    const uint8_t expected[] = {10, 20, 10, 20};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(at(shots()[k], 50, 195), expected[k]) << "entry " << k;
        EXPECT_EQ(at(shots()[k], 10, 195), 10) << "entry " << k;
        EXPECT_EQ(at(shots()[k], 150, 195), 20) << "entry " << k;
    }
}

TEST_F(DialoguePagesTest, TheTalkingFaceMovesBeforeEachLine) {
    using namespace layout::talkingHead;
    // Each frame of the sheet in page 3 in a colour of its own.
    uint8_t* sheet = game().page(kOverlayPage);
    const layout::Area* frames[] = {&kMouthOpen, &kMouthWide, &kMouthHalf, &kEyesClosed, &kMouthShut};
    for (int k = 0; k < 5; ++k)
        for (int y = frames[k]->rect.top; y <= frames[k]->rect.bottom; ++y)
            for (int x = frames[k]->rect.left; x <= frames[k]->rect.right; ++x)
                sheet[y * kScreenWidth + x] = static_cast<uint8_t>(40 + k);
    // Six empty entries put the text at index 6, the one asked for. Its two lines give two passes
    // of the face.
    writeDataFile("E4.MES", messageFile({"", "", "", "", "", "", "EINS*ZWEI#"}));
    platform().watching = true;
    // This pixel lies inside the face, so its colour tells which frame was copied there last.
    platform().watched = {kFace.rect.left + 30, kFace.rect.top + 30};
    playScene(platform(), clicks(1), [&] { showTalkingDialogue(game(), 6, 80, 310, 60, 100, 4, false); });
    // Colours 40 to 44 stand for the frames in the order of the array above. A pass ends with 42
    // and the next begins with 40, so dropping repeats does not merge anything where they meet.
    const std::vector<uint8_t> onePass = {40, 41, 42, 43, 44, 41, 40, 42};
    std::vector<uint8_t> expected;
    for (int pass = 0; pass < 2; ++pass) expected.insert(expected.end(), onePass.begin(), onePass.end());
    EXPECT_EQ(platform().pixelAtDelays, expected);

    platform().pixelAtDelays.clear();
    // With the last argument true no face is drawn, and the pixel keeps the scene's colour at the
    // delays.
    playScene(platform(), clicks(1), [&] { showTalkingDialogue(game(), 6, 80, 310, 60, 100, 4, true); });
    EXPECT_EQ(platform().pixelAtDelays, std::vector<uint8_t>{kPicture});
}

// Where the right button skips (the intro's speaker), it ends the whole
// text at the first wait; elsewhere it turns a page like any click.
TEST_F(DialoguePagesTest, TheRightButtonSkipsTheTalkingFaceWhereAsked) {
    // Two pages of entry 6, chained to a page of entry 7.
    writeDataFile("E4.MES", messageFile({"", "", "", "", "", "", "A*B*C*D*E*|#", "F#"}));
    const layout::TextBox box{80, 310, 60, 100};
    bool played = true;
    playScene(platform(), rightClick(), [&] { played = showTalkingDialogue(game(), 6, box, 4, true, true); });
    EXPECT_FALSE(played);
    playScene(platform(), rightClick() + clicks(2), [&] { played = showTalkingDialogue(game(), 6, box, 4, true, false); });
    EXPECT_TRUE(played);
}

TEST_F(DialoguePagesTest, AnswerBarsByRow) {
    writeDataFile("E2.MES", messageFile({"FRAGE*A1*A2*A3*A4*A5*R1*R2*R3*R4*R5#"}));
    using layout::question::kAnswers;
    // The first and last rows of each bar; the row under the last bar counts for it.
    const struct {
        layout::Point at;
        int answer;
    } rows[] = {{pointOnEdge(kAnswers[0], AreaSide::Top), 1},    {pointOnEdge(kAnswers[0], AreaSide::Bottom), 1},
                {pointOnEdge(kAnswers[1], AreaSide::Top), 2},    {pointOnEdge(kAnswers[1], AreaSide::Bottom), 2},
                {pointOnEdge(kAnswers[2], AreaSide::Top), 3},    {pointOnEdge(kAnswers[3], AreaSide::Top), 4},
                {pointOnEdge(kAnswers[3], AreaSide::Bottom), 4}, {pointOnEdge(kAnswers[4], AreaSide::Top), 5},
                {pointBeside(kAnswers[4], AreaSide::Bottom), 5}};
    for (const auto& row : rows) {
        platform().screensAtClicks.clear();
        // Answers count from 1, so this 0 cannot pass for a choice.
        int answer = 0;
        // A click above the bars goes by, with either button.
        playScene(platform(), clickBeside(kAnswers[0], AreaSide::Top) + rightClick() + clickAt(row.at) + anyClick(),
                  [&] { answer = askDialogueChoice(game(), 0); });
        EXPECT_EQ(answer, row.answer) << row.at.y;
        // The two clicks that go by are kept as shots too. Shot 2 therefore still shows the
        // answers, as the bar is being pressed, and shot 3 the reaction.
        ASSERT_EQ(shots().size(), 4u);
        const Page& answers = shots()[2];
        EXPECT_TRUE(bandHas(answers, 103, kWhite));  // the question
        for (int n = 0; n < 5; ++n)
            EXPECT_TRUE(bandHas(answers, layout::question::kAnswerTextY + 13 * n, kWhite, 5, 20)) << n;
        const Page& reaction = shots()[3];
        EXPECT_TRUE(bandHas(reaction, 103, kWhite));
        EXPECT_FALSE(bandHas(reaction, 160, kWhite));  // the chosen answer was typed away
        EXPECT_FALSE(bandHas(reaction, 137, kWhite));  // the lower picture is gone
    }
    // The whole entry stays in the message lines whichever bar was clicked; index 6 + 4 is the
    // reaction to answer 5.
    EXPECT_EQ(line(6 + 4), "R5");
}

// The lines typed shadowed between left and right, 10 apart from yStart,
// a wait where the page is full and after the last; a chain read on from
// the next entry; the talking face's eight frames of 100 ms before each line.
TEST_F(DialoguePagesTest, TheTraceShowsTheLinesPagesAndFaces) {
    writeDataFile("E3.MES", messageFile({linesOf(6), "NACH|#", "LETZT#"}));
    const auto typedAt = [](const std::string& text, int y) { return shadowedBetween(text, 20, 300, y, 255); };
    const auto lineEvents = [&] {
        return only(platform().sceneTrace(), {TraceKind::Text, TraceKind::Wait, TraceKind::Pause, TraceKind::Show});
    };
    platform().startTrace();
    playScene(platform(), clicks(2), [&] { showDialogueEntries(game(), 0, 20, 300, 100, 160, 3, false); });
    SceneTrace expected = {trace::show(kScenePage)};
    for (int n = 0; n < 6; ++n) expected.push_back(typedAt("ZEILE" + std::to_string(n), 100 + 10 * n));
    expected.push_back(trace::wait());
    expected.push_back(typedAt("ENDE", 100));
    expected.push_back(trace::wait());
    EXPECT_TRUE(traceIs(lineEvents(), expected));

    platform().startTrace();
    playScene(platform(), clicks(2), [&] { showDialogueEntries(game(), 1, 20, 300, 100, 160, 3, false); });
    EXPECT_TRUE(traceIs(lineEvents(), {trace::show(kScenePage), typedAt("NACH", 100), trace::wait(),
                                       trace::show(kScenePage), typedAt("LETZT", 100), trace::wait()}));

    SceneTrace face;
    for (int frame = 0; frame < 8; ++frame) face.push_back(trace::pause(100));
    platform().startTrace();
    playScene(platform(), clicks(2), [&] { showTalkingDialogue(game(), 1, 20, 300, 100, 160, 3, false); });
    EXPECT_TRUE(traceIs(lineEvents(), joined({{trace::show(kScenePage)}, face, {typedAt("NACH", 100), trace::wait(),
                                              trace::show(kScenePage)}, face, {typedAt("LETZT", 100), trace::wait()}})));
    platform().startTrace();
    playScene(platform(), clicks(1), [&] { showTalkingDialogue(game(), 2, 20, 300, 100, 160, 3, true); });
    EXPECT_TRUE(traceIs(lineEvents(), {trace::show(kScenePage), typedAt("LETZT", 100), trace::wait()}));
}

// The question and its answers over the picture's upper and lower parts as
// they are, row for row and column for column; the reaction over the upper
// part alone, on black, where the chosen answer is typed away.
TEST_F(DialoguePagesTest, TheQuestionAndTheReactionKeepThePictureInPlace) {
    writeDataFile("E2.MES", messageFile({"FRAGE*A1*A2*A3*A4*A5*R1*R2*R3*R4*R5#"}));
    loadFont(game(), "C_Z88.FNT");  // letters with unlit pixels, where a background would show
    paintPage(kScreenPage, 9);      // what was on the screen before
    uint8_t* picture = game().page(kScenePage);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            picture[y * kScreenWidth + x] = static_cast<uint8_t>(1 + (x + 3 * y) % 7);
    const auto showsPicture = [&](const Page& shown, const layout::Rect& where) {
        bool same = true;
        for (int y = where.top; y <= where.bottom; ++y)
            for (int x = where.left; x <= where.right; ++x) same &= at(shown, x, y) == picture[y * kScreenWidth + x];
        return same;
    };
    playScene(platform(), clickOn(layout::question::kAnswers[2]) + anyClick(), [&] { askDialogueChoice(game(), 0); });
    ASSERT_EQ(shots().size(), 2u);
    const Page& question = shots()[0];
    EXPECT_TRUE(showsPicture(question, {0, 0, 319, 99}));
    EXPECT_TRUE(showsPicture(question, {40, 131, 319, 198}));  // right of the answers
    const Page& reaction = shots()[1];
    EXPECT_TRUE(showsPicture(reaction, {0, 0, 319, 99}));
    EXPECT_EQ(coloursIn(reaction.data(), {0, 130, 319, 199}), std::set<uint8_t>{0});
}

// The question typed over the upper part, the answers drawn at once over the
// lower part, the wait on the bars; the chosen answer typed, half a second,
// typed away in black, and the reaction where the question was.
TEST_F(DialoguePagesTest, TheQuestionStepByStep) {
    using layout::question::kAnswers;
    writeDataFile("E2.MES", messageFile({"FRAGE*A1*A2*A3*A4*A5*R1*R2*R3*R4*R5#"}));
    platform().startTrace();
    playScene(platform(), clickOn(kAnswers[1]) + anyClick(), [&] { askDialogueChoice(game(), 0); });
    const auto typedAt = [](const std::string& text, int y, int colour) {
        return shadowedBetween(text, 10, 310, y, colour);
    };
    SceneTrace expected = {trace::show(kComposePage), typedAt("FRAGE", 103, 255)};
    for (int n = 1; n <= 5; ++n)
        expected.push_back(trace::drawn("A" + std::to_string(n), kComposePage, 5, 137 + 13 * (n - 1), 255));
    const TraceEvent barsWait = waitOn({kAnswers[0], kAnswers[1], kAnswers[2], kAnswers[3], kAnswers[4]});
    expected.insert(expected.end(), {trace::show(kComposePage), barsWait, trace::show(kComposePage),
                                     typedAt("A2", 160, 255), trace::pause(500), typedAt("A2", 160, 0),
                                     typedAt("R2", 103, 255), trace::wait()});
    const SceneTrace seen =
        only(platform().sceneTrace(), {TraceKind::Text, TraceKind::Show, TraceKind::Pause, TraceKind::Wait});
    EXPECT_TRUE(traceIs(seen, expected));
}

// Entry numbers are bytes: a chain may run on to the last one, 255.
TEST_F(DialoguePagesTest, AChainRunsOnToEntry255) {
    std::vector<std::string> entries(256, "X#");
    entries[254] = "VORLETZT|#";
    entries[255] = "LETZT|#";
    writeDataFile("E3.MES", messageFile(255, 12, entries));
    playScene(platform(), clicks(2), [&] { showDialogueEntries(game(), 254, 20, 310, 100, 160, 3, false); });
    EXPECT_EQ(line(0), "LETZT");
}

}  // namespace
