// Conversations with persons and the question pictures.
#pragma once

#include "screen/Layout.h"

namespace layout {

// Where a dialogue page is typed: lines between left and right (centred),
// ten pixels apart from yStart; a line that would start at yEnd or below
// begins a new page at yStart.
struct TextBox {
    int16_t left, right, yStart, yEnd;
    static constexpr int kLinePitch = 10;
    constexpr int linesPerPage() const {
        return yEnd <= yStart ? 1 : (yEnd - yStart + kLinePitch - 1) / kLinePitch;
    }
};

// "EISD1.MCP" (Castor) and "EISD2.MCP" (the ice automaton), laid out alike.
namespace conversation {
constexpr Area kTopics{"topics", Use::Click, {136, 20, 299, 119}};
constexpr Area kLeave{"leave", Use::Click, {269, 134, 318, 143}};
constexpr Area kNextPage{"next page", Use::Click, {252, 184, 265, 195}};
constexpr Area kName{"name", Use::Text, {160, 4, 218, 11}};
constexpr Area kTopicRows{"topic rows", Use::Text, {150, 20, 268, 98}};
constexpr Area kAnswer{"answer", Use::Text, {2, 110, 248, 188}};
constexpr Point kNamePlace{160, 4};
constexpr Point kFirstTopic{150, 20};  // rows 10 apart, the shadow one right and one down
constexpr int kTopicPitch = 10;
// The name and the topics' shadows in black; a topic once asked in its own colour.
constexpr uint8_t kNameColour = 0, kTopicColour = 14, kAskedColour = 13, kAnswerColour = 255;
constexpr int kDrawnTopics = 13;
constexpr int kClickableTopics = 10;
// The answer, eight lines a page.
constexpr TextBox kAnswerBox{2, 248, 110, 190};
constexpr auto kAreas = collect(kTopics, kLeave, kNextPage, kName, kTopicRows, kAnswer);
constexpr PictureLayout kCastorPicture = picture("EISD1.MCP", kAreas);
constexpr PictureLayout kAutomatonPicture = picture("EISD2.MCP", kAreas);
}  // namespace conversation

// "EISK110.MCP", "EISK120.MCP", "EISK126.MCP": a question typed over the
// upper picture, five answer bars across the lower part. Row 199 is never
// shown (the question copies rows 131..198); a click there counts for
// answer 5 all the same.
namespace question {
constexpr Area kQuestion{"question", Use::Text, {10, 103, 310, 111}};
constexpr Areas<5> kAnswers = [] {
    Areas<5> bars = numbered<5>("answer", Use::Click, 0, 135, 320, 13, 0, 13);
    for (Area& bar : bars) ++bar.number;  // answers count from 1
    bars[4].rect.bottom = 198;
    return bars;
}();
constexpr int kAnswerTextX = 5;
constexpr int kAnswerTextY = 137;  // answer n at kAnswerTextY + kAnswerPitch * (n - 1)
constexpr int kAnswerPitch = 13;
constexpr int kUpperRows = 130;    // the part shown over the question and the reaction
constexpr int kLowerTop = 131;     // the part under the answer bars
constexpr int kLowerRows = 68;
// The question, the chosen answer and the reaction: one line each.
constexpr TextBox kQuestionLine{10, 310, 103, 113};
constexpr TextBox kChosenLine{10, 310, 160, 170};
constexpr auto kAreas = collect(kQuestion, kAnswers);
constexpr PictureLayout kPantraAsks = picture("EISK110.MCP", kAreas);
constexpr PictureLayout kLastraAsks = picture("EISK120.MCP", kAreas);
constexpr PictureLayout kDancerAsks = picture("EISK126.MCP", kAreas);
}  // namespace question

// "EISK61.MCP": the talking face, loaded into page 3; eight frames of
// 75 x 71 are copied in this order onto the face's place on the screen.
namespace talkingHead {
constexpr int kFrameWidth = 75, kFrameHeight = 71;
constexpr Area kFace{"face", Use::Stage, block(13, 52, kFrameWidth, kFrameHeight)};
constexpr Area kMouthOpen{"mouth open", Use::Copy, block(82, 0, kFrameWidth, kFrameHeight)};
constexpr Area kMouthWide{"mouth wide", Use::Copy, block(161, 0, kFrameWidth, kFrameHeight)};
constexpr Area kMouthHalf{"mouth half", Use::Copy, block(81, 72, kFrameWidth, kFrameHeight)};
constexpr Area kEyesClosed{"eyes closed", Use::Copy, block(160, 72, kFrameWidth, kFrameHeight)};
constexpr Area kMouthShut{"mouth shut", Use::Copy, block(2, 72, kFrameWidth, kFrameHeight)};
constexpr std::array<const Area*, 8> kFrameOrder = {&kMouthOpen, &kMouthWide, &kMouthHalf, &kEyesClosed,
                                                    &kMouthShut, &kMouthWide, &kMouthOpen, &kMouthHalf};
constexpr auto kAreas = collect(kMouthOpen, kMouthWide, kMouthHalf, kEyesClosed, kMouthShut);
// "EISK63E.MCP", the picture the face is pasted on: its words are typed in
// narration::kBesideFace; right of the face the ground is kept calm for them.
constexpr Area kBesideFace{"text", Use::Text, {88, 60, 310, 98}};
constexpr auto kPictureAreas = collect(kFace, kBesideFace);
constexpr PictureLayout kPicture = picture("EISK61.MCP", kAreas);
constexpr PictureLayout kFacePicture = picture("EISK63E.MCP", kPictureAreas);
}  // namespace talkingHead

// The talks of two speakers ("EISK110B.MCP", "EISK81E3.MCP", "EISK111.MCP",
// "EISK81D.MCP", the town houses): when the other one speaks, the 100 x 64
// area at (80, 134) is copied over the first speaker's. That area lies under
// the words, and what it holds right of column 99 stays on the screen beside
// its copy; so only the first speaker is shown, left of the words, and the
// copy brings plain ground over the bust while the other one speaks.
namespace speakers {
constexpr Area kFirstSpeaker{"first speaker", Use::Stage, block(0, 134, 100, 64)};
constexpr Area kOtherSpeaker{"other speaker", Use::Copy, block(80, 134, 100, 64)};
constexpr Area kBust{"first speaker's bust", Use::Stage, {0, 134, 56, 197}};
// The narration's ground, x 60..310 from y 138 (and the shadow's column).
constexpr Area kNarrationGround{"narration ground", Use::Text, {60, 138, 311, 196}};
constexpr auto kPictureAreas = collect(kFirstSpeaker, kOtherSpeaker, kBust, kNarrationGround);
constexpr PictureLayout kPantraOrders = picture("EISK110B.MCP", kPictureAreas);
constexpr PictureLayout kPantraCeaseFire = picture("EISK81E3.MCP", kPictureAreas);
constexpr PictureLayout kPrince = picture("EISK81D.MCP", kPictureAreas);
constexpr PictureLayout kNewspaperWoman = picture("EISK122.MCP", kPictureAreas);
constexpr PictureLayout kActress = picture("EISK123.MCP", kPictureAreas);
constexpr PictureLayout kDancer = picture("EISK125.MCP", kPictureAreas);
}  // namespace speakers

// The text boxes of the narrations the scenes type over their pictures.
namespace narration {
// Pantra alone, left of the text ("EISK104.MCP").
constexpr TextBox kPantraSpeaks{100, 310, 70, 180};
// Two speakers taking turns at the bottom left ("EISK110B.MCP", "EISK81E3.MCP",
// "EISK111.MCP", "EISK81D.MCP", the town houses).
constexpr TextBox kTwoSpeakers{60, 310, 138, 190};
// The cease-fire over "EISK81E1.MCP".
constexpr TextBox kCeaseFire{20, 310, 40, 90};
// On black, before and after the rescue.
constexpr TextBox kOnBlack{20, 310, 100, 160};
// Beside the talking face of the intro ("EISK63E.MCP"); lines of 36 letters
// or more would reach under the face.
constexpr TextBox kBesideFace{80, 310, 60, 100};
constexpr uint8_t kTextColour = 255;  // the words of narrations and of questions
}  // namespace narration

// "EISD1B.MCP" and "EISD2A.MCP": gift pictures with a line of words.
namespace castorGift {
constexpr Area kWords{"words", Use::Text, {30, 190, 280, 197}};
constexpr auto kAreas = collect(kWords);
constexpr PictureLayout kGift = picture("EISD1A.MCP");  // shown before the words
constexpr PictureLayout kPicture = picture("EISD1B.MCP", kAreas);
}  // namespace castorGift
namespace automatonGift {
constexpr Area kWords{"words", Use::Text, {12, 190, 298, 197}};
constexpr auto kAreas = collect(kWords);
constexpr PictureLayout kPicture = picture("EISD2A.MCP", kAreas);
}  // namespace automatonGift

}  // namespace layout
