// Which entries of the message files the scenes show, and in which text box:
// the scenes name their narrations from here, and the texts of the data set
// are checked against the same boxes (every line fits between left and
// right, no page is left blank).
#pragma once

#include <array>
#include <cstdint>

#include "ground/Game.h"
#include "screen/layout/DialogueLayout.h"

enum class EntryForm : uint8_t {
    Pages,     // typed page by page; "|" chains the next entry
    Question,  // "E2.MES": question, five answers, five reactions, one line each
    Answer,    // "E1.MES": a person's answer in the conversation (chains ignored)
};

struct DialogueEntry {
    uint8_t fileNo;  // 1..5: "E1.MES".."E5.MES"
    uint8_t entry;
    layout::TextBox box;
    bool alternate;  // two speakers take turns entry by entry
    EntryForm form;
};

namespace dialogue {
namespace box = layout::narration;
constexpr layout::TextBox kQuestionBox = layout::question::kQuestionLine;
constexpr layout::TextBox kAnswerBox = layout::conversation::kAnswerBox;

// Pantra's court.
constexpr DialogueEntry kHiringQuestion1{2, 0, kQuestionBox, false, EntryForm::Question};
constexpr DialogueEntry kHiringQuestion2{2, 1, kQuestionBox, false, EntryForm::Question};
constexpr DialogueEntry kHiringQuestion3{2, 2, kQuestionBox, false, EntryForm::Question};
constexpr DialogueEntry kHired{3, 0, box::kPantraSpeaks, false, EntryForm::Pages};
constexpr DialogueEntry kOrder1{3, 2, box::kPantraSpeaks, false, EntryForm::Pages};
constexpr DialogueEntry kOrder2{3, 3, box::kPantraSpeaks, false, EntryForm::Pages};
constexpr DialogueEntry kOrder3{3, 18, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kCeaseFire{4, 0, box::kCeaseFire, false, EntryForm::Pages};
constexpr DialogueEntry kOrder4Council{4, 2, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kOrder4{3, 41, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kOrder5{4, 10, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kOrder6{4, 37, box::kTwoSpeakers, true, EntryForm::Pages};

// The town houses.
constexpr DialogueEntry kLastraQuestion1{2, 3, kQuestionBox, false, EntryForm::Question};
constexpr DialogueEntry kLastraQuestion2{2, 4, kQuestionBox, false, EntryForm::Question};
constexpr DialogueEntry kNewspaperWoman{4, 28, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kNewspaperWomanNews{4, 30, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kActressMet{5, 0, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kDancerMet{5, 12, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kDancerQuestion{2, 5, kQuestionBox, false, EntryForm::Question};
constexpr DialogueEntry kDancerAgrees{5, 16, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kMaskHandedOver{5, 18, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kActressWaits{5, 23, box::kTwoSpeakers, true, EntryForm::Pages};

// The neutral prince.
constexpr DialogueEntry kPrinceLetter{3, 6, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kPrinceWantsFire{3, 29, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kPrinceWantsIce{3, 33, box::kTwoSpeakers, true, EntryForm::Pages};
constexpr DialogueEntry kPrinceAgrees{3, 37, box::kTwoSpeakers, true, EntryForm::Pages};

// The rescue of Pantra, before and after the pictures.
constexpr DialogueEntry kRescueBefore{4, 4, box::kOnBlack, false, EntryForm::Pages};
constexpr DialogueEntry kRescueAfter{4, 5, box::kOnBlack, false, EntryForm::Pages};

// The intro's talking face.
constexpr DialogueEntry kIntroFace{4, 6, box::kBesideFace, false, EntryForm::Pages};

// Castor's (0..6) and the ice automaton's (7..11) answers.
constexpr uint8_t kCastorHimself = 0, kCastorIcePlanet = 1, kCastorPeople = 2, kCastorGoods = 3, kCastorSect = 4,
                  kCastorComeAlong = 5, kCastorCold = 6;
constexpr uint8_t kAutomatonItself = 7, kAutomatonArret = 8, kAutomatonComeAlong = 9, kAutomatonGangs = 10,
                  kAutomatonSect = 11;
constexpr DialogueEntry answer(uint8_t entry) { return {1, entry, kAnswerBox, false, EntryForm::Answer}; }

// Every entry a scene reads, in one list.
inline constexpr std::array kAllEntries{
    kHiringQuestion1, kHiringQuestion2, kHiringQuestion3, kHired, kOrder1, kOrder2, kOrder3, kCeaseFire,
    kOrder4Council, kOrder4, kOrder5, kOrder6, kLastraQuestion1, kLastraQuestion2, kNewspaperWoman,
    kNewspaperWomanNews, kActressMet, kDancerMet, kDancerQuestion, kDancerAgrees, kMaskHandedOver, kActressWaits,
    kPrinceLetter, kPrinceWantsFire, kPrinceWantsIce, kPrinceAgrees, kRescueBefore, kRescueAfter, kIntroFace,
    answer(0), answer(1), answer(2), answer(3), answer(4), answer(5), answer(6), answer(7), answer(8), answer(9),
    answer(10), answer(11),
};
}  // namespace dialogue

// Shows a narration of the list above over the picture in page 4.
void showNarration(Game& game, const DialogueEntry& narration);
