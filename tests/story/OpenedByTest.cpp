// Which of the story's and the party's pictures the overworld's commands
// open for the place on the party's cell, on both sides of each condition.
#include <gtest/gtest.h>

#include <functional>

#include "frame/CommandBar.h"
#include "core/HandWorld.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/PartyLayout.h"
#include "screen/layout/StoryLayout.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceMatch.h"

namespace {

constexpr int kPlace = 30;

class OpenedByTest : public SceneFixture {};

// Each case puts one object on the party's cell in a new game state, runs a single command and
// looks at the first picture the trace recorded.
TEST_F(OpenedByTest, EachCommandOpensItsPictureOnlyWhereItsConditionHolds) {
    struct Case {
        const char* what;
        uint8_t kind;
        Command command;
        // Runs last, after the object and the party's cell are set, so it can add the quest or
        // stage condition to a state that is otherwise ready.
        std::function<void(GameState&)> set;
        const char* picture;
        bool opens;  // false: the picture is not shown
    };
    const auto none = [](GameState&) {};
    // The returned function runs long after this call has ended, so value must be captured by
    // copy; a reference would dangle.
    const auto stage = [](PantraStage value) { return [=](GameState& s) { s.setStage(value); }; };
    // The lock opened, the field down and so many Salan units left.
    const auto unitsLeft = [](uint16_t units) {
        return [=](GameState& s) {
            s.quest(Quest::kLockOpened) = 1;
            s.quest(Quest::kShieldDown) = 1;
            s.salanUnitCount = units;
        };
    };
    // The cases come in neighbours around a condition: three units left against two, stage 1
    // against stage 2, and the same raid on the two depot kinds.
    const Case cases[] = {
        {"entering the depot of kind 150", Kind::kGoodsDepot, Command::kEnter, none, layout::depotPage::kGoodsDepot.file, true},
        {"raiding the depot of kind 150", Kind::kGoodsDepot, Command::kRaid, none, layout::depotPage::kGoodsDepot.file, true},
        {"entering the depot of kind 152", Kind::kGoodsDepotB, Command::kEnter, none, layout::depotPage::kSecondGoodsDepot.file, true},
        {"raiding the depot of kind 152", Kind::kGoodsDepotB, Command::kRaid, none, layout::depotPage::kSecondGoodsDepot.file, false},
        {"the Salan's castle with the lock closed", Kind::kSalanOwnCastle, Command::kAttack, none, layout::salanCastle::kLockClosed.file, true},
        {"the Salan's castle with three units left", Kind::kSalanOwnCastle, Command::kAttack, unitsLeft(3), layout::salanCastle::kNotYet.file, true},
        {"the Salan's castle with two units left", Kind::kSalanOwnCastle, Command::kAttack, unitsLeft(2), layout::salanCastle::kNotYet.file, false},
        {"attacking a town of kind 1", 1, Command::kAttack, none, layout::closedPlaces::kTown.file, true},
        {"attacking a town of kind 6", 6, Command::kAttack, none, layout::closedPlaces::kTown.file, true},
        {"entering a castle at stage 1", Kind::kCastle, Command::kEnter, stage(PantraStage::kHired), layout::closedPlaces::kOther.file, true},
        {"entering a castle at stage 2", Kind::kCastle, Command::kEnter, stage(PantraStage::kLetter), layout::closedPlaces::kOther.file, false},
    };
    for (const Case& c : cases) {
        // Clears what the case before has set, such as quest flags or the stage, which would
        // otherwise decide the next one.
        game().state = GameState{};
        placeObject(game().state, kPlace, c.kind, 20, 20, 1, "ORT");
        // The key must be made from the same 20, 20 as the object above, or the party wouldn't
        // stand on the place.
        game().state.partyCellKey = static_cast<uint16_t>(cellKey(20, 20));
        c.set(game().state);
        platform().startTrace();
        // One click closes a picture; a scene that wants more ends with the script.
        script(clickAnywhere());
        // Running out of script ends a longer scene with QuitRequested. Catching it here keeps the
        // events recorded so far, and the loop goes on.
        try {
            runCommand(game(), c.command);
        } catch (const QuitRequested&) {
        }
        const SceneTrace pictures = only(platform().sceneTrace(), {TraceKind::Picture});
        // Only the first picture counts, and the empty check must come before front(). A case that
        // expects false therefore passes when no picture is shown and also when another one comes
        // first.
        const bool shown = !pictures.empty() && pictures.front().text == c.picture;
        EXPECT_EQ(shown, c.opens) << c.what << "\n" << listTrace(pictures);
    }
}

}  // namespace
