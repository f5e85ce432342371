// The makers of the default data set's pictures, one source file each.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/Catalogue.h"

// Each maker here takes the build context and returns the bytes of a file by value. The signatures
// are identical, so pairing a maker with the wrong file name still compiles; check any pairing
// against the name at the end of the line.
std::vector<uint8_t> makeTerrainSheet(const BuildContext& context);   // EISK1.MCP
std::vector<uint8_t> makeOverlaySheet(const BuildContext& context);   // EISK2.MCP
std::vector<uint8_t> makeOverworldFrame(const BuildContext& context); // EISK0.MCP
// File names that share a number differ by a trailing letter, here EISK0 and EISK0A, with EISK0B
// declared after the boxes. Compare the whole name, not only the number.
std::vector<uint8_t> makeAlarmFrame(const BuildContext& context);     // EISK0A.MCP
// The .MCB format is for boxes smaller than the screen. Its encoder, mcbFile, stores width, height
// and an origin looked up by name, so the name given there has to be the box's own.
std::vector<uint8_t> makeGeneralMessageBox(const BuildContext& context);   // EISB2.MCB
std::vector<uint8_t> makeTownMessageBox(const BuildContext& context);      // EISB3.MCB
std::vector<uint8_t> makeSalanGatherBox(const BuildContext& context);      // EISB10.MCB
std::vector<uint8_t> makeSalanAbsorbBox(const BuildContext& context);      // EISB11.MCB
// The boxes are not sorted by number: 30 and 40 stand before 5, 60, 4 and 50. Search by file name
// when looking for one.
std::vector<uint8_t> makeRecruitingClosedBox(const BuildContext& context); // EISB30.MCB
std::vector<uint8_t> makeTimeMachineBox(const BuildContext& context);      // EISB40.MCB
std::vector<uint8_t> makeStatisticsBox(const BuildContext& context);       // EISB5.MCB
std::vector<uint8_t> makeOptionsBox(const BuildContext& context);          // EISB60.MCB
std::vector<uint8_t> makeInspectionBox(const BuildContext& context);       // EISB4.MCB
std::vector<uint8_t> makeMainMenuBox(const BuildContext& context);         // EISB50.MCB
// The one name in this list that does not begin with EIS. From here on the full-screen .MCP format
// is back, for which mcpFile insists on 320 x 200.
std::vector<uint8_t> makeFileSelector(const BuildContext& context);        // FILE.MCP
std::vector<uint8_t> makeMapOverview(const BuildContext& context);         // EISK0B.MCP
// Scene pictures: raid, depots, notes, teleporter, party displays, cockpit,
// shield generators, crystals and the code lock.
std::vector<uint8_t> makeCostumeSheet(const BuildContext& context);     // EISK30.MCP
std::vector<uint8_t> makeCostumeChoice(const BuildContext& context);    // EISK31.MCP
std::vector<uint8_t> makeDisguiseChoice(const BuildContext& context);   // EISK32.MCP
std::vector<uint8_t> makeLootChoice(const BuildContext& context);       // EISK33.MCP
// The three guard pictures use consecutive numbers, 35 to 37, and the raid's two outcomes follow
// with 38 and 39.
std::vector<uint8_t> makeGuardSalan(const BuildContext& context);       // EISK35.MCP
std::vector<uint8_t> makeGuardPine(const BuildContext& context);        // EISK36.MCP
std::vector<uint8_t> makeGuardRed(const BuildContext& context);         // EISK37.MCP
std::vector<uint8_t> makeRaidLost(const BuildContext& context);         // EISK38.MCP
std::vector<uint8_t> makeRaidWon(const BuildContext& context);          // EISK39.MCP
std::vector<uint8_t> makeGoodsRobbed(const BuildContext& context);      // EISK42.MCP
std::vector<uint8_t> makeVolunteersFound(const BuildContext& context);  // EISK42A.MCP
// EISK15A shares its number with EISK15, which is declared much further down as
// makeNoAttackOnTowns.
std::vector<uint8_t> makeRaidedEnough(const BuildContext& context);     // EISK15A.MCP
std::vector<uint8_t> makeDepotTroops(const BuildContext& context);       // EISK70.MCP
// The goods pages of camp and castle stand side by side although their numbers, 71 and 159, are
// far apart.
std::vector<uint8_t> makeCampDepotGoods(const BuildContext& context);    // EISK71.MCP
std::vector<uint8_t> makeCastleDepotGoods(const BuildContext& context);  // EISK159.MCP
std::vector<uint8_t> makeReinforcement(const BuildContext& context);     // EISK72.MCP
std::vector<uint8_t> makeGoodsDepotHut(const BuildContext& context);     // EISK155.MCP
std::vector<uint8_t> makeGoodsDepotVault(const BuildContext& context);   // EISK156.MCP
std::vector<uint8_t> makeTaskList(const BuildContext& context);          // EISK150.MCP
// The note files use the prefix EISA instead of EISK. EISA0 and EISA0A are two separate notes, not
// two versions of one name.
std::vector<uint8_t> makeNoOrderNote(const BuildContext& context);       // EISA0.MCP
std::vector<uint8_t> makeLoyaltyNote(const BuildContext& context);       // EISA0A.MCP
// The digit in the function name equals the digit in the file name for all six order notes, so
// makeOrderNote4 belongs to EISA4. Six functions without a number parameter keep the signature the
// other makers have.
std::vector<uint8_t> makeOrderNote1(const BuildContext& context);        // EISA1.MCP
std::vector<uint8_t> makeOrderNote2(const BuildContext& context);        // EISA2.MCP
std::vector<uint8_t> makeOrderNote3(const BuildContext& context);        // EISA3.MCP
std::vector<uint8_t> makeOrderNote4(const BuildContext& context);        // EISA4.MCP
std::vector<uint8_t> makeOrderNote5(const BuildContext& context);        // EISA5.MCP
std::vector<uint8_t> makeOrderNote6(const BuildContext& context);        // EISA6.MCP
std::vector<uint8_t> makeTeleporter(const BuildContext& context);        // EISK4.MCP
std::vector<uint8_t> makeGoodsSack(const BuildContext& context);         // EISK3.MCP
std::vector<uint8_t> makeLoot(const BuildContext& context);              // EISK3A.MCP
std::vector<uint8_t> makeTroopList(const BuildContext& context);         // EISK12.MCP
// EISK12A and EISK12B share their number with the troop list in EISK12, yet both show the gang.
std::vector<uint8_t> makeGangJoins(const BuildContext& context);         // EISK12A.MCP
std::vector<uint8_t> makeGangDemand(const BuildContext& context);        // EISK12B.MCP
std::vector<uint8_t> makeScoutCastle(const BuildContext& context);       // EISK13.MCP
std::vector<uint8_t> makeScoutTown(const BuildContext& context);         // EISK14.MCP
std::vector<uint8_t> makeScoutSalanCamp(const BuildContext& context);    // EISK10.MCP
std::vector<uint8_t> makeStatusPage(const BuildContext& context);        // EISK41.MCP
std::vector<uint8_t> makeNoAttackOnTowns(const BuildContext& context);   // EISK15.MCP
std::vector<uint8_t> makeCastleClosed(const BuildContext& context);      // EISK65.MCP
std::vector<uint8_t> makeNeedDisguise(const BuildContext& context);      // EISK157.MCP
// The crystal pictures drop the K: EIS200 to EIS202 and EIS205. The two numbers between them, 203
// and 204, belong to the generator blast and its losses below.
std::vector<uint8_t> makeCrystalDisplay(const BuildContext& context);    // EIS205.MCP
std::vector<uint8_t> makeCrystalTrader(const BuildContext& context);     // EIS200.MCP
std::vector<uint8_t> makeCrystalOffer(const BuildContext& context);      // EIS201.MCP
std::vector<uint8_t> makeCrystalDeclined(const BuildContext& context);   // EIS202.MCP
std::vector<uint8_t> makeDigitPlace(const BuildContext& context);        // EISK154.MCP
std::vector<uint8_t> makeCockpit(const BuildContext& context);           // EISK180.MCP
std::vector<uint8_t> makeCannonMiss(const BuildContext& context);        // EISK181.MCP
std::vector<uint8_t> makeCannonShot(const BuildContext& context);        // EISK182.MCP
std::vector<uint8_t> makeShieldCount(const BuildContext& context);       // EISK141.MCP
std::vector<uint8_t> makeShieldGenerator(const BuildContext& context);   // EISK141A.MCP
std::vector<uint8_t> makeGeneratorBlast(const BuildContext& context);    // EIS203.MCP
std::vector<uint8_t> makeBlastLosses(const BuildContext& context);       // EIS204.MCP
// The door and its lock panel are told apart by the letters A, B and C after 142. The shield
// pictures above use 141 and 141A, so there the first one has no letter.
std::vector<uint8_t> makeLockedDoor(const BuildContext& context);        // EISK142A.MCP
std::vector<uint8_t> makeClosedDoor(const BuildContext& context);        // EISK142B.MCP
std::vector<uint8_t> makeLockPanel(const BuildContext& context);         // EISK142C.MCP
std::vector<uint8_t> makeTownSquare(const BuildContext& context);          // EISK6.MCP
std::vector<uint8_t> makeShop(const BuildContext& context);                // EISK8.MCP
std::vector<uint8_t> makeRecruitingOffice(const BuildContext& context);    // EISK9.MCP
// Nine icons stand 32 pixels apart in the top row: icon 3 starts at x = 96 and the chips, icon 8,
// at 256. That slot ends at 287, inside the 320 columns. The positions are part of the sheet's
// layout, so moving an icon moves its place in the file.
std::vector<uint8_t> makePaymentIcons(const BuildContext& context);        // EISK9A.MCP
std::vector<uint8_t> makeBattleForCastle(const BuildContext& context);     // EISK53.MCP
std::vector<uint8_t> makeBattleSalanCastle(const BuildContext& context);   // EISK54.MCP
std::vector<uint8_t> makeBattleNeutralCastle(const BuildContext& context); // EISK55.MCP
std::vector<uint8_t> makeBattleCamp(const BuildContext& context);          // EISK56.MCP
std::vector<uint8_t> makeBattleOpenField(const BuildContext& context);     // EISK57.MCP
// The letters after 59 do not follow the order of declaration: A, C and D come first, then A1 and
// D1, and B is last.
std::vector<uint8_t> makeBattleSheet(const BuildContext& context);         // EISK59A.MCP
std::vector<uint8_t> makeNeutralCastleSheet(const BuildContext& context);  // EISK59C.MCP
std::vector<uint8_t> makeGangSheet(const BuildContext& context);           // EISK59D.MCP
// EISK59A1 and EISK59D1 carry the letters of the battle and gang sheets plus a 1; dropping that
// digit would name a different picture.
std::vector<uint8_t> makeCampOffer(const BuildContext& context);           // EISK59A1.MCP
std::vector<uint8_t> makeOtherOffer(const BuildContext& context);          // EISK59D1.MCP
std::vector<uint8_t> makeBattleOutcome(const BuildContext& context);       // EISK59B.MCP
std::vector<uint8_t> makeCastorTalk(const BuildContext& context);          // EISD1.MCP
std::vector<uint8_t> makeAutomatonTalk(const BuildContext& context);       // EISD2.MCP
std::vector<uint8_t> makePrinceHall(const BuildContext& context);          // EISK81A.MCP
// The only file name here with a lower-case letter. Keep the spelling where names are compared
// exactly.
std::vector<uint8_t> makeCastleHall(const BuildContext& context);          // EISK84a.MCP
// The only .PIC in the list. Its encoder, picFile, returns the 320 x 200 pixels unchanged, that is
// 64,000 bytes without header or palette, where the .MCP makers go through encodeMcp.
std::vector<uint8_t> makeHelpRefused(const BuildContext& context);         // EISK82.PIC
std::vector<uint8_t> makeAttackQuestion(const BuildContext& context);      // EISK85.MCP
std::vector<uint8_t> makePantraQuestions(const BuildContext& context);     // EISK110.MCP
std::vector<uint8_t> makeLastraQuestions(const BuildContext& context);     // EISK120.MCP
std::vector<uint8_t> makeDancerQuestion(const BuildContext& context);      // EISK126.MCP
