// The walkthrough of the default world: the story's stages in their order,
// each played through the game's input by a StoryPlayer and checked in the
// game's tables. What the player reads to decide (prices, strengths, places)
// is what the shops, the scouts and the map show.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "screen/layout/DialogueLayout.h"
#include "story/StoryPlayer.h"

// What each stage of the story cost and brought: the measure of the
// default world's balance.
struct StageRecord {
    std::string stage;
    int32_t chips = 0;      // after the stage
    int32_t mostChips = 0;  // the most held during it
    int trips = 0;          // trading trips: a purchase and its sale
    int64_t bestTrip = 0;   // the most one of its trips brought
    int64_t traded = 0;     // what all its trips brought
    int32_t loot = 0;       // what its loot sold for
    int fights = 0;         // battles the party started
};

class Walkthrough {
public:
    explicit Walkthrough(StoryPlayer& player) : p_(player) {}

    // All stages in their order, from the program's start to the farewell.
    void wholeStory();

    // The stages; each returns when the changes it is for are seen, and
    // throws StageFailed naming itself otherwise.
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
    void muster();
    void liberation();
    // Trading trips until the chips reach the target or no town is worth a
    // trip; true when they reached it.
    bool earn(int32_t target);
    void secretDigits();
    void crystalsAndGenerators();
    void salanUnits();
    void finaleRecruits();
    void fifthOrder();
    void newspaperWoman();
    void sixthOrder();
    void actress();
    void dancer();
    void mask();
    void timeMachine();
    void codeLock();
    void salanCastle();

    // The losing run: all men but one left in a camp's depot, then an
    // attack on a camp that one man cannot take; the defeat leads back to
    // the start menu.
    void loseABattle();

    std::string stage;  // the stage being played, for the report
    std::vector<StageRecord> curve;  // one record per stage played by wholeStory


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
    void takeGarrison(int castle);
    // Clicks the point until the condition holds, then leaves the town.
    void clickInTownUntil(int x, int y, const std::function<bool()>& done);
    // Before the cease-fire the Salan's messages may swallow the clicks of a
    // visit: the visit is made again until it has done its work.
    void retry(const std::function<void()>& attempt, const std::function<bool()>& done, const std::string& what);
    void houseVisit(int town, const std::function<bool()>& done, const std::string& what);
    void pantraOrder(Order order);
    void shopAt(int town, bool buying, const std::vector<int>& goods);
    int64_t tradeTrip();
    int nearest(const std::function<bool(int)>& fits);
    void recruitFor(const WorldObject& enemy);
    bool attackUnit(int record);

    // Plays the stage and adds its record to the curve.
    void measured(const std::function<void()>& play);
    void noteChips() { now_.mostChips = std::max(now_.mostChips, s().chips); }

    StoryPlayer& p_;
    StageRecord now_;  // the stage being measured
};

// The men of the party, workers included.
int partyMen(const GameState& state);
