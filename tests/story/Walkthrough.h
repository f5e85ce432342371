// The walkthrough of the default world: the story's stages in their order,
// each played through the game's input by a StoryPlayer and checked in the
// game's tables. What the player reads to decide (prices, strengths, places)
// is what the shops, the scouts and the map show.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "screen/layout/DialogueLayout.h"
#include "story/StoryPlayer.h"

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
    // Trips until the target or until no town is worth a trip; fails below enough.
    void trade(int32_t target, int32_t enough);
    void secretDigits();
    void crystalsAndGenerators();
    void salanUnits();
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
    void pantraOrder(int order);
    void shopAt(int town, bool buying, const std::vector<int>& goods);
    int nearest(const std::function<bool(int)>& fits);
    void recruitFor(const WorldObject& enemy);
    bool attackUnit(int record);

    StoryPlayer& p_;
};

// The men of the party, workers included.
int partyMen(const GameState& state);
