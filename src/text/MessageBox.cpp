/*
 * Shows a message box over the current screen and holds the game until it is closed. The box
 * number picks the picture, and the message number picks a fixed text, one of a few special
 * layouts or, failing both, the text the caller left in the file name buffer. The statistics
 * layout is filled from a count over the object table and the party.
 */
#include "text/MessageBox.h"

#include "core/ClickArea.h"
#include "core/World.h"
#include "screen/Input.h"
#include "screen/Pictures.h"
#include "text/Font.h"

namespace {

// The text and button positions below are screen coordinates, not offsets into the box, so moving
// the box means moving them as well.
constexpr int kBoxX = 20;
constexpr int kBoxY = 20;
constexpr int kTextLeft = 30;
constexpr int kTextRight = 260;
constexpr int kTextRow = 86;
constexpr int kVehicleTextRow = 66;
constexpr int kWhite = 255;
constexpr ClickArea kOkButton{121, 112, 171, 125};

const char* boxFile(int boxNumber) {
    switch (boxNumber) {
    case MessageBoxPicture::kTown: return "EISB3.MCB";
    case MessageBoxPicture::kUnitsMerge: return "EISB10.MCB";
    case MessageBoxPicture::kUnitAbsorbs: return "EISB11.MCB";
    case MessageBoxPicture::kRecruiting: return "EISB30.MCB";
    case MessageBoxPicture::kTimeMachine: return "EISB40.MCB";
    case MessageBoxPicture::kStatistics: return "EISB5.MCB";
    // Any number without its own picture gets this general box.
    default: return "EISB2.MCB";
    }
}

void typeBoxText(Game& game, const char* text, int row) {
    typeTextShadowed(game, text, kTextLeft, kTextRight, row, kWhite, -1);
}

void showVehiclePosition(Game& game) {
    typeBoxText(game, "KEIN FAHRZEUG DA !", kVehicleTextRow);
    drawText(game, 0, "X", 100, 81, kWhite, -1);
    drawNumber(game, 0, game.state.vehicleX, 116, 81, kWhite, -1);
    drawText(game, 0, "Y", 140, 81, kWhite, -1);
    drawNumber(game, 0, game.state.vehicleY, 156, 81, kWhite, -1);
}

void showStatistics(Game& game) {
    const StrengthStatistics counts = countStrengths(game.state);
    // Right-aligned at the same x, so the units of both totals stand under each other whatever
    // their length.
    drawNumberRight(game, 0, static_cast<int32_t>(counts.friendlyTotal), 190, 55, kWhite, -1);
    drawNumberRight(game, 0, static_cast<int32_t>(counts.enemyTotal), 190, 90, kWhite, -1);
    drawNumber(game, 0, counts.castles, 30, 45, kWhite, -1);
    drawNumber(game, 0, counts.neutralCastles, 30, 55, 65, -1);
    drawNumber(game, 0, counts.conqueredCamps, 55, 70, kWhite, -1);
    drawNumber(game, 0, counts.salanUnits, 80, 90, kWhite, -1);
    drawNumber(game, 0, counts.enemyCamps, 60, 110, kWhite, -1);
}

uint32_t strengthOf(const WorldObject& object) {
    uint32_t sum = object.value;  // troop type 5 is kept apart
    // Stops before troop type 5. A value of 10 with troops 1, 2, 3, 4, 5 gives 25, whatever the
    // sixth entry holds.
    for (int type = 0; type < 5; ++type) sum += object.troops[type];
    return sum;
}

}  // namespace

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
    // Null is a signal, not an error: showMessage looks at its special numbers only when there is
    // no text. Giving one of them a text here would switch its layout off.
    default: return nullptr;
    }
}

StrengthStatistics countStrengths(const GameState& state) {
    StrengthStatistics counts;
    // Starts at 1, so entry 0 of the table never counts.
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
            // Neutral castles are a part of the castles, not a group beside them: they also count
            // in the line above, and their men in the friendly total.
            if (object.status > 4) ++counts.neutralCastles;
            break;
        case Kind::kPantraCastle:
            // Adds its men to the friendly total without raising the number of castles.
            counts.friendlyTotal += strengthOf(object);
            break;
        default:
            break;
        }
    }
    // The party is not taken from the object table, so its men are added here; unlike for objects,
    // no entry is left out.
    for (uint16_t men : state.partyTroops) counts.friendlyTotal += men;
    return counts;
}

void showMessage(Game& game, int messageNumber, int boxNumber) {
    // Has to come before drawBox, which is given the box size kept in game.screen.
    loadBoxFile(game, 5, boxFile(boxNumber));
    hideMouse(game);
    drawBox(game, 5, 0, game.screen.boxPixelCount, game.screen.boxWidth, kBoxX, kBoxY);

    if (const char* text = messageText(messageNumber)) {
        // The fixed text passes through the shared file name buffer, so a name the caller kept
        // there is gone afterwards.
        setFileName(game, text);
        typeBoxText(game, game.fileNameBuffer(), kTextRow);
    } else if (messageNumber == Message::kRecruitingClosed) {
        // The picture says it all; any click closes it.
        waitForClick(game);
        hideMouse(game);
        // Returns here because this box has no OK button to wait for.
        return;
    } else if (messageNumber == Message::kNoVehicleHere) {
        showVehiclePosition(game);
    } else if (messageNumber == Message::kStatistics) {
        showStatistics(game);
    } else {
        // The way to show a free text: fill the buffer first, then pass a number that has neither
        // a text nor a layout.
        typeBoxText(game, game.fileNameBuffer(), kTextRow);
    }

    outlineClickAreas(game, 0, {kOkButton});
    // Clicks outside the button are ignored; there is no other way to close the box.
    do {
        showMouse(game);
        waitForClick(game);
    } while (!clickedIn(game, kOkButton));
    hideMouse(game);
}
