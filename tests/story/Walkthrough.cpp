/*
 * Plays the game from the title to the victory by sending clicks and commands through p_, and
 * tests the outcome against the game state read through s(). A stage method puts its name in
 * stage, walks the party to records of the object table, works the screens there by click points
 * and comes back to the overworld, where the next stage starts. Shared helpers carry the repeated
 * work: retry for visits that may need several tries, tradeTrip and earn for chips, recruitFor for
 * men. wholeStory runs the stages through measured, which adds a StageRecord to curve for each.
 * Their order matters, because later stages live on what earlier ones left in the game state.
 */
#include "story/Walkthrough.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ground/World.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/TownLayout.h"
#include "support/SceneDriver.h"
#include "scenes/towns/PricesOfTheDay.h"

namespace {

// A click for the waits that take any click, in the middle of the screen.
constexpr layout::Point kAnywhere{kScreenWidth / 2, kScreenHeight / 2};
// Through the last battles and the endings one spot says no to whatever
// comes: it lies on the refusal of an offer and on the ways out of the
// pictures met there, so it is a point of its own, not one area's centre.
constexpr layout::Point kWayOut{295, 180};
// kWayOut is one point shared by five screens, so a change to any of these rectangles that no
// longer covers it stops the build instead of sending the click somewhere else during a battle.
static_assert(layout::offer::kRefuse.contains(kWayOut.x, kWayOut.y) &&
              layout::generator::kLeave.contains(kWayOut.x, kWayOut.y) &&
              layout::crystalTrader::kNo.contains(kWayOut.x, kWayOut.y) &&
              layout::shop::kLeave.contains(kWayOut.x, kWayOut.y) &&
              layout::raidCostumes::kGiveUp.contains(kWayOut.x, kWayOut.y));

constexpr int kCampsForTheFirstOrder = 8;
// These numbers serve as indexes into partyGoods and an object's goods, as row numbers on the
// depot page and as bit positions in goodsMask, so they must follow the game's own order of goods.
constexpr int kEisAmStiel = 0, kKaminfeuer = 3;
constexpr int32_t kCrystalPrice = 80000;
constexpr int kChipsPerWeight = 250;       // what recruits cost, reckoned by their weight
constexpr int kOutweigh = 2;               // the party weighs that many times the enemy before it attacks
constexpr int64_t kTradingPurse = 20000;   // kept for trading while it pays
constexpr int64_t kLeastTripGain = 2000;   // a trip for less is not worth the walk

// A plain head count: the record's value counts as men beside its five troop types. salanUnits
// picks its next target by this number, while recruitFor measures the same unit by weightOf.
int menOf(const WorldObject& o) {
    int men = o.value;
    for (int t = 0; t < 5; ++t) men += o.troops[t];
    return men;
}

// Men weighed by their class: workers 1, troop type t t + 2.
int weightOf(const WorldObject& o) {
    // With value 10 and troops 5, 0, 0, 0, 2 the weight is 10 + 2 * 5 + 6 * 2 = 32, where menOf
    // gives 17.
    int weight = o.value;
    for (int t = 0; t < 5; ++t) weight += (t + 2) * o.troops[t];
    return weight;
}
int partyWeight(const GameState& s) {
    // The party keeps in slot 5 what an object keeps in value, and it weighs 1 here too. Both
    // weights must stay on the same scale, since recruitFor compares one with the other.
    int weight = s.partyTroops[5];
    for (int t = 0; t < 5; ++t) weight += (t + 2) * s.partyTroops[t];
    return weight;
}

}  // namespace

// Counts all six slots, slot 5 included, each man as one whatever his type.
int partyMen(const GameState& s) {
    int men = 0;
    for (int t = 0; t < 6; ++t) men += s.partyTroops[t];
    return men;
}

void Walkthrough::titleAndIntro() {
    stage = "the title and the intro";
    // The picture is tested before each click, so the clicking stops as soon as the start menu is
    // there and no further click lands on the menu itself. The limit of 400 turns an endless intro
    // into a failed check.
    for (int n = 0; n < 400 && p_.platform().lastPicture != layout::frame::kPicture.file; ++n) {
        p_.click(kAnywhere.x, kAnywhere.y);
        p_.sync();
    }
    check(p_.platform().lastPicture == layout::frame::kPicture.file, "the start menu does not come");
}

void Walkthrough::newGame() {
    stage = "a new game";
    p_.click(layout::mainMenu::kNewGame);
    p_.sync();
    check(p_.platform().lastPicture == layout::fileSelector::kPicture.file, "no file selector");
    p_.click(layout::fileSelector::kListRows[0]);
    p_.click(layout::fileSelector::kMainButton);
    p_.sync();
    p_.advanceToOverworld(stage);
    check(p_.game().worldFileName == "EIS.WLD", "the world is " + p_.game().worldFileName);
    // hiring later expects exactly these 2500 chips plus the pay, so the stages between must not
    // spend or earn any.
    check(s().chips == 2500 && s().stage<PantraStage>() == PantraStage::kNotHired, "not a new game");
}

void Walkthrough::goodsSack() {
    stage = "the goods sack";
    // Only the low byte of value tells the person: 0x0301 & 0xFF is 1 and would match as well. The
    // record is looked up by its content, not by a fixed number.
    const int castor = findRecord([](const WorldObject& o) { return o.kind == Kind::kPerson && (o.value & 0xFF) == 1; });
    check(castor > 0, "no Castor in the world");
    retry(
        [&] {
            walkToRecord(castor);
            p_.command(Command::kTalk);
            p_.click(layout::conversation::kLeave);
            p_.click(kAnywhere.x, kAnywhere.y);  // the gift
            p_.sync();
            p_.advanceToOverworld(stage);
        },
        [&] { return s().quest(Quest::kGoodsSack) == 1; }, "Castor gave no sack");
}

// Leaves the party inside the castle with its first page open. The caller has to click through the
// talk and return to the overworld.
void Walkthrough::enterPantra() {
    const int pantra = findRecord([](const WorldObject& o) { return o.kind == Kind::kPantraCastle; });
    check(pantra > 0, "no Pantra");
    walkToRecord(pantra);
    p_.command(Command::kEnter);
}

void Walkthrough::hiring() {
    stage = "the hiring";
    retry(
        [&] {
            enterPantra();
            // The greeting takes any click, so each click before a question is
            // already that question's answer; each answer is followed by the reaction.
            answer(4);
            // The six answers form three pairs: the first click of a pair takes away the greeting
            // or the last reaction, the second answers the question. Sending the same answer twice
            // keeps the result right even where the first click already meets the question.
            answer(4);
            answer(3);
            answer(3);
            answer(2);
            answer(2);
            p_.sync();
            p_.advanceToOverworld(stage);
        },
        [&] { return s().stage<PantraStage>() == PantraStage::kHired; }, "Pantra did not hire the party");
    check(s().chips == 2500 + 30000, "the chips are " + std::to_string(s().chips));
    check(s().partyTroops[0] == 10 && s().partyTroops[4] == 50, "the troops are not the hired ones");
}

// One attack on the camp, fought to its end; true when the camp is taken.
bool Walkthrough::attackCamp(int record) {
    walkToRecord(record);
    p_.command(Command::kAttack);
    p_.click(layout::battleScreen::kFight);
    ++now_.fights;
    p_.sync();
    // Offers are refused, the battle menu closed at once.
    p_.advanceToOverworld(stage);
    // The record stays in the table and changes its kind, so the number is still good for the next
    // attack when the camp held.
    return s().objectTable[record].kind == Kind::kConqueredCamp;
}

void Walkthrough::camps() {
    stage = "the camps";
    // The weakest camps first, the nearest among equals.
    std::vector<int> camps;
    for (int n = 1; n < kObjectCount; ++n)
        if (s().objectTable[n].kind == Kind::kEnemyCamp) camps.push_back(n);
    // A rough measure of its own, with 3 for a man of any troop type: value 20 and 10 troops give
    // 50. It only ranks the camps against each other and has nothing to do with weightOf.
    const auto strength = [&](int n) {
        const WorldObject& o = s().objectTable[n];
        int sum = o.value;
        for (int t = 0; t < 5; ++t) sum += 3 * o.troops[t];
        return sum;
    };
    const auto distance = [&](int n) {
        const auto [x, y] = StoryPlayer::cellOf(s().objectTable[n]);
        return std::abs(x - s().partyX) + std::abs(y - s().partyY);
    };
    std::stable_sort(camps.begin(), camps.end(), [&](int a, int b) { return strength(a) < strength(b); });
    // Twelve candidates for eight conquests leave four to spare. Within these twelve strength no
    // longer counts: the loop below goes to the nearest one still held by the enemy, measured from
    // where the party stands after the last fight.
    camps.resize(std::min<size_t>(camps.size(), 12));
    while (s().campsConquered < kCampsForTheFirstOrder) {
        // The nearest of the weak ones left.
        int next = -1;
        for (int n : camps)
            if (s().objectTable[n].kind == Kind::kEnemyCamp && (next < 0 || distance(n) < distance(next))) next = n;
        check(next > 0, "too few camps left: " + std::to_string(s().campsConquered) + " taken");
        int attacks = 0;
        // A camp that held must still be an enemy camp, since any other kind means the record
        // changed in an unexpected way. The sixth failed attack makes attacks 6 and ends the
        // stage.
        while (!attackCamp(next)) {
            check(s().objectTable[next].kind == Kind::kEnemyCamp, "the camp is gone");
            check(++attacks < 6, "the camp holds out");
        }
    }
}

void Walkthrough::firstOrder() {
    stage = "the first order";
    pantraOrder(Order::kFindLastra);
    // lastra walks to this record number, so 0 would leave it without a destination.
    check(s().pantraOrderObject > 0, "no town named");
}

void Walkthrough::enterTown(int town) {
    walkToRecord(town);
    p_.command(Command::kEnter);
    // A pending notice takes the first click in the town. Without this extra click the notice
    // would swallow the caller's click on a door, and without the condition the click would fall
    // on the open square.
    if (s().stage<DancerNotice>() == DancerNotice::kPending) p_.click(kAnywhere.x, kAnywhere.y);
}

void Walkthrough::leaveTown() {
    p_.click(layout::townSquare::kLeave);
    p_.sync();
    p_.advanceToOverworld(stage);
}

void Walkthrough::lastra() {
    stage = "Lastra";
    const auto found = [&] { return s().pantraOrderDone == Order::kFindLastra; };
    // The same condition ends the clicking inside the visit and the retrying of whole visits, so a
    // visit that ends on the overworld too early is simply made again.
    retry(
        [&] {
            enterTown(s().pantraOrderObject);
            p_.click(layout::townSquare::kHouseDoor);
            p_.sync();
            // Both of her questions want the second answer; her reactions
            // and the warning take any click.
            const layout::Rect& second = layout::question::kAnswers[1].rect;
            clickInTownUntil(second.centreX(), second.centreY(), found);
        },
        found, "Lastra was not found");
    // A finished order leaves pantraOrder at kNone, which is why the next call of pantraOrder
    // cannot mistake the old order for the new one.
    check(s().pantraOrder == Order::kNone && s().gamePhase == GamePhase::kLastraFound, "the first order stays open");
}

void Walkthrough::secondOrder() {
    stage = "the second order";
    pantraOrder(Order::kLetter);
    check(s().stage<PantraStage>() == PantraStage::kLetter, "no letter to carry");
}

// Needs the neutral castle's record number, which is 0 once the liberation has succeeded, so every
// talk with the prince has to come before that.
void Walkthrough::talkToThePrince() {
    check(s().neutralCastle > 0, "no neutral castle");
    walkToRecord(s().neutralCastle);
    p_.command(Command::kEnter);
    p_.click(layout::princeHall::kTalk);
    p_.sync();
    p_.advanceToOverworld(stage);
}

void Walkthrough::letter() {
    stage = "the letter";
    retry([&] { talkToThePrince(); }, [&] { return s().pantraOrderDone == Order::kLetter; },
          "the prince has not read the letter");
}

void Walkthrough::thirdOrder() {
    stage = "the third order";
    pantraOrder(Order::kSupport);
    check(s().stage<PantraStage>() == PantraStage::kSupport, "no third order");
}

// Everything of the goods named, from a goods depot into the sack.
void Walkthrough::takeGoods(int record, std::initializer_list<int> goods) {
    namespace depot = layout::depotPage;
    walkToRecord(record);
    p_.command(Command::kEnter);
    for (int g : goods) {
        // The click goes to the middle of row g: with a pitch of 10, goods 3 lie at top + 30 + 5.
        // The row is chosen first, then the amount is typed, and only then does the button move
        // it.
        const layout::Rect& rows = depot::kGoodsRows.rows.rect;
        p_.click(rows.centreX(), rows.top + depot::kRowPitch * g + depot::kRowPitch / 2);
        p_.send(keypadAll(depot::kKeypad));
        p_.click(depot::kGoodsRows.toParty);
    }
    p_.click(depot::kExit);
    p_.sync();
    p_.advanceToOverworld(stage);
}

void Walkthrough::goodsForThePrince() {
    stage = "the goods for the prince";
    for (int n = 1; n < kObjectCount; ++n) {
        const int kind = s().objectTable[n].kind;
        if (kind != Kind::kGoodsDepot && kind != Kind::kGoodsDepotB) continue;
        // The pointer looks into the live object table, so the condition below sees the stock as
        // it is after each visit. As retry tests the condition first, a depot with neither of the
        // two goods costs no walk.
        const uint16_t* stock = s().objectTable[n].goods.data();
        retry([&] { takeGoods(n, {kEisAmStiel, kKaminfeuer}); },
              [&] { return stock[kEisAmStiel] == 0 && stock[kKaminfeuer] == 0; }, "the depot keeps its goods");
    }
    check(s().partyGoods[kKaminfeuer] >= 1000 && s().partyGoods[kEisAmStiel] >= 800,
          "too few goods: " + std::to_string(s().partyGoods[kKaminfeuer]) + " fire, " +
              std::to_string(s().partyGoods[kEisAmStiel]) + " ice");
}

void Walkthrough::princesSupport() {
    stage = "the prince's support";
    // The talks must pass through these three states in this order, and each is waited for by
    // equality, so a state that is skipped fails the stage. Reaching kAgreed also frees the two
    // goods for tradeTrip.
    for (const PrinceTalks talk : {PrinceTalks::kWantsFire, PrinceTalks::kWantsIce, PrinceTalks::kAgreed}) {
        retry([&] { talkToThePrince(); }, [&] { return s().stage<PrinceTalks>() == talk; },
              "the prince's talks stay at " + std::to_string(s().quest(Quest::kPrinceTalks)));
    }
    check(s().pantraOrderDone == Order::kSupport, "the prince does not support Pantra");
}

void Walkthrough::ceaseFire() {
    stage = "the cease-fire";
    pantraOrder(Order::kRespect);
    check(s().truceState == Truce::kHolds, "no cease-fire");
    check(s().stage<PantraStage>() == PantraStage::kRespect, "no fourth order");
}

void Walkthrough::takeGarrison(int castle) {
    namespace depot = layout::depotPage;
    walkToRecord(castle);
    p_.command(Command::kEnter);
    p_.click(kAnywhere.x, kAnywhere.y);  // the arrival
    p_.click(layout::castleHall::kEnter);
    // Takes all five troop types. A type with no men is clicked through like the others, since the
    // success is judged by the caller from the party's head count.
    for (int t = 0; t < 5; ++t) {
        const layout::Rect& rows = depot::kTroopRows.rows.rect;
        p_.click(rows.centreX(), rows.top + depot::kRowPitch * t + depot::kRowPitch / 2);
        p_.send(keypadAll(depot::kKeypad));
        p_.click(depot::kTroopRows.toParty);
    }
    // Two screens lie on top of each other here: the first click closes the troop page, the second
    // leaves the hall beneath it.
    p_.click(depot::kExit);
    p_.click(layout::castleHall::kLeave);
    p_.sync();
    p_.advanceToOverworld(stage);
}

void Walkthrough::muster() {
    stage = "the muster";
    // The friendly castles' garrisons, the nearest first.
    for (int round = 0; round < 2; ++round) {
        // The search starts afresh each round from the party's new place. A castle emptied in the
        // first round has no men left and drops out by itself, so the second round finds another
        // one or stops.
        int best = -1, bestDistance = 0;
        for (int n = 1; n < kObjectCount; ++n) {
            const WorldObject& o = s().objectTable[n];
            if (o.kind != Kind::kCastle || n == s().neutralCastle || o.status > 4) continue;
            int men = 0;
            for (int t = 0; t < 5; ++t) men += o.troops[t];
            if (men == 0) continue;
            const auto [x, y] = StoryPlayer::cellOf(o);
            const int distance = std::abs(x - s().partyX) + std::abs(y - s().partyY);
            if (best < 0 || distance < bestDistance) best = n, bestDistance = distance;
        }
        if (best < 0) break;
        const int before = partyMen(s());
        takeGarrison(best);
        check(partyMen(s()) > before, "the castle's garrison did not join");
    }
    check(partyMen(s()) >= 200, "only " + std::to_string(partyMen(s())) + " men");
}

void Walkthrough::liberation() {
    stage = "the liberation";
    // The number is copied because a successful attack sets s().neutralCastle to 0, and the loop
    // must not read it again for its destination.
    const int castle = s().neutralCastle;
    for (int attack = 0; attack < 6 && s().stage<Rescue>() == Rescue::kNotYet; ++attack) {
        walkToRecord(castle);
        p_.command(Command::kAttack);
        p_.click(layout::attackQuestion::kAttack);
        p_.click(layout::battleScreen::kFight);
        ++now_.fights;
        p_.sync();
        p_.advanceToOverworld(stage);
    }
    check(s().stage<Rescue>() == Rescue::kCastleBeaten, "the neutral castle holds out");
    check(s().truceState == Truce::kEnded && s().neutralCastle == 0 && s().recruitingAllowed == 1, "no rescue");
    // From here on dungeonValue holds the record number of the Salan's castle, which
    // finaleRecruits and salanCastle use as their target.
    check(s().dungeonValue > 0 && s().objectTable[s().dungeonValue].kind == Kind::kSalanOwnCastle,
          "no Salan's castle");
}

// One visit may not bring the order, so the castle is entered anew up to four times. If the order
// is already in force, no visit is made.
void Walkthrough::pantraOrder(Order order) {
    retry(
        [&] {
            enterPantra();
            p_.sync();
            p_.advanceToOverworld(stage);
        },
        [&] { return s().pantraOrder == order; }, "the order is " + std::to_string(static_cast<int>(s().pantraOrder)));
}

void Walkthrough::retry(const std::function<void()>& attempt, const std::function<bool()>& done,
                        const std::string& what) {
    // The condition is tested before every attempt, so work already done is not repeated and zero
    // attempts is a valid outcome. An attempt must start from the overworld and end there, because
    // the next one begins with a walk.
    for (int n = 0; n < 4 && !done(); ++n) attempt();
    check(done(), what);
}

void Walkthrough::fifthOrder() {
    stage = "the fifth order";
    pantraOrder(Order::kNewspaper);
    check(s().pantraOrderObject > 0, "no town named");
}

void Walkthrough::clickInTownUntil(int x, int y, const std::function<bool()>& done) {
    // Stops on success, on the overworld or after 100 clicks, and does not tell which it was: the
    // caller has to test the condition itself.
    for (int n = 0; n < 100 && !done() && !p_.overworldShown(); ++n) {
        p_.click(x, y);
        p_.sync();
    }
    // Narration pages take any click, the square's leave button ends the visit.
    const layout::Rect& leave = layout::townSquare::kLeave.rect;
    // Clicking at the leave button serves both cases: it turns a page that is still open and, once
    // the square is showing, leaves the town.
    p_.advanceToOverworld(stage, leave.centreX(), leave.centreY());
}

// Makes a single visit without retry and clicks in the middle of the screen, so it suits only
// houses whose pages ask for no particular answer. Where an answer matters, lastra and dancer
// click on it themselves.
void Walkthrough::houseVisit(int town, const std::function<bool()>& done, const std::string& what) {
    enterTown(town);
    p_.click(layout::townSquare::kHouseDoor);
    p_.sync();
    clickInTownUntil(kAnywhere.x, kAnywhere.y, done);
    check(done(), what);
}

void Walkthrough::newspaperWoman() {
    stage = "the newspaper woman";
    houseVisit(s().pantraOrderObject, [&] { return s().pantraOrderDone == Order::kNewspaper; }, "she was not found");
}

void Walkthrough::sixthOrder() {
    stage = "the sixth order";
    pantraOrder(Order::kMask);
}

void Walkthrough::actress() {
    stage = "the actress";
    houseVisit(s().pantraOrderObject, [&] { return s().stage<Disguise>() == Disguise::kActressMet; },
               "she was not met");
    // This pending notice is what enterTown looks for at the next town, and dancer checks
    // afterwards that it was shown.
    check(s().counter(Counter::kDancerTown) > 0 && s().stage<DancerNotice>() == DancerNotice::kPending,
          "no dancer to find");
}

void Walkthrough::dancer() {
    stage = "the dancer";
    enterTown(s().counter(Counter::kDancerTown));
    p_.click(layout::townSquare::kHouseDoor);
    p_.sync();
    // Her question's right answer is the second; her pages take any click.
    const layout::Rect& second = layout::question::kAnswers[1].rect;
    clickInTownUntil(second.centreX(), second.centreY(),
                     [&] { return s().stage<Disguise>() == Disguise::kDancerAgreed; });
    check(s().stage<Disguise>() == Disguise::kDancerAgreed, "she kept the mask");
    check(s().stage<DancerNotice>() == DancerNotice::kShown, "the notice was not shown");
}

void Walkthrough::mask() {
    stage = "the mask";
    houseVisit(s().counter(Counter::kActressTown), [&] { return s().stage<Disguise>() == Disguise::kMaskHandedOver; },
               "the mask was not handed over");
    check(s().stage<EventChain>() == EventChain::kCounting, "the time machine does not start");
    // With no Pantra castle left in the table enterPantra fails its check, so every order has to
    // be fetched before the mask is handed over.
    for (int n = 1; n < kObjectCount; ++n) check(s().objectTable[n].kind != Kind::kPantraCastle, "Pantra stays");
}

// Strips the party down to one man and attacks, to see the way from a defeat to the start menu. It
// needs both a conquered and an enemy camp, and it ends in the file selector, so no stage that
// expects the overworld can follow it directly.
void Walkthrough::loseABattle() {
    namespace depot = layout::depotPage;
    stage = "the lost battle";
    int taken = -1, enemy = -1;
    for (int n = 1; n < kObjectCount; ++n) {
        if (taken < 0 && s().objectTable[n].kind == Kind::kConqueredCamp) taken = n;
        if (enemy < 0 && s().objectTable[n].kind == Kind::kEnemyCamp) enemy = n;
    }
    check(taken > 0 && enemy > 0, "no camps to lose at");
    walkToRecord(taken);
    p_.command(Command::kEnter);
    for (int t = 0; t < 5; ++t) {
        const layout::Rect& rows = depot::kTroopRows.rows.rect;
        p_.click(rows.centreX(), rows.top + depot::kRowPitch * t + depot::kRowPitch / 2);
        p_.send(keypadAll(depot::kKeypad));
        p_.click(depot::kTroopRows.toPlace);
    }
    // One man of the first type goes back to the party.
    const layout::Rect& rows = depot::kTroopRows.rows.rect;
    p_.click(rows.centreX(), rows.top + depot::kRowPitch / 2);
    // The keypad is cleared first so that the 1 is not added to digits already standing there.
    p_.send(keypadClear(depot::kKeypad) + typeOnKeypad(depot::kKeypad, "1"));
    p_.click(depot::kTroopRows.toParty);
    p_.click(depot::kExit);
    p_.sync();
    p_.advanceToOverworld(stage);
    // partyMen counts slot 5 as well, which the five rows above do not cover, so this holds only
    // for a party with nobody in that slot.
    check(partyMen(s()) == 1, "the party keeps " + std::to_string(partyMen(s())) + " men");

    walkToRecord(enemy);
    p_.command(Command::kAttack);
    p_.click(layout::battleScreen::kFight);
    p_.sync();
    // Through the battle and the defeat until the start menu's backdrop.
    for (int n = 0; n < 400 && !(p_.platform().lastPicture == layout::frame::kPicture.file && !p_.overworldShown()); ++n) {
        p_.wait(300);
        p_.click(kWayOut.x, kWayOut.y);
        p_.sync();
        // Reaching the overworld means that the party survived the battle, and then the defeat
        // under test can no longer come.
        if (p_.overworldShown()) p_.fail(stage + ": the party was not beaten");
    }
    check(p_.platform().lastPicture == layout::frame::kPicture.file, "no way back to the start menu");
    p_.click(layout::mainMenu::kNewGame);
    p_.sync();
    check(p_.platform().lastPicture == layout::fileSelector::kPicture.file, "the start menu does not answer");
}

int Walkthrough::nearest(const std::function<bool(int)>& fits) {
    int best = -1, bestDistance = 0;
    for (int n = 1; n < kObjectCount; ++n) {
        // Kind 0 marks a record whose object is gone, such as a destroyed generator. It is skipped
        // before fits is asked, so the callers' conditions need not think of it.
        if (s().objectTable[n].kind == 0 || !fits(n)) continue;
        const auto [x, y] = StoryPlayer::cellOf(s().objectTable[n]);
        const int distance = std::abs(x - s().partyX) + std::abs(y - s().partyY);
        // The distance is counted in cells along both axes, without regard to obstacles. At equal
        // distance the lower record number stays, and -1 means that nothing fits.
        if (best < 0 || distance < bestDistance) best = n, bestDistance = distance;
    }
    return best;
}

// Buys (or sells) everything it can of the goods, in their order.
void Walkthrough::shopAt(int town, bool buying, const std::vector<int>& goods) {
    namespace shop = layout::shop;
    enterTown(town);
    p_.click(layout::townSquare::kShopDoor);
    if (buying) p_.click(shop::kMode);  // the shop opens selling
    // The shop shows its stock and the sack: nothing to trade, no click.
    for (int g : goods) {
        // Buying looks at the town's stock, selling at the party's sack. The order of the list
        // matters when buying, because earlier goods use up the chips for later ones.
        if (buying ? s().objectTable[town].goods[g] == 0 : s().partyGoods[g] == 0) continue;
        p_.click(shop::slotCell(g).centreX(), shop::slotCell(g).centreY());
        p_.send(keypadAll(shop::kKeypad));
    }
    p_.click(shop::kLeave);
    leaveTown();
}

// What the prices of the shops say (as the shops show them; the friendly
// castles' halls named the cheap and the dear town at the muster): sell in
// the dear town, buy where the margin is best (the cheap town first, as long
// as it has stock), the best goods first.
// Returns what the trip brought, 0 when no town is worth a trip.
int64_t Walkthrough::tradeTrip() {
    // Both towns become known in the castle halls visited by muster, so no trade can be made
    // before that stage.
    const int dear = s().dearTown;
    check(s().cheapTown > 0 && dear > 0, "no cheap or dear town");
    // A listed price of 30 in the dear town brings 2 * 30 - 11 = 49 a unit. The cheap town asks
    // half its listed price, rounded down, other towns the full one.
    const auto sellPrice = [&](int g) { return 2 * s().objectPrices[dear][g] - 11; };
    const auto askedPrice = [&](int town, int g) {
        const int price = s().objectPrices[town][g];
        return town == s().cheapTown ? price / 2 : price;
    };
    // The prince's goods are kept until he has had them.
    const bool princeServed = s().stage<PrinceTalks>() >= PrinceTalks::kAgreed;
    // Goods whose bit is missing in the dear town's goodsMask are left out, since that is the only
    // place where a trip sells.
    const auto tradable = [&](int g) {
        return (princeServed || (g != kEisAmStiel && g != kKaminfeuer)) &&
               (s().objectTable[dear].goodsMask & (1 << g)) != 0;
    };
    // What a trip from the town would bring with the chips at hand.
    const auto tripGain = [&](int town) {
        int64_t chips = s().chips, gain = 0;
        std::vector<int> goods;
        for (int g = 0; g < kGoodsCount; ++g)
            if (tradable(g) && s().objectTable[town].goods[g] > 0 && sellPrice(g) > askedPrice(town, g))
                goods.push_back(g);
        std::stable_sort(goods.begin(), goods.end(), [&](int a, int b) {
            return sellPrice(a) - askedPrice(town, a) > sellPrice(b) - askedPrice(town, b);
        });
        // Plays the purchase through without touching the game. With 1000 chips, 30 units asked at
        // 20 and sold at 49 gain 870 and leave 400 chips; of the next goods, asked at 50 and sold
        // at 69, 8 units gain 152. The sum of 1022 is below kLeastTripGain, so this trip would not
        // be made.
        for (int g : goods) {
            const int64_t units = std::min<int64_t>(s().objectTable[town].goods[g], chips / askedPrice(town, g));
            chips -= units * askedPrice(town, g);
            gain += units * (sellPrice(g) - askedPrice(town, g));
        }
        return std::make_pair(gain, goods);
    };
    int source = -1;
    int64_t best = 0;
    for (int n = 1; n < kObjectCount; ++n) {
        const int kind = s().objectTable[n].kind;
        if (n == dear || kind < Kind::kTownFirst || kind > 6) continue;
        const int64_t gain = tripGain(n).first;
        // best starts at 0 and must be beaten, so a town without any gain never becomes the
        // source.
        if (gain > best) best = gain, source = n;
    }
    if (source < 0 || best < kLeastTripGain) return 0;
    // The real gain is taken from the chips before and after the trip, not from the forecast. A
    // trip that brings nothing fails here, which also keeps earn from going round forever.
    const int32_t before = s().chips;
    const std::vector<int> goods = tripGain(source).second;
    shopAt(source, true, goods);
    shopAt(dear, false, goods);
    check(s().chips > before, "a trip from " + std::to_string(source) + " brought nothing");
    ++now_.trips;
    now_.bestTrip = std::max<int64_t>(now_.bestTrip, s().chips - before);
    now_.traded += s().chips - before;
    noteChips();
    return s().chips - before;
}

bool Walkthrough::earn(int32_t target) {
    const std::string was = stage;
    // The longer name shows that a failure came while trading. It is put back only on the normal
    // way out, so a StageFailed thrown on a trip is recorded under the longer name.
    stage = was + ", trading";
    while (s().chips < target && tradeTrip() > 0) {
    }
    stage = was;
    return s().chips >= target;
}

void Walkthrough::secretDigits() {
    stage = "the secret digits";
    for (int digit = 1; digit <= 3; ++digit) {
        // The same kind of record serves four places: extra 1 to 3 are the digits, extra 4 is the
        // crystal trader. codeLock later reads the digits from the game state.
        const int place = findRecord([&](const WorldObject& o) { return o.kind == Kind::kDigitPlace && o.extra == digit; });
        check(place > 0, "no place for digit " + std::to_string(digit));
        walkToRecord(place);
        p_.command(Command::kEnter);
        p_.sync();
        p_.advanceToOverworld(stage);
    }
}

void Walkthrough::crystalsAndGenerators() {
    stage = "the shield generators";
    const int trader = findRecord([](const WorldObject& o) { return o.kind == Kind::kDigitPlace && o.extra == 4; });
    check(trader > 0, "no crystal trader");
    for (;;) {
        const int generator = nearest([&](int n) { return s().objectTable[n].kind == Kind::kShieldGenerator; });
        if (generator < 0) break;
        // A crystal already in hand is used first. Otherwise the trade aims at 80000 + 20000 =
        // 100000 chips, but only the price itself is required, so falling short of the purse does
        // not end the stage.
        if (s().crystals() == 0) {
            // Chips for the next trip are kept where the trade allows.
            earn(kCrystalPrice + kTradingPurse);
            check(s().chips >= kCrystalPrice,
                  "the trade brings only " + std::to_string(s().chips) + " chips for a crystal");
            const int32_t chips = s().chips;
            walkToRecord(trader);
            p_.command(Command::kEnter);
            p_.click(kAnywhere.x, kAnywhere.y);
            p_.click(layout::crystalTrader::kBuy);
            p_.sync();
            p_.advanceToOverworld(stage);
            check(s().crystals() == 1 && s().chips == chips - kCrystalPrice, "no crystal bought");
        }
        walkToRecord(generator);
        p_.command(Command::kDestroy);
        p_.click(layout::generator::kDestroy);
        p_.sync();
        p_.advanceToOverworld(stage);
        // A generator that stays would be found by nearest again and again, so the loop relies on
        // this check to come to an end.
        check(s().objectTable[generator].kind == 0, "the generator stands");
    }
    check(s().quest(Quest::kShieldDown) == 1, "the shield is up");
}


// Recruits in the towns that keep their offices until the party weighs
// kOutweigh times the enemy, every type the office has; trades first for what
// the men still missing cost.
void Walkthrough::recruitFor(const WorldObject& enemy) {
    namespace office = layout::recruiting;
    // Only kinds 2, 4 and 5 count as pools, and none of them is among the kinds that the time
    // machine removes.
    const auto isPool = [&](int n) {
        const WorldObject& o = s().objectTable[n];
        if (o.kind != 2 && o.kind != 4 && o.kind != 5) return false;
        int men = 0;
        for (int t = 0; t < 5; ++t) men += o.troops[t];
        return men > 0;
    };
    // An office may ask for goods the party has not got: on to the next.
    std::vector<int> refused;
    const auto worthAVisit = [&](int n) {
        return isPool(n) && std::find(refused.begin(), refused.end(), n) == refused.end();
    };
    // An enemy of weight 300 asks for a party of 600. A party of 200 then tries to earn 400 * 250
    // = 100000 chips before it recruits. The weight is taken once, and a party already heavy
    // enough makes no visit at all.
    const int wanted = kOutweigh * weightOf(enemy);
    for (int visit = 0; visit < 12 && partyWeight(s()) < wanted; ++visit) {
        const int town = nearest(worthAVisit);
        if (town < 0) return;  // the men there are will have to do
        // While the trade still pays, chips are kept for the next trip.
        const bool tradeLeft = earn((wanted - partyWeight(s())) * kChipsPerWeight);
        // If the sum was earned, 20000 chips stay untouched for further trips. If the trade has
        // dried up, keeping them has no use and all may go into men.
        const int64_t purse = tradeLeft ? kTradingPurse : 0;
        const int before = partyMen(s());
        enterTown(town);
        p_.click(layout::townSquare::kRecruitingDoor);
        p_.sync();
        // The office shows what each type wants: goods are paid in full,
        // chips down to the purse.
        int64_t chips = s().chips;
        for (int t = 0; t < 5; ++t) {
            const RecruitOffer& offer = s().recruitOffers[t];
            p_.click(office::kTypes[t]);
            if (offer.payKind != kPayInChips) {
                p_.send(keypadAll(office::kKeypad));
                continue;
            }
            // With 30000 chips, a purse of 20000 and a price of 400 the party can pay 10000 / 400
            // = 25 men, even if the town has 40. The lower bound of 0 covers a party that holds
            // less than the purse.
            const int64_t men = std::min<int64_t>(s().objectTable[town].troops[t],
                                                  std::max<int64_t>(0, chips - purse) / offer.pricePerMan);
            if (men == 0) continue;
            p_.send(typeOnKeypad(office::kKeypad, std::to_string(men)) + keypadOk(office::kKeypad));
            // The loop does not wait for the game, so it keeps its own account and gives later
            // types only what earlier ones left.
            chips -= men * offer.pricePerMan;
        }
        p_.click(office::kLeave);
        leaveTown();
        // A visit that added nobody would otherwise be repeated, because the town still has men
        // and may still be the nearest. The list lasts for this call only, so a later call tries
        // the town again.
        if (partyMen(s()) == before) refused.push_back(town);
    }
}

bool Walkthrough::attackUnit(int record) {
    walkToRecord(record);
    p_.command(Command::kAttack);
    p_.click(layout::battleScreen::kFight);
    ++now_.fights;
    p_.sync();
    p_.advanceToOverworld(stage);
    return s().objectTable[record].kind != Kind::kSalanUnit;
}

void Walkthrough::salanUnits() {
    stage = "the Salan units";
    // Two units are left standing on purpose of this bound. The weakest is chosen anew each time,
    // so the party grows with its opponents, and at equal numbers the lower record comes first.
    while (s().salanUnitCount > 2) {
        int weakest = -1;
        for (int n = 1; n < kObjectCount; ++n)
            if (s().objectTable[n].kind == Kind::kSalanUnit &&
                (weakest < 0 || menOf(s().objectTable[n]) < menOf(s().objectTable[weakest])))
                weakest = n;
        check(weakest > 0, "the unit count is wrong");
        recruitFor(s().objectTable[weakest]);
        int attacks = 0;
        while (!attackUnit(weakest)) check(++attacks < 6, "the unit holds out");
    }
    // The units' loot goes to the dear town.
    const int32_t before = s().chips;
    std::vector<int> loot;
    // Sells everything in the sack that the dear town accepts, not only what the units dropped, so
    // the recorded loot can include goods carried since earlier stages.
    for (int g = 0; g < kGoodsCount; ++g)
        if (s().partyGoods[g] > 0 && (s().objectTable[s().dearTown].goodsMask & (1 << g)) != 0) loot.push_back(g);
    if (!loot.empty()) shopAt(s().dearTown, false, loot);
    now_.loot = s().chips - before;
    noteChips();
}

// The time machine counts the party's steps after the mask: three raids,
// each on the first five towns of its kind in record order.
void Walkthrough::timeMachine() {
    stage = "the time machine";
    // The victims are noted before the first step, because a raid sets their kind to 0 and they
    // could not be found by kind afterwards.
    std::vector<int> victims;
    for (int kind : {1, 3, 6}) {
        int taken = 0;
        for (int n = 1; n < kObjectCount && taken < 5; ++n)
            if (s().objectTable[n].kind == kind) victims.push_back(n), ++taken;
    }
    const int homeX = s().partyX, homeY = s().partyY;
    int stepX = homeX + 1, stepY = homeY;
    const int neighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // Takes the first of the four neighbours whose terrain is not 0. The party then paces between
    // that cell and its starting cell, even steps out and odd steps back, so it adds steps to the
    // count without going anywhere.
    for (const auto& d : neighbours)
        if (terrainAt(s(), homeX + d[0], homeY + d[1]) != 0) {
            stepX = homeX + d[0], stepY = homeY + d[1];
            break;
        }
    for (int step = 0; step < 600 && s().stage<EventChain>() != EventChain::kFinished; ++step) {
        if (step % 2 == 0)
            p_.walkTo(stepX, stepY, stage);
        else
            p_.walkTo(homeX, homeY, stage);
    }
    check(s().stage<EventChain>() == EventChain::kFinished && s().quest(Quest::kEventRounds) == 3,
          "the time machine is not done");
    for (int n : victims)
        check(s().objectTable[n].kind == 0, "town " + std::to_string(n) + " still stands");
}

void Walkthrough::codeLock() {
    namespace panel = layout::lockPanel;
    stage = "the code lock";
    std::vector<int> sites;
    for (int n = 1; n < kObjectCount; ++n)
        if (s().objectTable[n].kind == Kind::kDungeon) sites.push_back(n);
    check(!sites.empty(), "no sites");
    // Which site holds the lock is found by trying.
    for (int site : sites) {
        walkToRecord(site);
        p_.command(Command::kEnter);
        p_.sync();
        // The picture shown after entering tells whether this site has the lock. Any other site is
        // just left again, and the search goes on with the next record.
        if (p_.platform().lastPicture == layout::lockDoor::kPicture.file) {
            p_.click(layout::lockDoor::kLock);
            const layout::Area* wheels[] = {&panel::kWheelA, &panel::kWheelB, &panel::kWheelC};
            for (int k = 0; k < 3; ++k) {
                const int digit = s().secretDigit(k);
                // Rows count from digit 1: with a step of 10, digit 1 is clicked at base + 7 and
                // digit 4 at base + 37.
                p_.click(wheels[k]->rect.centreX(), panel::kDigitRowBase + panel::kDigitStep * (digit - 1) + 7);
            }
            p_.sync();
        }
        p_.advanceToOverworld(stage);
        if (s().quest(Quest::kLockOpened) == 1) return;
    }
    check(false, "no site opened");
}

// The Salan's castle stands since the liberation: its army is met with the
// recruits bought while every town still trades.
void Walkthrough::finaleRecruits() {
    stage = "the finale's recruits";
    check(s().dungeonValue > 0, "no Salan's castle");
    // The recruiting towns and the trade are used while they are complete. salanCastle asks for
    // recruits again, but that call returns at once if the party is still heavy enough.
    recruitFor(s().objectTable[s().dungeonValue]);
}

void Walkthrough::salanCastle() {
    stage = "the Salan's castle";
    const int castle = s().dungeonValue;
    check(castle > 0 && s().objectTable[castle].kind == Kind::kSalanOwnCastle, "no castle");
    for (int attack = 0; attack < 6 && !p_.ended(); ++attack) {
        // A stalled battle sends the survivors home: more men for the next.
        recruitFor(s().objectTable[castle]);
        check(partyMen(s()) > 0, "no men left to attack with");
        walkToRecord(castle);
        p_.command(Command::kAttack);
        p_.click(layout::battleScreen::kFight);
        ++now_.fights;
        p_.sync();
        // The victory sequence ends the program.
        for (int n = 0; n < 400 && !p_.ended() && !p_.overworldShown(); ++n) {
            // The click comes only when the screen has not changed during the wait, so running
            // animation is left alone and only a picture that stands still is clicked away.
            const uint64_t before = p_.screenHash();
            p_.wait(300);
            p_.sync();
            if (!p_.ended() && p_.screenHash() == before) {
                p_.click(kWayOut.x, kWayOut.y);
                p_.sync();
            }
        }
        // The loop can end through victory, defeat or a return to the overworld. Only the last
        // leads to another attack, and a defeat is reported here under its own message.
        check(!p_.platform().defeatShown, "the party was beaten");
    }
    check(p_.ended() && p_.programReturned() && s().gameOver == GameOver::kVictory, "no victory");
    // The whole list is compared, so the number and order of the lines count too. The byte 0x9A is
    // the letter Ü in the DOS code pages 437 and 850, and the escape ends before the R because
    // that is no hex digit.
    const std::vector<std::string> farewell = {"", "", "", "", "DANKE F\x9aR IHR INTERESSE AN DIESEM VELKORIAN-GAME"};
    check(p_.platform().lastTextScreen == farewell, "no farewell");
}

// Starts each stage with an empty record, which attacks, trips and loot fill while it plays. The
// name is read only after the play, since the stage sets it itself.
void Walkthrough::measured(const std::function<void()>& play) {
    now_ = StageRecord{};
    const auto record = [&] {
        noteChips();
        now_.stage = stage;
        now_.chips = s().chips;
        curve.push_back(now_);
    };
    // A failed stage is recorded too, so curve ends with the place where the run stopped. Throwing
    // again is needed to keep wholeStory from going on with the next stage.
    try {
        play();
    } catch (const StageFailed&) {
        record();
        throw;
    }
    record();
}

// When moving a stage, keep these ties: muster before any trade, the prince's talks before the
// liberation, the digits before the lock, the recruits before the time machine removes towns, and
// the Pantra orders before the mask. The last stage ends the program, so nothing can be played
// after it.
void Walkthrough::wholeStory() {
    measured([this] { titleAndIntro(); });
    measured([this] { newGame(); });
    measured([this] { goodsSack(); });
    measured([this] { hiring(); });
    measured([this] { camps(); });
    measured([this] { firstOrder(); });
    measured([this] { lastra(); });
    measured([this] { secondOrder(); });
    measured([this] { letter(); });
    measured([this] { thirdOrder(); });
    measured([this] { goodsForThePrince(); });
    measured([this] { princesSupport(); });
    measured([this] { ceaseFire(); });
    measured([this] { muster(); });
    measured([this] { liberation(); });
    measured([this] { secretDigits(); });
    measured([this] { crystalsAndGenerators(); });
    measured([this] { salanUnits(); });
    measured([this] { finaleRecruits(); });
    measured([this] { fifthOrder(); });
    measured([this] { newspaperWoman(); });
    measured([this] { sixthOrder(); });
    measured([this] { actress(); });
    measured([this] { dancer(); });
    measured([this] { mask(); });
    measured([this] { timeMachine(); });
    measured([this] { codeLock(); });
    measured([this] { salanCastle(); });
}
