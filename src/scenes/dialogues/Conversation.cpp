/*
 * Holds a conversation with one of two persons as a cycle of topic list, question and answer,
 * followed by a gift on leaving. The topic tables drive it: each row names the known flag that
 * opens it, the answer entry, and the flags that asking sets. Since the list is rebuilt from those
 * flags after every answer, one answer can open further topics at once. The flags live in the game
 * state and outlast the talk, while the marks for topics already asked belong to the local
 * Conversation and end with it.
 */
#include "scenes/dialogues/Conversation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "ground/SceneKit.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "scenes/dialogues/DialoguePages.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/DialogueLayout.h"
#include "text/Font.h"

namespace {

using namespace layout::conversation;

constexpr int kSlotCount = 14;
constexpr std::optional<Known> kNoFlag;
constexpr int kGiftPauseMs = 500;

// talkToPerson compares its textNumber with these values. Another number gets no picture of its
// own, no topics and no gift.
enum class Person { Castor = 1, Automaton = 2 };

// The state of one list row during a talk; its index in slots is the row on the screen.
struct TopicSlot {
    uint8_t topic = 0;  // index into kTopicNames; 0 = empty row
    uint8_t asked = 0;
    uint8_t answerKind = 0;  // 0: the person knows nothing about it; 1: an answer of "E1.MES"
    uint8_t answerEntry = 0;
};

// One row of a person's topic list: offered while the known flag is set
// (or always), answered from "E1.MES" (or not at all), and what asking it
// tells the party.
struct TopicRow {
    // The place in the list, not the index in the table: the automaton's table leaves rows 4 and 6
    // empty.
    int row;
    uint8_t topic;
    std::optional<Known> offeredWhen;
    int answer;  // entry of "E1.MES", or -1: the person knows nothing
    std::array<std::optional<Known>, 2> tells;
};

constexpr int kKnowsNothing = -1;

// The topics open in a chain: asking row 0 opens row 2, row 2 opens rows 3 and 6, and row 3 opens
// rows 4 and 5. Rows 0, 1 and 7 are there from the start.
constexpr std::array<TopicRow, 8> kCastorTopics = {{
    {0, 1, kNoFlag, dialogue::kCastorHimself, {Known::kCastorHimself, kNoFlag}},
    {1, 2, kNoFlag, kKnowsNothing, {kNoFlag, kNoFlag}},
    {2, 3, Known::kCastorHimself, dialogue::kCastorIcePlanet, {Known::kIcePlanet, kNoFlag}},
    {3, 4, Known::kIcePlanet, dialogue::kCastorPeople, {Known::kPeople, Known::kSect}},
    {4, 5, Known::kPeople, dialogue::kCastorGoods, {kNoFlag, kNoFlag}},
    {5, 6, Known::kSect, dialogue::kCastorSect, {kNoFlag, kNoFlag}},
    {6, 8, Known::kIcePlanet, dialogue::kCastorCold, {kNoFlag, kNoFlag}},
    {7, 7, kNoFlag, dialogue::kCastorComeAlong, {kNoFlag, kNoFlag}},
}};

// Row 0 opens row 2, which in turn opens rows 3 and 5.
constexpr std::array<TopicRow, 6> kAutomatonTopics = {{
    {0, 1, kNoFlag, dialogue::kAutomatonItself, {Known::kAutomatonItself, kNoFlag}},
    {1, 2, kNoFlag, kKnowsNothing, {kNoFlag, kNoFlag}},
    {2, 9, Known::kAutomatonItself, dialogue::kAutomatonArret, {Known::kArret, kNoFlag}},
    {3, 10, Known::kArret, dialogue::kAutomatonGangs, {kNoFlag, kNoFlag}},
    {5, 6, Known::kArret, dialogue::kAutomatonSect, {kNoFlag, kNoFlag}},
    {7, 7, kNoFlag, dialogue::kAutomatonComeAlong, {kNoFlag, kNoFlag}},
}};

struct Conversation {
    int personType = 0;
    std::array<TopicSlot, kSlotCount> slots{};
    std::array<std::string, kSlotCount> topicTexts{};
    std::string personName;
};

template <size_t N>
const TopicRow* findRow(const std::array<TopicRow, N>& rows, int row) {
    // A search is needed because row numbers have gaps. No match gives a null pointer, and ask
    // then sets no flags.
    for (const TopicRow& candidate : rows)
        if (candidate.row == row) return &candidate;
    return nullptr;
}

const TopicRow* rowOf(const Conversation& talk, int row) {
    if (talk.personType == static_cast<int>(Person::Castor)) return findRow(kCastorTopics, row);
    if (talk.personType == static_cast<int>(Person::Automaton)) return findRow(kAutomatonTopics, row);
    return nullptr;
}

const layout::PictureLayout* pictureOf(int personType) {
    if (personType == static_cast<int>(Person::Castor)) return &layout::conversation::kCastorPicture;
    if (personType == static_cast<int>(Person::Automaton)) return &layout::conversation::kAutomatonPicture;
    return nullptr;
}

template <size_t N>
void offerTopics(Game& game, Conversation& talk, const std::array<TopicRow, N>& rows) {
    for (const TopicRow& row : rows) {
        // A closed row is skipped, so its slot keeps topic 0 and cannot be chosen.
        if (row.offeredWhen && game.state.known(*row.offeredWhen) != 1) continue;
        TopicSlot& slot = talk.slots[row.row];
        // The asked mark is left alone, so refilling the slots before each list does not lose it.
        slot.topic = row.topic;
        slot.answerKind = row.answer == kKnowsNothing ? 0 : 1;
        slot.answerEntry = static_cast<uint8_t>(row.answer == kKnowsNothing ? 0 : row.answer);
    }
}

// The person's picture on page 5 with the name plate written on it.
void composePicture(Game& game, const Conversation& talk) {
    // Starting from the clean picture clears the topics or the answer page drawn before.
    copyPage(game, kScenePage, kComposePage);
    drawText(game, kComposePage, talk.personName.c_str(), kNamePlace.x, kNamePlace.y, kNameColour, kTransparent);
}

// Runs again after each answer, loading the picture and refilling the slots, so that newly opened
// topics and the asked colour show up.
void showTopicList(Game& game, Conversation& talk) {
    if (const layout::PictureLayout* picture = pictureOf(talk.personType)) {
        loadPictureInto(game, kScenePage, *picture, PictureLoad::WithPalette);
        talk.personName = talk.personType == static_cast<int>(Person::Castor) ? "Castor" : "Eisautomat";
        if (talk.personType == static_cast<int>(Person::Castor)) offerTopics(game, talk, kCastorTopics);
        else offerTopics(game, talk, kAutomatonTopics);
    }
    // The remainder keeps the index inside kTopicNames whatever number a slot holds.
    for (int n = 0; n < kDrawnTopics; ++n)
        if (talk.slots[n].topic != 0) talk.topicTexts[n] = kTopicNames[talk.slots[n].topic % kTopicNames.size()];

    applyPalette(game);
    composePicture(game, talk);
    for (int n = 0; n < kDrawnTopics; ++n) {
        const char* text = talk.topicTexts[n].c_str();
        const int y = kFirstTopic.y + kTopicPitch * n;
        drawText(game, kComposePage, text, kFirstTopic.x + 1, y + 1, kNameColour, kTransparent);
        drawText(game, kComposePage, text, kFirstTopic.x, y, talk.slots[n].asked ? kAskedColour : kTopicColour,
                 kTransparent);
    }
    hideMouse(game);
    showPage(game, kComposePage);
}

void composeAnswer(Game& game, const Conversation& talk, int row) {
    const TopicSlot& slot = talk.slots[row];
    // The first line repeats the chosen topic as the party's question.
    setTextLine(game.messageLines[0], talk.topicTexts[row] + " ?!??");
    if (slot.answerKind == 0) {
        setTextLine(game.messageLines[1], "Tut mir sehr leid ...");
        setTextLine(game.messageLines[2], "aber darueber weiss ich nichts !");
        game.messageLastLine = 2;
    } else {
        setTextLine(game.messageLines[1], "Test");
        game.messageLastLine = 2;
        readMessageEntry(game, slot.answerEntry, "E1.MES");
    }
    game.messageContinues = 0;
}

// Types the answer page by page; between pages the player turns the page
// or goes back to the topics at once.
void showAnswer(Game& game, const Conversation& talk) {
    hideMouse(game);
    composePicture(game, talk);
    showPage(game, kComposePage);
    int y = kAnswerBox.yStart;
    // Limits the loop to the lines that messageLines can hold.
    const int lastLine = std::min<int>(game.messageLastLine, kMessageLineCount - 1);
    for (int j = 0; j <= lastLine; ++j) {
        typeTextShadowed(game, game.messageLines[j].data(), kAnswerBox.left, kAnswerBox.right, y, kAnswerColour,
                         kTransparent);
        y += layout::TextBox::kLinePitch;
        // Breaks the page only if a line is still to come. If the box held five lines, an answer
        // of seven would pause after the fifth, while one of exactly five would go straight to the
        // last click.
        if (y >= kAnswerBox.yEnd && j < lastLine) {
            const SceneClick click = waitForAreaClick(game, {kNextPage, kLeave});
            // Going back early also skips the closing click below.
            if (click.on(kLeave)) return;
            // The next page starts at the top of the box on a freshly composed picture, without
            // the old lines.
            y = kAnswerBox.yStart;
            composePicture(game, talk);
            showPage(game, kComposePage);
        }
    }
    waitForClick(game);
}

void ask(Game& game, Conversation& talk, int row) {
    // The mark and the known flags are set before the answer is shown, so a player who leaves it
    // halfway has still opened the next topics.
    talk.slots[row].asked = 1;
    if (const TopicRow* topic = rowOf(talk, row))
        for (const std::optional<Known>& flag : topic->tells)
            if (flag) game.state.known(*flag) = 1;
    composeAnswer(game, talk, row);
    showAnswer(game, talk);
}

// The gift's picture, with its own palette, wiped in from black.
void showGiftPicture(Game& game, const layout::PictureLayout& picture) {
    hideMouse(game);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, picture);
    copyPage(game, kScenePage, kComposePage);
    wipeInPage(game, kSceneWipeDelayMs);
    pauseMs(game, kGiftPauseMs);
}

// Runs at the end of a talk whether or not a question was asked. The quest flags make each gift a
// single one: they are tested before the scene and set after its last click.
void handOverGift(Game& game, int personType) {
    if (personType == static_cast<int>(Person::Castor) && game.state.quest(Quest::kGoodsSack) == 0) {
        showGiftPicture(game, layout::castorGift::kGift);
        loadPictureInto(game, kScenePage, layout::castorGift::kPicture);
        showPage(game, kScenePage);
        typeText(game, "NIMM MEINEN WARENSACK - ICH BRAUCH IHN NICHT !", kCentred,
                 layout::castorGift::kWords.rect.top, kAnswerColour, kTransparent);
        waitForClick(game);
        game.state.quest(Quest::kGoodsSack) = 1;
    }
    if (personType == static_cast<int>(Person::Automaton) && game.state.quest(Quest::kTeleporterSet) == 0) {
        showGiftPicture(game, layout::automatonGift::kPicture);
        typeText(game, "NIMM MEIN TELEPORTER-SET - ICH BRAUCH ES NICHT MEHR!", kCentred,
                 layout::automatonGift::kWords.rect.top, kAnswerColour, kTransparent);
        waitForClick(game);
        game.state.quest(Quest::kTeleporterSet) = 1;
    }
}

}  // namespace

void talkToPerson(Game& game, int textNumber) {
    enterScene(game);
    Conversation talk;
    // The number picks the person for the whole talk and for the gift at the end.
    talk.personType = textNumber;

    for (;;) {
        showTopicList(game, talk);
        // Stays at -1 until a filled row is clicked, so -1 after the inner loop means that the
        // player is leaving.
        int row = -1;
        while (row < 0) {
            const SceneClick click = waitForAreaClick(game, {kLeave, kTopics});
            if (click.on(kLeave)) break;
            // Turns the height of the click into a row: with a pitch of 12, a click 30 pixels
            // below the top gives 30 / 12 = row 2.
            const int clicked = (click.y - kTopics.rect.top) / kTopicPitch;
            // The range test comes first and protects the slot lookup. A click on an empty row
            // just waits for another.
            if (clicked < kClickableTopics && talk.slots[clicked].topic != 0) row = clicked;
        }
        if (row < 0) break;
        ask(game, talk, row);
    }

    handOverGift(game, textNumber);
    leaveScenePicture(game);
}
