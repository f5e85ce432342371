/*
 * Plays whole conversations from scripted clicks and checks what the player saw and what the game
 * remembers afterwards. A test strings click helpers into a script, talk() runs the scene on it,
 * and the results are read back from the screens kept at each click, the recorded scene trace, the
 * message lines and the flags in the game state. The test data uses numbered answers and
 * one-colour pictures, so that a wrong entry or a wrong picture shows up as a wrong text or
 * colour. Knowledge and quest flags outlive a talk within a test, while the marks on asked topics
 * do not. A script must carry its talk to the end, with a click on kLeave from the topic list and
 * one more click when a gift is handed over.
 */
#include "dialogues/Conversation.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "dialogues/DialogueFixture.h"
#include "screen/layout/DialogueLayout.h"
#include "support/SceneDriver.h"
#include "support/TraceSteps.h"

namespace {

using namespace layout::conversation;

constexpr int kCastor = 1;
constexpr int kAutomaton = 2;
// Castor's row 5 leads to answer entry 4, the only nine-line one in the fixture's data. It is
// offered only once Known::kSect is set, so tests that start with this row set the flag
// themselves.
constexpr int kSectRow = 5;
// The pictures, each plain in a colour of its own.
constexpr uint8_t kCastorColour = 30;
constexpr uint8_t kAutomatonColour = 31;
constexpr uint8_t kGiftColour = 32;

std::string topic(int row) { return clickOnRowOf(kTopics, kTopicPitch, row); }
// Beside the topics and the buttons: it only turns a page or goes on.
std::string anyClick() { return clickOnNoAreaOf("EISD1.MCP"); }

// What a topic row shows: 14 offered, 13 asked in this conversation, 0 empty.
using Rows = std::array<int, 13>;
// Rows not listed stay 0, so comparing against the result also proves that no other topic is
// offered. Row numbers must lie in 0..12.
Rows rowsFrom(std::initializer_list<std::pair<int, int>> shown) {
    Rows rows{};
    for (const auto& [row, colour] : shown) rows[row] = colour;
    return rows;
}

// Each test gets a new fixture and so fresh data files, which it may overwrite or remove before
// its first talk.
class ConversationTest : public DialogueFixture {
protected:
    ConversationTest() {
        std::vector<std::string> answers;
        // An entry's text carries its own index, so "ANTWORT 10" on the screen proves that entry
        // 10 was read. In this format * parts the lines and # ends the entry.
        for (int entry = 0; entry < 12; ++entry) answers.push_back("ANTWORT " + std::to_string(entry) + "#");
        answers[4] = "1*2*3*4*5*6*7*8*9#";  // Castor on the sect: nine lines
        writeDataFile("E1.MES", messageFile(answers));
        // The picture colours 30 to 32 differ from the text colours 0, 13, 14 and 255, so a text
        // colour found on a screen can only come from drawn words.
        writePlainPicture("EISD1.MCP", kCastorColour);
        writePlainPicture("EISD2.MCP", kAutomatonColour);
        for (const char* gift : {"EISD1A.MCP", "EISD1B.MCP", "EISD2A.MCP"}) writePlainPicture(gift, kGiftColour);
    }
    // Reads the list back from the pixels: each row's band is searched between x 150 and 268 for
    // colour 14, then for 13. A row with neither stays 0, and so does an answer's text, which is
    // typed in 255.
    Rows rowsOn(const Page& page) {
        Rows rows{};
        for (int n = 0; n < 13; ++n) {
            const int y = kFirstTopic.y + kTopicPitch * n;
            if (bandHas(page, y, 14, 150, 268)) rows[n] = 14;
            else if (bandHas(page, y, 13, 150, 268)) rows[n] = 13;
        }
        return rows;
    }
    // One screen per click, taken as the click falls, so shots()[n] is what click n landed on.
    // Clicks that hit nothing count too, and a second talk adds to the same list.
    const std::vector<Page>& shots() { return platform().screensAtClicks; }
    void talk(int person, const std::string& lines) {
        playScene(platform(), lines, [&] { talkToPerson(game(), person); });
    }
};

TEST_F(ConversationTest, CastorsTopicsOpenOneAnother) {
    // Counted from 0, the clicks are: 0 the empty row 2, 1 row 0, 2 past its answer, 3 row 2, 4
    // past its answer, 5 row 3, 6 past its answer, 7 leave, 8 past the gift. The topic list is
    // therefore on shots 0, 1, 3, 5 and 7.
    talk(kCastor, topic(2) + topic(0) + anyClick() +  // row 2 is still empty
                      topic(2) + anyClick() + topic(3) + anyClick() + clickOn(kLeave) + anyClick());
    // Nine screens mean that the whole script was used; a click on the empty row 2 that opened an
    // answer would shift the later screens.
    ASSERT_EQ(shots().size(), 9u);
    EXPECT_EQ(rowsOn(shots()[0]), rowsFrom({{0, 14}, {1, 14}, {7, 14}}));
    // The answer to row 0 opens row 2, and row 0 turns from 14 to 13.
    EXPECT_EQ(rowsOn(shots()[3]), rowsFrom({{0, 13}, {1, 14}, {2, 14}, {7, 14}}));
    // One answer can open several rows: row 2 brings rows 3 and 6, and below row 3 brings rows 4
    // and 5.
    EXPECT_EQ(rowsOn(shots()[5]), rowsFrom({{0, 13}, {1, 14}, {2, 13}, {3, 14}, {6, 14}, {7, 14}}));
    EXPECT_EQ(rowsOn(shots()[7]),
              rowsFrom({{0, 13}, {1, 14}, {2, 13}, {3, 13}, {4, 14}, {5, 14}, {6, 14}, {7, 14}}));
    // Relies on the flags from kCastorHimself to kSect being consecutive numbers; the three
    // answers heard set all of them.
    for (int flag = Known::kCastorHimself; flag <= Known::kSect; ++flag) EXPECT_EQ(game().state.known(flag), 1);
    EXPECT_EQ(game().state.known(Known::kAutomatonItself), 0);
    EXPECT_EQ(game().state.quest(Quest::kGoodsSack), 1);
    EXPECT_EQ(game().state.quest(Quest::kTeleporterSet), 0);
}

TEST_F(ConversationTest, AnAnswerIsTypedBelowTheTopics) {
    // Shot 0 is the topic list and shot 1 the finished answer, since the second click falls while
    // the answer waits.
    talk(kCastor, topic(0) + anyClick() + clickOn(kLeave) + anyClick());
    EXPECT_EQ(line(0), "ANTWORT 0");
    EXPECT_FALSE(bandHas(shots()[1], kFirstTopic.y, 14, 150, 268));  // the topics are gone meanwhile
    EXPECT_TRUE(bandHas(shots()[1], kAnswerBox.yStart, 255));
    // The name in black on the picture, over the list and over the answer.
    for (int shot : {0, 1})
        EXPECT_EQ(coloursIn(shots()[shot].data(), kName.rect), (std::set<uint8_t>{0, kCastorColour})) << shot;
}

TEST_F(ConversationTest, TheTimeMachineIsUnknownToEveryone) {
    for (int person : {kCastor, kAutomaton}) {
        // With the gift flags already set, leaving ends the talk at once, so the script has no
        // click after kLeave.
        game().state.questFlags.fill(1);  // no gifts left
        talk(person, topic(1) + anyClick() + clickOn(kLeave));
        // The index of the last line, counted from 0: three lines give 2.
        EXPECT_EQ(game().messageLastLine, 2);
        EXPECT_EQ(line(0), "Zeitmaschine ?!??");
        EXPECT_EQ(line(1), "Tut mir sehr leid ...");
        EXPECT_EQ(line(2), "aber darueber weiss ich nichts !");
    }
}

TEST_F(ConversationTest, LongAnswersWaitOnTheNextPageButton) {
    game().state.known(Known::kSect) = 1;
    // The click on kAnswer must not turn the page. If it did, the kNextPage click would end the
    // answer and shot 3 would show the topic list instead of the second page.
    talk(kCastor, topic(kSectRow) + clickOn(kAnswer) + clickOn(kNextPage) + anyClick() + clickOn(kLeave) + anyClick());
    const Page& firstPage = shots()[1];
    // A page holds eight lines, 10 pixels apart, so the ninth line stands alone at the top of the
    // second page.
    for (int n = 0; n < 8; ++n) EXPECT_TRUE(bandHas(firstPage, kAnswerBox.yStart + 10 * n, 255)) << n;
    const Page& secondPage = shots()[3];
    EXPECT_TRUE(bandHas(secondPage, kAnswerBox.yStart, 255));
    EXPECT_FALSE(bandHas(secondPage, kAnswerBox.yStart + 10, 255));
}

TEST_F(ConversationTest, AnAnswerOfEightLinesFillsOnePageAndWaitsForAnyClick) {
    // Replaces the fixture's file with a single entry of exactly one full page, the boundary at
    // which no next page may be announced.
    writeDataFile("E1.MES", messageFile({"1*2*3*4*5*6*7*8#"}));
    platform().startTrace();
    talk(kCastor, topic(0) + anyClick() + clickOn(kLeave) + anyClick());
    const TraceEvent listWait = waitOn({kLeave, kTopics});
    SceneTrace expected = {listWait};
    // Line n stands at y 110 + 10 * n, so the eighth, with n = 7, is at 180.
    for (int n = 0; n < 8; ++n) expected.push_back(shadowedBetween(std::to_string(n + 1), 2, 248, 110 + 10 * n, 255));
    // The three waits are the full answer's, which takes a click anywhere, then the topic list
    // again, then the gift. A wait on the next-page button would carry its area and not match.
    expected.insert(expected.end(), {trace::wait(), listWait, trace::wait()});
    EXPECT_TRUE(traceIs(only(platform().sceneTrace(),
                             [](const TraceEvent& ev) {
                                 return ev.kind == TraceKind::Wait ||
                                        (ev.kind == TraceKind::Text && ev.d == kTextTypedShadowed);
                             }),
                        expected));
}

TEST_F(ConversationTest, LeavingBetweenPagesReturnsToTheTopics) {
    game().state.known(Known::kSect) = 1;
    // The first kLeave falls on page one of the answer and only drops the rest of it; the second
    // falls on the list and leaves the conversation, which brings the gift and its closing click.
    talk(kCastor, topic(kSectRow) + clickOn(kLeave) + clickOn(kLeave) + anyClick());
    EXPECT_EQ(rowsOn(shots()[2])[kSectRow], 13);  // the list again, not the gift
    EXPECT_EQ(game().state.quest(Quest::kGoodsSack), 1);
}

TEST_F(ConversationTest, TheSecondTalkHandsNothingOverAndForgetsWhatWasAsked) {
    talk(kCastor, topic(0) + anyClick() + clickOn(kLeave) + anyClick());
    // Without this the second talk's screens would follow the four of the first, and shots()[0]
    // would still show the first talk.
    platform().screensAtClicks.clear();
    talk(kCastor, topic(2) + anyClick() + clickOn(kLeave));  // no gift picture to click away
    // Row 2 is offered from the start because its knowledge is kept in the game state, while row
    // 0, asked in the first talk, is back to 14.
    EXPECT_EQ(rowsOn(shots()[0]), rowsFrom({{0, 14}, {1, 14}, {2, 14}, {7, 14}}));
    EXPECT_EQ(rowsOn(shots()[2])[2], 13);
    EXPECT_EQ(game().state.quest(Quest::kGoodsSack), 1);
}

TEST_F(ConversationTest, TheAutomatonsTopicsAndItsTeleporterSet) {
    talk(kAutomaton, topic(0) + anyClick() + topic(2) + anyClick() + topic(3) + anyClick() + clickOn(kLeave) +
                         anyClick());
    EXPECT_EQ(rowsOn(shots()[0]), rowsFrom({{0, 14}, {1, 14}, {7, 14}}));
    EXPECT_EQ(rowsOn(shots()[2]), rowsFrom({{0, 13}, {1, 14}, {2, 14}, {7, 14}}));
    // The automaton's row 2 opens rows 3 and 5, where Castor's opens 3 and 6: the two persons have
    // tables of their own.
    EXPECT_EQ(rowsOn(shots()[4]), rowsFrom({{0, 13}, {1, 14}, {2, 13}, {3, 14}, {5, 14}, {7, 14}}));
    // The gift's words do not go through the message lines, so the last answer, row 3's entry 10,
    // is still there after leaving.
    EXPECT_EQ(line(0), "ANTWORT 10");
    EXPECT_EQ(game().state.known(Known::kAutomatonItself), 1);
    EXPECT_EQ(game().state.known(Known::kArret), 1);
    EXPECT_EQ(game().state.known(Known::kCastorHimself), 0);
    EXPECT_EQ(game().state.quest(Quest::kTeleporterSet), 1);
    EXPECT_EQ(game().state.quest(Quest::kGoodsSack), 0);
}

TEST_F(ConversationTest, TheAnswersComeFromTheirEntries) {
    // Every offered row of both persons, with all knowledge already told.
    for (int flag = 0; flag <= 5; ++flag) game().state.known(flag) = 1;
    // No gift is left to hand over, so every talk below can end on kLeave itself.
    game().state.questFlags.fill(1);
    // The entries do not simply follow the rows: Castor's row 6 reads entry 6 but row 7 reads
    // entry 5, and the automaton's entries begin at 7. Row 1 has no entry, and Castor's row 5
    // needs a second page and so a longer script.
    const struct {
        int person, row;
        const char* answer;
    } rows[] = {{kCastor, 0, "ANTWORT 0"},    {kCastor, 2, "ANTWORT 1"},    {kCastor, 3, "ANTWORT 2"},
                {kCastor, 4, "ANTWORT 3"},    {kCastor, 6, "ANTWORT 6"},    {kCastor, 7, "ANTWORT 5"},
                {kAutomaton, 0, "ANTWORT 7"}, {kAutomaton, 2, "ANTWORT 8"}, {kAutomaton, 3, "ANTWORT 10"},
                {kAutomaton, 5, "ANTWORT 11"}, {kAutomaton, 7, "ANTWORT 9"}};
    for (const auto& r : rows) {
        talk(r.person, topic(r.row) + anyClick() + clickOn(kLeave));
        EXPECT_EQ(line(0), r.answer) << r.person << " row " << r.row;
    }
    // The automaton's rows 4 and 6 stay empty: clicks there go by.
    talk(kAutomaton, topic(4) + topic(6) + topic(8) + clickOn(kLeave));
}

TEST_F(ConversationTest, WithoutTheAnswersFileTheComposedLinesShow) {
    std::filesystem::remove(dataDir() / "E1.MES");
    setTextLine(game().messageLines[2], "VORHER");
    talk(kCastor, topic(0) + anyClick() + clickOn(kLeave) + anyClick());
    EXPECT_EQ(line(0), "Erzaehle von dir ... ?!??");
    EXPECT_EQ(line(1), "Test");
    EXPECT_EQ(line(2), "VORHER");
    EXPECT_EQ(game().messageLastLine, 2);
}

TEST_F(ConversationTest, SomeoneElseOffersNothingAndGivesNothing) {
    // Person 3 has no topics, so the three clicks go by, and there is no gift picture that would
    // need a click after kLeave.
    talk(3, topic(0) + topic(1) + topic(7) + clickOn(kLeave));
    EXPECT_EQ(game().state.quest(Quest::kGoodsSack), 0);
    EXPECT_EQ(game().state.quest(Quest::kTeleporterSet), 0);
    for (int flag = 0; flag <= 5; ++flag) EXPECT_EQ(game().state.known(flag), 0);
}

// What the player sees of a conversation, without the pages shown between,
// the cursor and the empty rows.
SceneTrace seenOf(const SceneTrace& events) {
    // Kinds not named here are kept, so an additional picture, palette, wipe, pause or wait in the
    // scene fails an exact comparison.
    return only(events, [](const TraceEvent& ev) {
        switch (ev.kind) {
        case TraceKind::Text: return !ev.text.empty();
        case TraceKind::Show:
        case TraceKind::CursorShown:
        case TraceKind::CursorHidden: return false;
        default: return true;
        }
    });
}
// The topic list: the picture, the name in black, each offered row with its
// shadow in colour 14, or 13 once asked; then the wait.
SceneTrace topicList(const char* picture, const char* name, std::initializer_list<std::pair<int, int>> rows,
                     const TraceEvent& wait) {
    SceneTrace steps = {trace::picture(picture, kScenePage, true), trace::paletteApplied(),
                        trace::drawn(name, kComposePage, 160, 4, 0)};
    // Each pair is a topic number and its row, and a negative number marks a topic already asked:
    // {-1, 0} draws kTopicNames[1] in 13 at y 20, over its shadow at y 21. The pairs must stand in
    // drawing order, as the trace is compared in sequence.
    for (const auto& [topicNumber, row] : rows) {
        const int colour = topicNumber < 0 ? 13 : 14;
        const char* text = kTopicNames[std::abs(topicNumber)];
        steps.push_back(trace::drawn(text, kComposePage, 151, 21 + 10 * row, 0));
        steps.push_back(trace::drawn(text, kComposePage, 150, 20 + 10 * row, colour));
    }
    steps.push_back(wait);
    return steps;
}

// The first talk with Castor: his rows, one answer typed between 2 and 248
// from 110, the row asked in 13 and the one it opened; leaving, the sack
// handed over on its two pictures after a wipe in and half a second.
TEST_F(ConversationTest, TheFirstTalkWithCastorStepByStep) {
    platform().startTrace();
    talk(kCastor, topic(0) + anyClick() + clickOn(kLeave) + anyClick());
    // The list waits on its own areas, whereas a one-page answer and the gift wait without any;
    // that is how the expected steps tell them apart.
    const TraceEvent listWait = waitOn({kLeave, kTopics});
    // The Show events are filtered out here, so the check that the second gift picture appears
    // before its words goes back to the full trace.
    const SceneTrace seen = seenOf(platform().sceneTrace());
    const SceneTrace expected = joined({
        {trace::paletteSaved(), trace::wipe(0, 5)},
        topicList("EISD1.MCP", "Castor", {{1, 0}, {2, 1}, {7, 7}}, listWait),
        {trace::drawn("Castor", kComposePage, 160, 4, 0), shadowedBetween("ANTWORT 0", 2, 248, 110, 255),
         trace::wait()},
        topicList("EISD1.MCP", "Castor", {{-1, 0}, {2, 1}, {3, 2}, {7, 7}}, listWait),
        {trace::wipe(0, 5), trace::picture("EISD1A.MCP", kScenePage, true), trace::paletteApplied(),
         trace::wipeIn(5), trace::pause(500), trace::picture("EISD1B.MCP", kScenePage, false),
         typedCentred("NIMM MEINEN WARENSACK - ICH BRAUCH IHN NICHT !", 190, 255), trace::wait()},
        leaving(),
    });
    EXPECT_TRUE(traceIs(seen, expected));
    // The sack's second picture is shown before the words.
    EXPECT_TRUE(traceHas(without(platform().sceneTrace(), {TraceKind::CursorShown, TraceKind::CursorHidden}),
                         {trace::picture("EISD1B.MCP", kScenePage, false), trace::show(kScenePage),
                          typedCentred("NIMM MEINEN WARENSACK - ICH BRAUCH IHN NICHT !", 190, 255)}));
}

// With everything known every row of the tables is offered, in its place.
TEST_F(ConversationTest, WithEverythingKnownEachPersonOffersAllTopics) {
    // Sets the knowledge directly, without asking anything, so every row must come up in 14.
    for (int flag = 0; flag <= 5; ++flag) game().state.known(flag) = 1;
    game().state.questFlags.fill(1);  // no gifts left
    const TraceEvent listWait = waitOn({kLeave, kTopics});
    platform().startTrace();
    talk(kCastor, clickOn(kLeave));
    EXPECT_TRUE(traceIs(seenOf(platform().sceneTrace()),
                        joined({{trace::paletteSaved(), trace::wipe(0, 5)},
                                topicList("EISD1.MCP", "Castor",
                                          {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {8, 6}, {7, 7}}, listWait),
                                leaving()})));
    // Starts the trace anew: the comparison below expects the automaton's steps alone, without
    // Castor's before them.
    platform().startTrace();
    talk(kAutomaton, clickOn(kLeave));
    EXPECT_TRUE(traceIs(seenOf(platform().sceneTrace()),
                        joined({{trace::paletteSaved(), trace::wipe(0, 5)},
                                topicList("EISD2.MCP", "Eisautomat", {{1, 0}, {2, 1}, {9, 2}, {10, 3}, {6, 5}, {7, 7}},
                                          listWait),
                                leaving()})));
}

TEST_F(ConversationTest, TheAutomatonsGiftStepByStep) {
    platform().startTrace();
    // Leaves without a single question: the gift depends only on its quest flag, not on what was
    // asked.
    talk(kAutomaton, clickOn(kLeave) + anyClick());
    // The gift's picture wiped in whole, above its words.
    EXPECT_EQ(coloursIn(shots()[1].data(), {0, 0, 319, 189}), std::set<uint8_t>{kGiftColour});
    // Unlike Castor's sack, this gift has one picture, so the words follow straight after the half
    // second's pause.
    EXPECT_TRUE(traceIs(seenOf(platform().sceneTrace()),
                        joined({{trace::paletteSaved(), trace::wipe(0, 5)},
                                topicList("EISD2.MCP", "Eisautomat", {{1, 0}, {2, 1}, {7, 7}},
                                          waitOn({kLeave, kTopics})),
                                {trace::wipe(0, 5), trace::picture("EISD2A.MCP", kScenePage, true),
                                 trace::paletteApplied(), trace::wipeIn(5), trace::pause(500),
                                 typedCentred("NIMM MEIN TELEPORTER-SET - ICH BRAUCH ES NICHT MEHR!", 190, 255),
                                 trace::wait()},
                                leaving()})));
}

}  // namespace
