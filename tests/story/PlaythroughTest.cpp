// The default world played from the program's start as a player plays it:
// clicks and waits only, decided from what the screen and the tables show.
// Each stage checks what it should have changed, so that a broken step
// names itself and the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/World.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/TownLayout.h"
#include "story/StoryPlayer.h"
#include "support/ProgramRun.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"

namespace {

constexpr int kPassRate = 1000;

enum Icon { kTalkIcon = 2, kEnterIcon = 5, kAttackIcon = 7 };

constexpr int kCampsForTheFirstOrder = 8;

class Walkthrough {
public:
    explicit Walkthrough(StoryPlayer& player) : p_(player) {}

    // The stages in their order; each returns when its changes are seen.
    void titleAndIntro();
    void newGame();
    void goodsSack();
    void hiring();
    void camps();
    void firstOrder();
    void lastra();
    void secondOrder();
    void letter();
    void thirdOrder();
    void goodsForThePrince();
    void princesSupport();
    void ceaseFire();

    std::string stage;  // the stage being played, for the report

private:
    GameState& s() { return p_.state(); }
    void check(bool holds, const std::string& what) {
        if (!holds) p_.fail(stage + ": " + what);
    }
    int findRecord(const std::function<bool(const WorldObject&)>& fits) {
        for (int n = 1; n < kObjectCount; ++n)
            if (fits(s().objectTable[n])) return n;
        return -1;
    }
    void walkToRecord(int record) {
        const auto [x, y] = StoryPlayer::cellOf(s().objectTable[record]);
        p_.walkTo(x, y, stage);
    }
    void answer(int n) { p_.click(layout::question::kAnswers[n - 1]); }
    void enterPantra();
    bool attackCamp(int record);
    void enterTown(int town);
    void leaveTown();
    void takeGoods(int record, std::initializer_list<int> goods);
    void talkToThePrince();

    StoryPlayer& p_;
};

void Walkthrough::titleAndIntro() {
    stage = "the title and the intro";
    for (int n = 0; n < 400 && p_.platform().lastPicture != "EISK0.MCP"; ++n) {
        p_.click(160, 100);
        p_.sync();
    }
    check(p_.platform().lastPicture == "EISK0.MCP", "the start menu does not come");
}

void Walkthrough::newGame() {
    stage = "a new game";
    p_.click(layout::mainMenu::kNewGame);
    p_.sync();
    check(p_.platform().lastPicture == "FILE.MCP", "no file selector");
    p_.click(layout::fileSelector::kListRows[0]);
    p_.click(layout::fileSelector::kMainButton);
    p_.sync();
    p_.advanceToOverworld(stage);
    check(p_.game().worldFileName == "EIS.WLD", "the world is " + p_.game().worldFileName);
    check(s().chips == 2500 && s().quest(Quest::kPantraStage) == 0, "not a new game");
}

void Walkthrough::goodsSack() {
    stage = "the goods sack";
    const int castor = findRecord([](const WorldObject& o) { return o.kind == Kind::kPerson && (o.value & 0xFF) == 1; });
    check(castor > 0, "no Castor in the world");
    walkToRecord(castor);
    p_.command(kTalkIcon);
    p_.click(layout::conversation::kLeave);
    p_.click(160, 100);  // the gift
    p_.sync();
    p_.advanceToOverworld(stage);
    check(s().quest(Quest::kGoodsSack) == 1, "Castor gave no sack");
}

void Walkthrough::enterPantra() {
    const int pantra = findRecord([](const WorldObject& o) { return o.kind == Kind::kPantraCastle; });
    check(pantra > 0, "no Pantra");
    walkToRecord(pantra);
    p_.command(kEnterIcon);
}

void Walkthrough::hiring() {
    stage = "the hiring";
    enterPantra();
    // The greeting takes any click, so each click before a question is
    // already that question's answer; each answer is followed by the reaction.
    answer(4);
    answer(4);
    answer(3);
    answer(3);
    answer(2);
    answer(2);
    p_.sync();
    p_.advanceToOverworld(stage);
    check(s().quest(Quest::kPantraStage) == 1, "Pantra did not hire the party");
    check(s().chips == 2500 + 30000, "the chips are " + std::to_string(s().chips));
    check(s().partyTroops[0] == 10 && s().partyTroops[4] == 50, "the troops are not the hired ones");
}

// One attack on the camp, fought to its end; true when the camp is taken.
bool Walkthrough::attackCamp(int record) {
    walkToRecord(record);
    p_.command(kAttackIcon);
    p_.click(layout::battleScreen::kFight);
    p_.sync();
    // Offers are refused, the battle menu closed at once.
    p_.advanceToOverworld(stage);
    return s().objectTable[record].kind == Kind::kConqueredCamp;
}

void Walkthrough::camps() {
    stage = "the camps";
    // The weakest camps first, the nearest among equals.
    std::vector<int> camps;
    for (int n = 1; n < kObjectCount; ++n)
        if (s().objectTable[n].kind == Kind::kEnemyCamp) camps.push_back(n);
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
    camps.resize(std::min<size_t>(camps.size(), 12));
    while (s().campsConquered < kCampsForTheFirstOrder) {
        // The nearest of the weak ones left.
        int next = -1;
        for (int n : camps)
            if (s().objectTable[n].kind == Kind::kEnemyCamp && (next < 0 || distance(n) < distance(next))) next = n;
        check(next > 0, "too few camps left: " + std::to_string(s().campsConquered) + " taken");
        int attacks = 0;
        while (!attackCamp(next)) {
            check(s().objectTable[next].kind == Kind::kEnemyCamp, "the camp is gone");
            check(++attacks < 6, "the camp holds out");
        }
    }
}

void Walkthrough::firstOrder() {
    stage = "the first order";
    enterPantra();
    p_.sync();
    p_.advanceToOverworld(stage);
    check(s().pantraOrder == 1 && s().pantraOrderObject > 0, "no first order");
}

void Walkthrough::enterTown(int town) {
    walkToRecord(town);
    p_.command(kEnterIcon);
    if (s().quest(Quest::kDancerNotice) == 1) p_.click(160, 100);
}

void Walkthrough::leaveTown() {
    p_.click(layout::townSquare::kLeave);
    p_.sync();
    p_.advanceToOverworld(stage);
}

void Walkthrough::lastra() {
    stage = "Lastra";
    enterTown(s().pantraOrderObject);
    p_.click(layout::townSquare::kHouseDoor);
    for (int n = 0; n < 4; ++n) answer(2);  // two questions, each with its reaction
    p_.click(160, 100);                      // the warning
    leaveTown();
    check(s().pantraOrderDone == 1 && s().pantraOrder == 0 && s().gamePhase == 3, "Lastra was not found");
}

void Walkthrough::secondOrder() {
    stage = "the second order";
    enterPantra();
    p_.sync();
    p_.advanceToOverworld(stage);
    check(s().quest(Quest::kPantraStage) == 2 && s().pantraOrder == 2, "no letter to carry");
}

void Walkthrough::talkToThePrince() {
    check(s().neutralCastle > 0, "no neutral castle");
    walkToRecord(s().neutralCastle);
    p_.command(kEnterIcon);
    p_.click(layout::princeHall::kTalk);
    p_.sync();
    p_.advanceToOverworld(stage);
}

void Walkthrough::letter() {
    stage = "the letter";
    talkToThePrince();
    check(s().pantraOrderDone == 2, "the prince has not read the letter");
}

void Walkthrough::thirdOrder() {
    stage = "the third order";
    enterPantra();
    p_.sync();
    p_.advanceToOverworld(stage);
    check(s().quest(Quest::kPantraStage) == 3 && s().pantraOrder == 3, "no third order");
}

// Everything of the goods named, from a goods depot into the sack.
void Walkthrough::takeGoods(int record, std::initializer_list<int> goods) {
    namespace depot = layout::depotPage;
    walkToRecord(record);
    p_.command(kEnterIcon);
    for (int g : goods) {
        const layout::Rect& rows = depot::kGoodsRows.rows.rect;
        p_.click(rows.centreX(), rows.top + depot::kRowPitch * g + depot::kRowPitch / 2);
        p_.send(keypadAll(depot::kKeypad));
        p_.click(depot::kGoodsRows.toParty);
    }
    p_.click(depot::kExit);
    p_.sync();
    p_.advanceToOverworld(stage);
}

constexpr int kEisAmStiel = 0, kKaminfeuer = 3;

void Walkthrough::goodsForThePrince() {
    stage = "the goods for the prince";
    for (int n = 1; n < kObjectCount; ++n) {
        const int kind = s().objectTable[n].kind;
        if (kind == Kind::kGoodsDepot || kind == Kind::kGoodsDepotB) takeGoods(n, {kEisAmStiel, kKaminfeuer});
    }
    check(s().partyGoods[kKaminfeuer] >= 1000 && s().partyGoods[kEisAmStiel] >= 800,
          "too few goods: " + std::to_string(s().partyGoods[kKaminfeuer]) + " fire, " +
              std::to_string(s().partyGoods[kEisAmStiel]) + " ice");
}

void Walkthrough::princesSupport() {
    stage = "the prince's support";
    for (int talk = 1; talk <= 3; ++talk) {
        talkToThePrince();
        check(s().quest(Quest::kPrinceTalks) == talk, "the prince's talks stay at " +
                                                           std::to_string(s().quest(Quest::kPrinceTalks)));
    }
    check(s().pantraOrderDone == 3, "the prince does not support Pantra");
}

void Walkthrough::ceaseFire() {
    stage = "the cease-fire";
    enterPantra();
    p_.sync();
    p_.advanceToOverworld(stage);
    check(s().truceState == 1, "no cease-fire");
    check(s().quest(Quest::kPantraStage) == 4 && s().pantraOrder == 4, "no fourth order");
}

class PlaythroughTest : public ::testing::TestWithParam<uint32_t> {
protected:
    TempDir dir_;
};

TEST_P(PlaythroughTest, TheDefaultWorldPlaysFromTheStartToTheVictory) {
    StoryPlayer player(FROSTMARK_DATA_DIR, dir_.path(), GetParam(), kPassRate);
    Walkthrough walk(player);
    try {
        player.start();
        walk.titleAndIntro();
        walk.newGame();
        walk.goodsSack();
        walk.hiring();
        walk.camps();
        walk.firstOrder();
        walk.lastra();
        walk.secondOrder();
        walk.letter();
        walk.thirdOrder();
        walk.goodsForThePrince();
        walk.princesSupport();
        walk.ceaseFire();
    } catch (const StageFailed& failure) {
        ADD_FAILURE() << failure.what();
    }
    player.finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlaythroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
