/*
 * Plays a visit to Pantra's court and moves the chain of her orders along. After any cease-fire
 * scene, receiveParty shows the hall, turns away a party with unfinished business, and otherwise
 * hires it, or books its report and gives the order that fits the new PantraStage. The give
 * functions set pantraOrder, the scenes at houses and castles answer through pantraOrderDone, and
 * takeReport turns that answer into the next stage. A party that has just completed the rescue
 * skips the reception and goes straight to the late orders.
 */
#include "scenes/pantra/PantraScene.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ground/SceneKit.h"
#include "ground/World.h"
#include "scenes/dialogues/DialogueEntries.h"
#include "scenes/dialogues/DialoguePages.h"
#include "music/Music.h"
#include "ground/ObjectLocation.h"
#include "screen/Blocks.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "text/Font.h"

namespace {

using layout::courtLines::kLines;

constexpr int32_t kHiringChips = 30000;

constexpr char kComeBack[] = "KOMM ZURUECK WENN DU ERFOLG HATTEST !";

PantraStage stage(const Game& game) { return game.state.stage<PantraStage>(); }

// The court's lines, typed across the foot of the picture on the screen.
void typeLine(Game& game, int row, const std::string& text) {
    const layout::Rect& line = kLines[row].rect;
    typeTextShadowed(game, text.c_str(), line.left, line.right, line.top, kWhite, kTransparent);
}

// Reads pantraOrderObject, so a town must have been picked before the line with its name is typed.
std::string orderTownName(const Game& game) {
    return objectName(placeRecord(game.state, game.state.pantraOrderObject));
}

void showCeaseFire(Game& game) {
    // This leaves kAgreed, the stage receiveParty tests for, so the cease-fire is not played again
    // on the next visit.
    game.state.setStage(PrinceTalks::kCeaseFireShown);
    loadScenePictureWithPalette(game, layout::ceaseFire::kPicture);
    dissolveToScreen(game, kScenePage);
    showNarration(game, dialogue::kCeaseFire);
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
    loadScenePicture(game, layout::ceaseFire::kAfter);
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
    // The truce takes hold only after both pictures have been clicked away.
    game.state.truceState = Truce::kHolds;
    wipeToColour(game, 0, kSceneWipeDelayMs);
}

void showReceptionHall(Game& game) {
    loadPictureInto(game, kScenePage, layout::reception::kPicture,
                    PictureLoad::WithPalette);  // applied once the name is on it
    const std::string name = objectName(placeRecord(game.state, game.state.currentObject));
    const layout::Rect& at = layout::reception::kCastleName.rect;
    drawText(game, kScenePage, name.c_str(), at.left, at.top, kWhite, kTransparent);
    applyPalette(game);
    showPage(game, kScenePage);
}

// A narration over its picture, then the court's picture dissolves in for
// the lines typed over it.
void narrateBeforeTheCourt(Game& game, const layout::PictureLayout& picture, const DialogueEntry& narration) {
    loadScenePicture(game, picture);
    showNarration(game, narration);
    loadScenePicture(game, layout::pantraGives::kPicture);
    dissolveToScreen(game, kScenePage);
}

// Three right answers, then the reward: the answers end the visit silently
// otherwise, and the party may try again.
void hireParty(Game& game) {
    loadScenePicture(game, layout::question::kPantraAsks);
    // The accepted answers are 4, then 3, then 2 or 4. Any other answer returns before the state
    // is touched, so the stage stays kNotHired and the next visit starts again with the first
    // question.
    if (askDialogueChoice(game, dialogue::kHiringQuestion1.entry) != 4) return;
    if (askDialogueChoice(game, dialogue::kHiringQuestion2.entry) != 3) return;
    const int third = askDialogueChoice(game, dialogue::kHiringQuestion3.entry);
    if (third != 2 && third != 4) return;
    narrateBeforeTheCourt(game, layout::pantraSpeaks::kPicture, dialogue::kHired);
    GameState& state = game.state;
    // The sum is formed in 64 bits and capped, because 2147480000 chips plus 30000 would not fit
    // in 32 bits; the party would then hold 2147483647.
    state.chips = static_cast<int32_t>(std::min<int64_t>(int64_t{state.chips} + kHiringChips, INT32_MAX));
    // The troop counts are set, not added to: the five types get 10, 20, 30, 40 and 50 men,
    // whatever the party had before.
    for (int type = 0; type < 5; ++type) state.partyTroops[type] = static_cast<uint16_t>(10 * (type + 1));
    typeLine(game, 1, "ICH GEBE DIR 30000 CHIPS");
    typeLine(game, 2, "UND EINE KLEINE ABER SCHLAGKRAEFTIGE TRUPPE");
    typeLine(game, 3, kComeBack);
    state.setStage(PantraStage::kHired);
    state.known(Known::kHired) = 1;
    waitForClick(game);
}

void giveFirstOrder(Game& game) {
    GameState& state = game.state;
    narrateBeforeTheCourt(game, layout::pantraSpeaks::kPicture, dialogue::kOrder1);
    // The town is drawn before the lines are typed, because orderTownName looks it up through
    // pantraOrderObject.
    state.pantraOrderObject = pickRandomObjectOfKind(game, Kind::kTownFirst);
    typeLine(game, 1, "LASTRA LEBT IN ....");
    typeLine(game, 2, orderTownName(game));
    typeLine(game, 3, kComeBack);
    state.pantraOrder = Order::kFindLastra;
    waitForClick(game);
    state.gamePhase = GamePhase::kFirstOrder;
}

void giveLetterOrder(Game& game) {
    GameState& state = game.state;
    narrateBeforeTheCourt(game, layout::pantraSpeaks::kPicture, dialogue::kOrder2);
    typeLine(game, 0, "NUN HIER IST DAS SCHREIBEN");
    typeLine(game, 1, "SUCHE EINEN NEUTRALEN EISPRINZEN AUF");
    typeLine(game, 2, "DER AUCH BEREIT IST UNS ZU HELFEN");
    typeLine(game, 3, kComeBack);
    // No place is set with this order. findLastra cleared pantraOrderObject when it reported, so
    // the order note shows no location line for the letter.
    state.pantraOrder = Order::kLetter;
    waitForClick(game);
    state.known(Known::kSecondOrder) = 1;
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, layout::courtPictures::kSecondOrder);
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
}

void giveSupportOrder(Game& game) {
    narrateBeforeTheCourt(game, layout::speakers::kPantraOrders, dialogue::kOrder3);
    typeLine(game, 1, "SUCHE DEN NEUTRALEN EISPRINZEN AUF");
    typeLine(game, 2, "SAG IHM ICH BIN DABEI HA HA");
    typeLine(game, 3, kComeBack);
    game.state.pantraOrder = Order::kSupport;
    waitForClick(game);
}

void giveRespectOrder(Game& game) {
    // The first three pictures here each load a palette of their own, so the screen is wiped
    // before every one of them.
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, layout::speakers::kPantraCeaseFire);
    showNarration(game, dialogue::kOrder4Council);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, layout::speakers::kPantraOrders);
    showNarration(game, dialogue::kOrder4);
    wipeToColour(game, 0, kSceneWipeDelayMs);
    loadScenePictureWithPalette(game, layout::pantraGives::kPicture);
    dissolveToScreen(game, kScenePage);
    typeLine(game, 2, "LEHRE DEM <NEUTRALEN> RESPEKT");
    typeLine(game, 3, kComeBack);
    // The order is already in force while the authorisation is still being shown; the last picture
    // changes nothing in the state.
    game.state.pantraOrder = Order::kRespect;
    waitForClick(game);
    loadScenePicture(game, layout::authorisation::kPicture);
    dissolveToScreen(game, kScenePage);
    typeLine(game, 3, "BEVOR ICHS VERGESSE - DIE VOLLMACHT !");
    waitForClick(game);
}

// A reported order moves the chain on by one stage; the report is used up.
void takeReport(Game& game) {
    // Without a report the stage stays where it is, and clearing the report below keeps one errand
    // from counting twice.
    if (game.state.pantraOrderDone == Order::kNone) return;
    // Adding 1 to the number works only while the PantraStage values are declared in the order of
    // the chain. A stage inserted between two others changes what a report leads to.
    game.state.setStage(static_cast<PantraStage>(static_cast<uint8_t>(stage(game)) + 1));
    game.state.pantraOrderDone = Order::kNone;
}

// Orders 5 and 6 come after the rescue, in the cleaning lady's picture.
void giveLateOrder(Game& game) {
    GameState& state = game.state;
    // The report may already be booked when receiveParty's switch leads here; this second call
    // then finds kNone and does nothing. On the other two paths it is the call that books it.
    takeReport(game);
    const bool newspaper = stage(game) == PantraStage::kNewspaper;
    // At any other stage there is no late order to give, so the visit ends without a new picture
    // or a change of order.
    if (!newspaper && stage(game) != PantraStage::kMask) return;
    loadScenePictureWithPalette(game, layout::lateOrders::kPicture);
    showNarration(game, newspaper ? dialogue::kOrder5 : dialogue::kOrder6);
    using layout::lateOrders::kOrderGiver;
    using layout::lateOrders::kReceiver;
    // The order giver's block is copied over the receiver's place within the same page, so it has
    // to happen after the narration and before the page dissolves in.
    copyBlock(game, kScenePage, kOrderGiver.rect.left, kOrderGiver.rect.top, kOrderGiver.rect.width(),
              kOrderGiver.rect.height(), kScenePage, kReceiver.rect.left, kReceiver.rect.top);
    dissolveToScreen(game, kScenePage);
    // Order 6 names the town of order 5 again.
    if (newspaper) state.pantraOrderObject = pickRandomObjectOfKind(game, Kind::kTownFirst);
    typeLine(game, 1, newspaper ? "DIE ZEITUNGSFRAU LEBT IN ...." : "DIE SALANDARSTELLERIN LEBT IN ....");
    typeLine(game, 2, orderTownName(game));
    typeLine(game, 3, newspaper ? kComeBack : "KOMM ZURUECK WENN DU DIE MASKE HAST !");
    state.pantraOrder = newspaper ? Order::kNewspaper : Order::kMask;
    waitForClick(game);
}

// Changes no state, so the party gets the same answer until it has done what is asked.
void refuse(Game& game, const char* first, const char* second) {
    typeLine(game, 2, first);
    typeLine(game, 3, second);
    waitForClick(game);
}

// The visit from the reception on: a refusal, the hiring, or the next order.
void receiveParty(Game& game) {
    GameState& state = game.state;
    // This has to come before the reception hall, which then replaces the cease-fire pictures on
    // the screen.
    if (state.stage<PrinceTalks>() == PrinceTalks::kAgreed) showCeaseFire(game);
    showReceptionHall(game);
    // With 7 camps a hired party is sent away; with 8 it gets past this test and can receive the
    // first order.
    if (stage(game) == PantraStage::kHired && state.campsConquered < kCampsForFirstOrder)
        return refuse(game, "DU SOLLTEST ZUERST DEINE LOYALITAET", "BEWEISEN - DANN KOMM WIEDER !");
    // An order still set in pantraOrder does not block the party once a report exists. The letter
    // depends on this, since the prince's scene reports it without clearing pantraOrder.
    if (state.pantraOrderDone == Order::kNone && state.pantraOrder > Order::kNone)
        return refuse(game, "DU SOLLTEST ZUERST DEINEN AUFTRAG", "ERLEDIGEN - DANN KOMM WIEDER !");
    // Strictly greater, because kCastleBeaten itself never gets here: runPantraScene handles it
    // and moves the stage on to kReceived.
    if (state.stage<Rescue>() > Rescue::kCastleBeaten) {
        typeLine(game, 3, "MOMENT - DIE PUTZFRAU EMPFAENGT DICH GLEICH");
        waitForClick(game);
        return giveLateOrder(game);
    }
    typeLine(game, 3, "MOMENT - PANTRA EMPFAENGT DICH GLEICH");
    waitForClick(game);
    // Hiring is settled before the switch below, which has no case for kNotHired.
    if (stage(game) == PantraStage::kNotHired) return hireParty(game);

    // The report is booked before the switch, so it already sees the new stage and the next order
    // follows in the same visit. Without a report, a hired party with enough camps stays at kHired
    // and gets the first order.
    takeReport(game);
    switch (stage(game)) {
    case PantraStage::kHired: return giveFirstOrder(game);
    case PantraStage::kLetter: return giveLetterOrder(game);
    case PantraStage::kSupport: return giveSupportOrder(game);
    case PantraStage::kRespect: return giveRespectOrder(game);
    // The stages of orders 5 and 6 end up here, and giveLateOrder ignores whatever else falls
    // through.
    default: return giveLateOrder(game);
    }
}

}  // namespace

void runPantraScene(Game& game) {
    GameState& state = game.state;
    enterScene(game);
    playSong(game, Song::kCourt);
    state.known(Known::kCastleVisited) = 1;
    if (state.stage<Rescue>() == Rescue::kCastleBeaten) {
        // Just rescued: Pantra gives the next order at once.
        state.setStage(Rescue::kReceived);
        // This path skips the reception hall and its refusals, and giveLateOrder books a waiting
        // report by itself.
        giveLateOrder(game);
    } else {
        receiveParty(game);
    }
    // The early returns above only leave the helper functions, so every visit passes here and gets
    // its picture closed and the overworld song back.
    leaveScenePicture(game);
    playSong(game, Song::kOverworld);
}
