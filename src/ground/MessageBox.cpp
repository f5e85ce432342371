/*
 * Draws a numbered message over the screen and waits until it is answered, and adds up the
 * strength totals that one of these messages displays. showMessage loads the box picture into the
 * compose page, draws it from there onto the screen and then picks the contents: a fixed text, the
 * vehicle's position, the totals, or what the caller left in fileNameBuffer. Fixed texts go
 * through fileNameBuffer too, so showing one replaces what was in it. Nothing here takes the box
 * off the screen again; that is left to the caller.
 */
#include "ground/MessageBox.h"

#include "ground/SceneKit.h"
#include "screen/layout/CoreLayout.h"
#include "ground/World.h"
#include "screen/Input.h"
#include "screen/Pictures.h"
#include "text/Font.h"

namespace {

using namespace layout::messageBox;
namespace stats = layout::statisticsBox;


// Returns a reference to a layout constant, not a copy: loadBoxInto keeps the address in the table
// of held pages, so the picture has to outlive this call.
const layout::PictureLayout& boxPicture(int boxNumber) {
    switch (boxNumber) {
    case MessageBoxPicture::kTown: return kTownBox;
    case MessageBoxPicture::kUnitsMerge: return kUnitsMergeBox;
    case MessageBoxPicture::kUnitAbsorbs: return kUnitAbsorbsBox;
    case MessageBoxPicture::kRecruiting: return kRecruitingBox;
    case MessageBoxPicture::kTimeMachine: return kTimeMachineBox;
    case MessageBoxPicture::kStatistics: return stats::kPicture;
    default: return kGeneralBox;
    }
}

void typeBoxText(Game& game, const char* text, int row) {
    typeTextShadowed(game, text, kTextLeft, kTextRight, row, kWhite, kTransparent);
}

void showVehiclePosition(Game& game) {
    typeBoxText(game, "KEIN FAHRZEUG DA !", kVehicleTextRow);
    drawTextAt(game, kScreenPage, "X", kVehicleXLabel, kWhite);
    drawNumberAt(game, kScreenPage, game.state.vehicleX, kVehicleX, kWhite);
    drawTextAt(game, kScreenPage, "Y", kVehicleYLabel, kWhite);
    drawNumberAt(game, kScreenPage, game.state.vehicleY, kVehicleY, kWhite);
}

void showStatistics(Game& game) {
    const StrengthStatistics counts = countStrengths(game.state);
    const auto number = [&](int32_t value, const layout::Area& place, int colour) {
        drawNumberAt(game, kScreenPage, value, place, colour);
    };
    // Both totals end at the same right edge, so their last digits line up. The casts cannot turn
    // negative: 319 objects with six full 16-bit entries each, plus the party's eight, stay below
    // 126 million.
    drawNumberRight(game, kScreenPage, static_cast<int32_t>(counts.friendlyTotal), stats::kTotalsRight,
                    stats::kFriendlyTotal.rect.top, kWhite, kTransparent);
    drawNumberRight(game, kScreenPage, static_cast<int32_t>(counts.enemyTotal), stats::kTotalsRight,
                    stats::kEnemyTotal.rect.top, kWhite, kTransparent);
    // The castle count already includes the neutral ones, so the second figure is a part of the
    // first: five castles, two of them with status 5, show as 5 and 2.
    number(counts.castles, stats::kCastles, kWhite);
    number(counts.neutralCastles, stats::kStrongCastles, stats::kStrongCastlesColour);
    number(counts.conqueredCamps, stats::kConqueredCamps, kWhite);
    number(counts.salanUnits, stats::kSalanUnits, kWhite);
    number(counts.enemyCamps, stats::kEnemyCamps, kWhite);
}

// Adds the object's value and its troop types 0 to 4; types 5 to 7 are left out. Value 100 with
// troops 10, 20, 0, 0, 5, 50 gives 135, the 50 workers not counted.
uint32_t strengthOf(const WorldObject& object) {
    uint32_t sum = object.value;  // troop type 5 is kept apart
    for (int type = 0; type < 5; ++type) sum += object.troops[type];
    return sum;
}

}  // namespace

// A null result makes showMessage look further: at its special numbers first, then at the caller's
// own text. A number given a text here therefore no longer reaches its special branch there.
const char* messageText(int messageNumber) {
    switch (messageNumber) {
    case Message::kNobodyNear: return "SORRY NIEMAND IN DER NAEHE !";
    case Message::kNoGoodsSack: return "DU HAST KEINEN WARENSACK !";
    case Message::kNoTeleporterSet: return "DU HAST KEIN TELEPORTER-SET !";
    case Message::kNoPlaceHere: return "KEINE ORTSCHAFT HIER AM PLATZ !";
    case Message::kNoSackNoEntry: return "OHNE WARENSACK ? KEIN ZUTRITT !";
    case Message::kNotInterested: return "KEINE INTERESSE AN DEM MIST !";
    case Message::kOutOfStock: return "SORRY NICHTS AM LAGER !";
    case Message::kNobodyHome: return "SORRY NIEMAND ZUHAUSE !";
    case Message::kSalanGather: return "SALANER SAMMELN SICH !!";
    case Message::kSuicidal: return "SELBSTMOERDER ODER WAS ???";
    case Message::kTooFewMen: return "ZUWENIG LEUTE DABEI !";
    case Message::kTruceAtRisk: return "DAS WUERDE DIE WAFFENRUHE GEFAEHRDEN!";
    case Message::kBetterNot: return "LIEBER NICHT !!!";
    case Message::kWrongMoment: return "IST NICHT DER RICHTIGE ZEITPUNKT!";
    case Message::kTooDangerous: return "IST ZU GEFAEHRLICH !";
    case Message::kNothingToDestroy: return "NICHTS DA WAS DU ZERSTOEREN KANNST!";
    case Message::kShieldField: return "DA IST EIN SCHUTZFELD UM DIE BURG !";
    case Message::kPrisonersAtRisk: return "DAS WUERDE DIE GEFANGENEN GEFAEHRDEN!";
    case Message::kDisguiseNeeded: return "WIR BRAUCHEN EINE BESTIMMTE TARNUNG!";
    case Message::kTimeMachineInUse: return "DIE ZEITMASCHINE WIRD BENUTZT !";
    case Message::kSaveFailed: return "SPEICHERN IST SCHIEFGEGANGEN !";
    case Message::kNotASavedGame: return "DAS IST KEIN SPIELSTAND !";
    case Message::kNotAWorld: return "DAS IST KEINE SPIELWELT !";
    default: return nullptr;
    }
}

StrengthStatistics countStrengths(const GameState& state) {
    StrengthStatistics counts;
    // Starts at 1 because record 0 stands for no object.
    for (int n = 1; n < kObjectCount; ++n) {
        const WorldObject& object = state.objectTable[n];
        switch (object.kind) {
        case Kind::kEnemyCamp:
            counts.enemyTotal += strengthOf(object);
            ++counts.enemyCamps;
            break;
        case Kind::kSalanUnit:
            counts.enemyTotal += strengthOf(object);
            ++counts.salanUnits;
            break;
        case Kind::kConqueredCamp:
            counts.friendlyTotal += strengthOf(object);
            ++counts.conqueredCamps;
            break;
        case Kind::kCastle:
            counts.friendlyTotal += strengthOf(object);
            ++counts.castles;
            // A neutral castle still adds its men to the friendly total and counts among the
            // castles; status 4 is not yet neutral, 5 is.
            if (object.status > 4) ++counts.neutralCastles;
            break;
        // Adds to the friendly total only; no counter includes this castle.
        case Kind::kPantraCastle:
            counts.friendlyTotal += strengthOf(object);
            break;
        default:
            break;
        }
    }
    // The party counts with all eight troop types, workers included, unlike the objects above.
    for (uint16_t men : state.partyTroops) counts.friendlyTotal += men;
    return counts;
}

// The two numbers are independent: messageNumber picks the contents, boxNumber only the picture
// behind them.
void showMessage(Game& game, int messageNumber, int boxNumber) {
    traceScene(game, trace::message, messageNumber, boxNumber);
    loadBoxInto(game, kComposePage, boxPicture(boxNumber));
    // The pointer is hidden before the screen page is drawn on; the wait for OK shows it again.
    hideMouse(game);
    drawBox(game, kComposePage, kScreenPage, game.screen.boxPixelCount, game.screen.boxWidth, kOrigin.x, kOrigin.y);

    if (const char* text = messageText(messageNumber)) {
        setFileName(game, text);
        typeBoxText(game, game.fileNameBuffer(), kTextRow);
    } else if (messageNumber == Message::kRecruitingClosed) {
        // The picture says it all; any click closes it.
        waitForClick(game);
        // The wait for OK hides the pointer when it ends; this early way out does it here, so both
        // leave it hidden.
        hideMouse(game);
        return;
    } else if (messageNumber == Message::kNoVehicleHere) {
        showVehiclePosition(game);
    } else if (messageNumber == Message::kStatistics) {
        showStatistics(game);
    } else {
        // For a number with neither a fixed text nor a branch of its own, the caller must have
        // filled fileNameBuffer before the call.
        typeBoxText(game, game.fileNameBuffer(), kTextRow);
    }

    // Enter, Space and Esc say OK too (the keys comfort).
    waitForAreaClick(game, AreaList{kOk}.key(kKeyEnter, kOk).key(kKeySpace, kOk).key(kKeyEscape, kOk));
}
