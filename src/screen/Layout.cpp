/*
 * Gathers the picture layouts that the headers of layout/ declare as constants into one list that
 * can be walked or searched by file name at run time. The list is built on the first call of
 * pictureLayouts, and findPictureLayout searches that same list, so a pointer it returns stays
 * valid until the program ends. A layout declared in a header can be found by name only once it
 * also stands in buildRegistry.
 */
#include "screen/Layout.h"

#include <cstring>

#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"
#include "screen/layout/PartyLayout.h"
#include "screen/layout/StoryLayout.h"
#include "screen/layout/TownLayout.h"

namespace layout {

namespace {

// The entries are copies of the constants, but their area pointers still lead to the headers'
// arrays, so those arrays must have static lifetime. Pictures that share one area table still need
// an entry each: battleScreen::kCastle and kCamp differ only in their file, EISK55.MCP and
// EISK56.MCP.
std::vector<PictureLayout> buildRegistry() {
    return {
        frame::kPicture, frame::kAlarmPicture, terrainSheet::kPicture, overlaySheet::kPicture, messageBox::kGeneralBox,
        messageBox::kTownBox, messageBox::kUnitsMergeBox, messageBox::kUnitAbsorbsBox, messageBox::kTimeMachineBox,
        messageBox::kRecruitingBox, statisticsBox::kPicture, optionsBox::kPicture, closeBox::kPicture,
        mainMenu::kPicture, inspectionBox::kPicture, fileSelector::kPicture, crystals::kPicture, studioLogo::kPicture,
        studioValley::kPicture, storyPages::kPages[0], storyPages::kPages[1],

        townSquare::kPicture, shop::kPicture, recruiting::kPicture, paymentIcons::kPicture, costumeSheet::kPicture,
        raidCostumes::kPicture, raidDisguise::kPicture, raidLoot::kPicture, raidGuard::kGuards[0],
        raidGuard::kGuards[1], raidGuard::kGuards[2], raidVolunteers::kPicture, raidSpoils::kPicture,

        conversation::kCastorPicture, conversation::kAutomatonPicture, question::kPantraAsks, question::kLastraAsks,
        question::kDancerAsks, castorGift::kPicture, automatonGift::kPicture,

        reception::kPicture, pantraSpeaks::kPicture, pantraGives::kPicture, authorisation::kPicture,
        speakers::kPantraOrders, lateOrders::kPicture, ceaseFire::kPicture, speakers::kPantraCeaseFire,
        speakers::kPrince, speakers::kNewspaperWoman, speakers::kActress, speakers::kDancer, talkingHead::kPicture,
        talkingHead::kFacePicture,

        princeHall::kPicture, castleHall::kPicture, refusalPage::kPicture, attackQuestion::kPicture,
        castleArrival::kPicture, castleAttackNotice::kPicture, dancerNotice::kPicture, depotPage::kDepotTroops,
        depotPage::kHelpTroops, depotPage::kDepotGoods, depotPage::kCastleGoods, depotPage::kSecondGoodsDepot,
        depotPage::kGoodsDepot, orderNote::kNotes[0], orderNote::kNotes[1], orderNote::kNotes[2], orderNote::kNotes[3],
        orderNote::kNotes[4], orderNote::kNotes[5], orderNote::kNotes[6], gangDemand::kPicture,

        battleScreen::kAttackedCastle, battleScreen::kSalanCastle, battleScreen::kCastle, battleScreen::kCamp,
        battleScreen::kOpenField, battleSheet::kFirstSheet, battleSheet::kNeutralCastleSheet, battleSheet::kGangSheet,
        offer::kCampOffer, offer::kOtherOffer, battleOutcome::kPicture, cockpit::kPicture, targetView::kPicture,
        generatorCount::kPicture, generator::kPicture, generatorLosses::kPicture, crystalTrader::kPicture,
        digitPlace::kPicture, lockDoor::kPicture, lockPanel::kPicture, lockOpened::kPicture, lockOpenedImages::kPicture,

        taskList::kPicture, helpPage::kPicture, mapOverview::kPicture, openingCaptions::kPicture, defeatStrip::kPicture,
        victoryStrip::kFirstPicture, victoryStrip::kSecondPicture,

        teleporter::kPicture, statusPage::kPicture, goodsSack::kPicture, goodsSack::kLoot, troopList::kPicture,
        troopList::kGang, scoutReport::kTown, scoutReport::kCastle, scoutReport::kCamp,
    };
}

}  // namespace

const std::vector<PictureLayout>& pictureLayouts() {
    // Built when first asked for, so a caller that runs during the start-up of another source file
    // still gets the full list.
    static const std::vector<PictureLayout> registry = buildRegistry();
    return registry;
}

// The result points to the registry's copy, not to the constant in the header, so compare file
// names rather than addresses. `picture` must not be null, because strcmp reads it.
const PictureLayout* findPictureLayout(const char* picture) {
    // Searches in list order, so if two entries named the same file the earlier one would win.
    for (const PictureLayout& entry : pictureLayouts())
        if (std::strcmp(entry.file, picture) == 0) return &entry;
    return nullptr;
}

}  // namespace layout
