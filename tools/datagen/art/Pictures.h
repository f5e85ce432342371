// The makers of the default data set's pictures, one source file each.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/Catalogue.h"

std::vector<uint8_t> makeTerrainSheet(const BuildContext& context);   // EISK1.MCP
std::vector<uint8_t> makeOverlaySheet(const BuildContext& context);   // EISK2.MCP
std::vector<uint8_t> makeOverworldFrame(const BuildContext& context); // EISK0.MCP
std::vector<uint8_t> makeAlarmFrame(const BuildContext& context);     // EISK0A.MCP
std::vector<uint8_t> makeGeneralMessageBox(const BuildContext& context);   // EISB2.MCB
std::vector<uint8_t> makeTownMessageBox(const BuildContext& context);      // EISB3.MCB
std::vector<uint8_t> makeSalanGatherBox(const BuildContext& context);      // EISB10.MCB
std::vector<uint8_t> makeSalanAbsorbBox(const BuildContext& context);      // EISB11.MCB
std::vector<uint8_t> makeRecruitingClosedBox(const BuildContext& context); // EISB30.MCB
std::vector<uint8_t> makeTimeMachineBox(const BuildContext& context);      // EISB40.MCB
std::vector<uint8_t> makeStatisticsBox(const BuildContext& context);       // EISB5.MCB
std::vector<uint8_t> makeOptionsBox(const BuildContext& context);          // EISB60.MCB
std::vector<uint8_t> makeInspectionBox(const BuildContext& context);       // EISB4.MCB
std::vector<uint8_t> makeMainMenuBox(const BuildContext& context);         // EISB50.MCB
std::vector<uint8_t> makeFileSelector(const BuildContext& context);        // FILE.MCP
std::vector<uint8_t> makeMapOverview(const BuildContext& context);         // EISK0B.MCP
// Scene pictures: raid, depots, notes, teleporter, party displays, cockpit,
// shield generators, crystals and the code lock.
std::vector<uint8_t> makeCostumeSheet(const BuildContext& context);     // EISK30.MCP
std::vector<uint8_t> makeCostumeChoice(const BuildContext& context);    // EISK31.MCP
std::vector<uint8_t> makeDisguiseChoice(const BuildContext& context);   // EISK32.MCP
std::vector<uint8_t> makeLootChoice(const BuildContext& context);       // EISK33.MCP
std::vector<uint8_t> makeGuardSalan(const BuildContext& context);       // EISK35.MCP
std::vector<uint8_t> makeGuardPine(const BuildContext& context);        // EISK36.MCP
std::vector<uint8_t> makeGuardRed(const BuildContext& context);         // EISK37.MCP
std::vector<uint8_t> makeRaidLost(const BuildContext& context);         // EISK38.MCP
std::vector<uint8_t> makeRaidWon(const BuildContext& context);          // EISK39.MCP
std::vector<uint8_t> makeGoodsRobbed(const BuildContext& context);      // EISK42.MCP
std::vector<uint8_t> makeVolunteersFound(const BuildContext& context);  // EISK42A.MCP
std::vector<uint8_t> makeRaidedEnough(const BuildContext& context);     // EISK15A.MCP
std::vector<uint8_t> makeTownSquare(const BuildContext& context);          // EISK6.MCP
std::vector<uint8_t> makeShop(const BuildContext& context);                // EISK8.MCP
std::vector<uint8_t> makeRecruitingOffice(const BuildContext& context);    // EISK9.MCP
std::vector<uint8_t> makePaymentIcons(const BuildContext& context);        // EISK9A.MCP
std::vector<uint8_t> makeBattleForCastle(const BuildContext& context);     // EISK53.MCP
std::vector<uint8_t> makeBattleSalanCastle(const BuildContext& context);   // EISK54.MCP
std::vector<uint8_t> makeBattleNeutralCastle(const BuildContext& context); // EISK55.MCP
std::vector<uint8_t> makeBattleCamp(const BuildContext& context);          // EISK56.MCP
std::vector<uint8_t> makeBattleOpenField(const BuildContext& context);     // EISK57.MCP
std::vector<uint8_t> makeBattleSheet(const BuildContext& context);         // EISK59A.MCP
std::vector<uint8_t> makeNeutralCastleSheet(const BuildContext& context);  // EISK59C.MCP
std::vector<uint8_t> makeGangSheet(const BuildContext& context);           // EISK59D.MCP
std::vector<uint8_t> makeCampOffer(const BuildContext& context);           // EISK59A1.MCP
std::vector<uint8_t> makeOtherOffer(const BuildContext& context);          // EISK59D1.MCP
std::vector<uint8_t> makeBattleOutcome(const BuildContext& context);       // EISK59B.MCP
