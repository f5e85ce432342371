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

template <size_t N>
PictureLayout on(const char* picture, const Areas<N>& areas, Point origin = {0, 0}) {
    return {picture, areas.data(), N, origin};
}

std::vector<PictureLayout> buildRegistry() {
    return {
        on("EISK0.MCP", frame::kAreas),
        on("EISK0A.MCP", frame::kAreas),
        on("EISK1.MCP", terrainSheet::kAreas),
        on("EISK2.MCP", overlaySheet::kAreas),
        on("EISB2.MCB", messageBox::kPositionAreas, messageBox::kOrigin),
        on("EISB3.MCB", messageBox::kAreas, messageBox::kOrigin),
        on("EISB10.MCB", messageBox::kAreas, messageBox::kOrigin),
        on("EISB11.MCB", messageBox::kAreas, messageBox::kOrigin),
        on("EISB40.MCB", messageBox::kAreas, messageBox::kOrigin),
        on("EISB30.MCB", messageBox::kPictureOnly, messageBox::kOrigin),
        on("EISB5.MCB", statisticsBox::kAreas, messageBox::kOrigin),
        on("EISB60.MCB", optionsBox::kAreas, optionsBox::kOrigin),
        on("EISB61.MCB", closeBox::kAreas, closeBox::kOrigin),
        on("EISB50.MCB", mainMenu::kAreas, mainMenu::kOrigin),
        on("EISB4.MCB", inspectionBox::kAreas, inspectionBox::kOrigin),
        on("FILE.MCP", fileSelector::kAreas),
        on("EIS205.MCP", crystals::kAreas),
        on("QOR0.MCP", studioLogo::kAreas),
        on("QOR2.MCP", studioValley::kAreas),
        on("EIST8.MCP", storyPages::kAreas),
        on("EIST9.MCP", storyPages::kAreas),

        on("EISK6.MCP", townSquare::kAreas),
        on("EISK8.MCP", shop::kAreas),
        on("EISK9.MCP", recruiting::kAreas),
        on("EISK9A.MCP", paymentIcons::kAreas),
        on("EISK30.MCP", costumeSheet::kAreas),
        on("EISK31.MCP", raidCostumes::kAreas),
        on("EISK32.MCP", raidDisguise::kAreas),
        on("EISK33.MCP", raidLoot::kAreas),
        on("EISK35.MCP", raidGuard::kAreas),
        on("EISK36.MCP", raidGuard::kAreas),
        on("EISK37.MCP", raidGuard::kAreas),
        on("EISK42A.MCP", raidVolunteers::kAreas),
        on("EISK42.MCP", raidSpoils::kAreas),

        on("EISD1.MCP", conversation::kAreas),
        on("EISD2.MCP", conversation::kAreas),
        on("EISK110.MCP", question::kAreas),
        on("EISK120.MCP", question::kAreas),
        on("EISK126.MCP", question::kAreas),
        on("EISD1B.MCP", castorGift::kAreas),
        on("EISD2A.MCP", automatonGift::kAreas),

        on("EISK106.MCP", reception::kAreas),
        on("EISK104.MCP", pantraSpeaks::kAreas),
        on("EISK101.MCP", pantraGives::kAreas),
        on("EISK110C.MCP", authorisation::kAreas),
        on("EISK110B.MCP", speakers::kPictureAreas),
        on("EISK111.MCP", lateOrders::kAreas),
        on("EISK81E1.MCP", ceaseFire::kAreas),
        on("EISK81E3.MCP", speakers::kPictureAreas),
        on("EISK81D.MCP", speakers::kPictureAreas),
        on("EISK122.MCP", speakers::kPictureAreas),
        on("EISK123.MCP", speakers::kPictureAreas),
        on("EISK125.MCP", speakers::kPictureAreas),
        on("EISK61.MCP", talkingHead::kAreas),
        on("EISK63E.MCP", talkingHead::kPictureAreas),

        on("EISK81A.MCP", princeHall::kAreas),
        on("EISK84a.MCP", castleHall::kAreas),
        on("EISK82.PIC", refusalPage::kAreas),
        on("EISK85.MCP", attackQuestion::kAreas),
        on("EISK81.MCP", castleArrival::kAreas),
        on("EISK50.MCP", castleAttackNotice::kAreas),
        on("EISK158A.MCP", dancerNotice::kAreas),
        on("EISK70.MCP", depotPage::kTroopAreas),
        on("EISK72.MCP", depotPage::kTroopAreas),
        on("EISK71.MCP", depotPage::kGoodsAreas),
        on("EISK159.MCP", depotPage::kGoodsAreas),
        on("EISK155.MCP", depotPage::kGoodsAreas),
        on("EISK156.MCP", depotPage::kGoodsAreas),
        on("EISA0.MCP", orderNote::kAreas),
        on("EISA1.MCP", orderNote::kAreas),
        on("EISA2.MCP", orderNote::kAreas),
        on("EISA3.MCP", orderNote::kAreas),
        on("EISA4.MCP", orderNote::kAreas),
        on("EISA5.MCP", orderNote::kAreas),
        on("EISA6.MCP", orderNote::kAreas),
        on("EISK12B.MCP", gangDemand::kAreas),

        on("EISK53.MCP", battleScreen::kAreas),
        on("EISK54.MCP", battleScreen::kAreas),
        on("EISK55.MCP", battleScreen::kAreas),
        on("EISK56.MCP", battleScreen::kAreas),
        on("EISK57.MCP", battleScreen::kAreas),
        on("EISK59A.MCP", battleSheet::kFirstAreas),
        on("EISK59C.MCP", battleSheet::kSecondAreas),
        on("EISK59D.MCP", battleSheet::kThirdAreas),
        on("EISK59A1.MCP", offer::kAreas),
        on("EISK59D1.MCP", offer::kAreas),
        on("EISK59B.MCP", battleOutcome::kAreas),
        on("EISK180.MCP", cockpit::kAreas),
        on("EISK182.MCP", targetView::kAreas),
        on("EISK141.MCP", generatorCount::kAreas),
        on("EISK141A.MCP", generator::kAreas),
        on("EIS204.MCP", generatorLosses::kAreas),
        on("EIS201.MCP", crystalTrader::kAreas),
        on("EISK154.MCP", digitPlace::kAreas),
        on("EISK142A.MCP", lockDoor::kAreas),
        on("EISK142C.MCP", lockPanel::kAreas),
        on("EISK152.MCP", lockOpened::kAreas),
        on("EISK152A.MCP", lockOpenedImages::kAreas),

        on("EISK150.MCP", taskList::kAreas),
        on("HILFE.MCP", helpPage::kAreas),
        on("EISK0B.MCP", mapOverview::kAreas),
        on("EISK160A.MCP", openingCaptions::kAreas),
        on("EISK140B.MCP", defeatStrip::kAreas),
        on("EISK177.MCP", victoryStrip::kFirstAreas),
        on("EISK178.MCP", victoryStrip::kSecondAreas),

        on("EISK4.MCP", teleporter::kAreas),
        on("EISK41.MCP", statusPage::kAreas),
        on("EISK3.MCP", goodsSack::kAreas),
        on("EISK3A.MCP", goodsSack::kAreas),
        on("EISK12.MCP", troopList::kAreas),
        on("EISK12A.MCP", troopList::kAreas),
        on("EISK14.MCP", scoutReport::kAreas),
        on("EISK13.MCP", scoutReport::kAreas),
        on("EISK10.MCP", scoutReport::kAreas),
    };
}

}  // namespace

const std::vector<PictureLayout>& pictureLayouts() {
    static const std::vector<PictureLayout> registry = buildRegistry();
    return registry;
}

const PictureLayout* findPictureLayout(const char* picture) {
    for (const PictureLayout& entry : pictureLayouts())
        if (std::strcmp(entry.picture, picture) == 0) return &entry;
    return nullptr;
}

}  // namespace layout
