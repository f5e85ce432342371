/*
 * Lets the party destroy a shield generator with a crystal, or suffer its explosion when it has
 * none. Both entry points count the remaining generators by scanning the object table and type the
 * number over a picture. runShieldGenerator takes that count before it changes anything, and
 * destroyGenerator relies on this to recognise the last one. Destroying the last one sets the
 * kShieldDown quest flag, which ends the protection that the cannon's loss code gives the Salan's
 * own castle.
 */
#include "scenes/combat/ShieldGenerators.h"

#include <string>

#include "scenes/combat/LossRow.h"
#include "ground/SceneKit.h"
#include "ground/World.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "screen/Pages.h"
#include "screen/Pictures.h"
#include "screen/layout/CombatLayout.h"
#include "text/Font.h"

namespace {

constexpr int kLossRowMs = 200;
constexpr int kTroopRows = 6;  // the five fighting types and the workers

int countGenerators(const GameState& state) {
    int count = 0;
    // The scan starts at 1 because object 0 stands for no object; the comparison adds 1 for a
    // match and 0 otherwise.
    for (int n = 1; n < kObjectCount; ++n) count += state.objectTable[n].kind == Kind::kShieldGenerator;
    return count;
}

std::string countLine(int generators) {
    return "ES EXISTIEREN NOCH " + std::to_string(generators) + " SCHILDGENERATOREN !";
}

// The generator goes; its cell stays explored with nothing on it.
void destroyGenerator(GameState& state, int generators) {
    // The caller has checked that there is at least one crystal to spend.
    --state.crystals();
    const int object = state.currentObject;
    if (inRange(object, 1, kObjectCount - 1)) {
        WorldObject& record = state.objectTable[object];
        // The cell has to be found before cellKey is cleared below, as the key is the only link
        // from the record to the map.
        const Cell cell = keyToCell(record.cellKey);
        if (insideMap(cell.x, cell.y)) state.objectMap[cellIndex(cell.x, cell.y)] = kExploredBit;
        // An empty kind also takes the record out of the next countGenerators.
        record.kind = Kind::kEmpty;
        record.cellKey = 0;
    }
    // The count dates from before the removal, so 1 means that this was the last generator.
    if (generators == 1) state.quest(Quest::kShieldDown) = 1;
}

// Without a crystal the generator blows up on the party: each troop type
// loses a random share of up to a third of its men.
void blowUpOnParty(Game& game) {
    using namespace layout::generatorLosses;
    wipeToColour(game, 0, 0);
    loadScenePictureWithPalette(game, layout::generatorLosses::kBlast);
    dissolveToScreen(game, kScenePage);
    waitForClick(game);
    wipeToColour(game, 0, 0);
    loadScenePictureWithPalette(game, layout::generatorLosses::kPicture);
    dissolveToScreen(game, kScenePage);
    GameState& state = game.state;
    int y = kFirstLossRow;
    for (int type = 0; type < kTroopRows; ++type, y += kLossRowStep) {
        // The division drops the remainder: 100 men give a bound of 33. The loss therefore cannot
        // exceed the men present, and the unsigned count cannot wrap.
        const int loss = randomBelow(game, state.partyTroops[type] / 3);
        state.partyTroops[type] = static_cast<uint16_t>(state.partyTroops[type] - loss);
        drawLossRow(game, kTroopTypeNames[type], loss, y, kLossNameX, kLossEndX, kTextColour, kShadowColour);
        pauseMs(game, kLossRowMs);
    }
    waitForClick(game);
}

}  // namespace

void showShieldGeneratorCount(Game& game) {
    const std::string text = countLine(countGenerators(game.state));
    enterScenePicture(game, layout::generatorCount::kPicture);
    dissolveToScreen(game, kScenePage);
    using namespace layout::generatorCount;
    typeText(game, text.c_str(), kCentred, kCountLine.rect.top, kTextColour, kTransparent);
    waitForClick(game);
    leaveScenePicture(game);
}

void runShieldGenerator(Game& game) {
    using namespace layout::generator;
    const int generators = countGenerators(game.state);
    const std::string text = countLine(generators);
    enterScenePicture(game, layout::generator::kPicture);
    dissolveToScreen(game, kScenePage);
    typeText(game, text.c_str(), kCentred, kCountLine.rect.top, kTextColour, kTransparent);
    const SceneClick click = waitForAreaClick(game, {kLeave, kDestroy});
    if (click.on(kDestroy)) {
        if (game.state.crystals() > 0)
            destroyGenerator(game.state, generators);
        else
            blowUpOnParty(game);
    }
    leaveScenePicture(game);
}
