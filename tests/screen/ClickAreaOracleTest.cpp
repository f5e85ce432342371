// Every click area of the layout table against the rectangles the game's
// description gives, written out here a second time on purpose: the scene
// tests click the table's own centres, so an edge that is wrong in the table
// would pass them. This list is an oracle, not a source; nothing reads it
// but this test.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "screen/Layout.h"
#include "screen/layout/CombatLayout.h"
#include "screen/layout/CoreLayout.h"

namespace {

// x from..to, y from..to, both bounds inclusive, as the description writes them.
struct OracleArea {
    const char* name;
    int number;  // -1 for a single area
    int xFrom, xTo, yFrom, yTo;
};

struct OraclePictures {
    std::vector<const char*> pictures;  // pictures that share one layout
    std::vector<OracleArea> areas;
};

const std::vector<OracleArea> kFrame = {
    {"inspect", -1, 0, 9, 0, 9},
    {"shields", -1, 240, 254, 63, 80},
    {"crystals", -1, 255, 274, 63, 80},
    {"tasks", -1, 275, 294, 63, 80},
    {"options", -1, 295, 318, 63, 80},
    {"status", -1, 240, 254, 83, 99},
    {"order", -1, 255, 274, 83, 99},
    {"pause", -1, 275, 294, 83, 99},
    {"menu", -1, 295, 318, 83, 99},
    {"arrow left", -1, 246, 264, 126, 144},
    {"arrow right", -1, 291, 308, 126, 144},
    {"arrow up", -1, 267, 284, 116, 135},
    {"arrow down", -1, 267, 284, 140, 157},
    // The command bar: icon (x - 38) div 20, the last one 18 wide.
    {"icon", 0, 38, 57, 181, 195},
    {"icon", 1, 58, 77, 181, 195},
    {"icon", 2, 78, 97, 181, 195},
    {"icon", 3, 98, 117, 181, 195},
    {"icon", 4, 118, 137, 181, 195},
    {"icon", 5, 138, 157, 181, 195},
    {"icon", 6, 158, 177, 181, 195},
    {"icon", 7, 178, 197, 181, 195},
    {"icon", 8, 198, 217, 181, 195},
    {"icon", 9, 218, 237, 181, 195},
    {"icon", 10, 238, 257, 181, 195},
    {"icon", 11, 258, 275, 181, 195},
};

const std::vector<OracleArea> kOk = {{"ok", -1, 121, 171, 112, 125}};

// The depots' keypad band and exit (the keypad's top row at y 99).
const OracleArea kDepotKeypad{"keypad", -1, 225, 314, 100, 160};
const OracleArea kDepotExit{"exit", -1, 225, 314, 171, 199};

// Answer (y - 135) div 13 + 1 for y 135..199; the question shows rows up to
// 198 only, so the last bar is drawn to 198 (a click on row 199 still counts
// for answer 5, which the answer bars' own test clicks).
const std::vector<OracleArea> kAnswers = {
    {"answer", 1, 0, 319, 135, 147}, {"answer", 2, 0, 319, 148, 160}, {"answer", 3, 0, 319, 161, 173},
    {"answer", 4, 0, 319, 174, 186}, {"answer", 5, 0, 319, 187, 198},
};

// The battle menu as it lies on the sheet (shown at (78, 32): screen x 79..169).
const std::vector<OracleArea> kBattleMenu = {
    {"retreat", -1, 34, 124, 64, 97},
    {"talk", -1, 34, 124, 101, 153},
    {"fight", -1, 34, 124, 155, 199},
};

const std::vector<OraclePictures> kOracle = {
    {{"EISK0.MCP", "EISK0A.MCP"}, kFrame},
    {{"EISB2.MCB", "EISB3.MCB", "EISB10.MCB", "EISB11.MCB", "EISB40.MCB", "EISB5.MCB"}, kOk},
    {{"EISB60.MCB"}, {{"view", -1, 55, 121, 108, 125}, {"fog", -1, 122, 177, 108, 125}, {"close", -1, 178, 237, 108, 125}}},
    // The desktop's own question before the window closes a game, on box 60's row.
    {{"EISB61.MCB"}, {{"save", -1, 55, 121, 108, 125}, {"quit", -1, 122, 177, 108, 125}, {"go on", -1, 178, 237, 108, 125}}},
    {{"EISB50.MCB"},
     {{"new game", -1, 23, 172, 20, 34},
      {"load game", -1, 23, 172, 48, 61},
      {"save game", -1, 23, 172, 75, 88},
      {"music", -1, 23, 172, 102, 115},
      {"quit", -1, 23, 172, 129, 142}}},
    {{"EISB4.MCB"},
     {{"close", -1, 192, 243, 127, 139},
      {"up one", -1, 208, 220, 23, 31},
      {"page up", -1, 208, 220, 33, 42},
      {"first", -1, 208, 220, 44, 52},
      {"last", -1, 208, 220, 80, 88},
      {"page down", -1, 208, 220, 90, 98},
      {"down one", -1, 208, 220, 101, 108}}},
    {{"FILE.MCP"},
     {{"list", -1, 18, 194, 31, 94},
      {"one up", -1, 205, 217, 20, 28},
      {"page up", -1, 205, 217, 30, 38},
      {"first page", -1, 205, 217, 41, 49},
      {"last page", -1, 205, 217, 75, 83},
      {"page down", -1, 205, 217, 86, 94},
      {"one down", -1, 205, 217, 97, 104},
      {"main button", -1, 7, 59, 124, 136},
      {"new name", -1, 63, 115, 124, 136},
      {"spare button", -1, 120, 172, 124, 136},
      {"cancel", -1, 188, 241, 124, 136}}},

    {{"EISK6.MCP"},
     {{"leave", -1, 0, 38, 172, 181},
      {"recruiting door", -1, 61, 79, 101, 143},
      {"house door", -1, 153, 172, 101, 143},
      {"shop door", -1, 228, 245, 101, 143}}},
    {{"EISK8.MCP"},
     {{"leave", -1, 255, 305, 177, 191},
      {"mode", -1, 6, 146, 4, 33},
      {"slots", -1, 11, 219, 45, 165},
      {"keypad", -1, 225, 314, 90, 150}}},
    {{"EISK9.MCP"},
     {{"leave", -1, 255, 305, 177, 191},
      {"type", 0, 2, 50, 42, 93},
      {"type", 1, 69, 117, 42, 93},
      {"type", 2, 136, 184, 42, 93},
      {"type", 3, 203, 251, 42, 93},
      {"type", 4, 270, 318, 42, 93},
      {"keypad", -1, 225, 314, 100, 160}}},
    {{"EISK31.MCP"},
     {{"costume", 0, 8, 56, 46, 96},
      {"costume", 1, 58, 106, 46, 96},
      {"costume", 2, 8, 56, 98, 148},
      {"costume", 3, 58, 106, 98, 148},
      {"costume", 4, 108, 156, 98, 148},
      {"give up", -1, 255, 307, 179, 193}}},
    {{"EISK32.MCP"},
     {{"disguise", 0, 248, 296, 8, 58}, {"disguise", 1, 248, 296, 60, 110}, {"disguise", 2, 248, 296, 112, 162}}},
    {{"EISK33.MCP"},
     {{"goods", -1, 65, 221, 83, 95}, {"volunteers", -1, 65, 221, 105, 118}, {"chips", -1, 65, 221, 129, 140}}},

    {{"EISD1.MCP", "EISD2.MCP"},
     {{"topics", -1, 136, 299, 20, 119}, {"leave", -1, 269, 318, 134, 143}, {"next page", -1, 252, 265, 184, 195}}},
    {{"EISK110.MCP", "EISK120.MCP", "EISK126.MCP"}, kAnswers},

    {{"EISK81A.MCP"}, {{"talk", -1, 49, 100, 173, 186}}},
    {{"EISK84a.MCP"},
     {{"leave", -1, 271, 312, 185, 199}, {"help", -1, 271, 312, 153, 164}, {"enter", -1, 271, 312, 168, 179}}},
    {{"EISK85.MCP"}, {{"attack", -1, 92, 145, 155, 170}, {"back", -1, 92, 145, 175, 188}}},
    {{"EISK70.MCP", "EISK72.MCP"},
     {{"to the party", -1, 98, 112, 64, 78},
      {"to the place", -1, 119, 132, 64, 78},
      {"rows", -1, 98, 133, 82, 182},
      kDepotExit,
      kDepotKeypad}},
    {{"EISK71.MCP", "EISK159.MCP", "EISK155.MCP", "EISK156.MCP"},
     {{"to the party", -1, 98, 112, 7, 19},
      {"to the place", -1, 119, 132, 7, 19},
      {"rows", -1, 98, 133, 23, 188},
      kDepotExit,
      kDepotKeypad}},
    {{"EISK12B.MCP"},
     {{"leave", -1, 174, 207, 135, 151}, {"pay", -1, 213, 245, 135, 151}, {"refuse", -1, 250, 283, 135, 151}}},

    {{"EISK59A.MCP", "EISK59C.MCP", "EISK59D.MCP"}, kBattleMenu},
    {{"EISK59A1.MCP", "EISK59D1.MCP"}, {{"accept", -1, 240, 273, 166, 191}, {"refuse", -1, 278, 312, 166, 191}}},
    {{"EISK180.MCP"},
     {{"fuel to goods", -1, 42, 53, 75, 86},
      {"goods to fuel", -1, 74, 83, 75, 86},
      {"ammunition to goods", -1, 170, 182, 75, 86},
      {"goods to ammunition", -1, 200, 214, 75, 86},
      {"turn right", -1, 305, 315, 4, 16},
      {"turn left", -1, 305, 315, 38, 57},
      {"range up", -1, 75, 82, 143, 154},
      {"range down", -1, 75, 82, 183, 198},
      {"fire", -1, 95, 109, 164, 178},
      {"drive", -1, 246, 264, 164, 178},
      {"get out", -1, 290, 303, 164, 178}}},
    {{"EISK141A.MCP"}, {{"destroy", -1, 240, 273, 165, 190}, {"leave", -1, 277, 311, 165, 190}}},
    {{"EIS201.MCP"}, {{"buy", -1, 167, 239, 179, 194}, {"no", -1, 242, 314, 179, 194}}},
    {{"EISK142A.MCP"}, {{"lock", -1, 14, 26, 78, 84}}},
    {{"EISK142C.MCP"},
     {{"wheel a", -1, 207, 222, 53, 139}, {"wheel b", -1, 231, 245, 53, 139}, {"wheel c", -1, 255, 270, 53, 139}}},

    {{"EISK4.MCP"},
     {{"close", -1, 127, 177, 155, 168},
      {"select", -1, 55, 70, 52, 140},
      {"store", -1, 72, 89, 52, 140},
      {"jump", -1, 155, 188, 52, 140}}},
};

std::string describe(const char* name, int number, int xFrom, int xTo, int yFrom, int yTo) {
    std::string text = name;
    if (number >= 0) text += " " + std::to_string(number);
    return text + ": x " + std::to_string(xFrom) + ".." + std::to_string(xTo) + ", y " + std::to_string(yFrom) +
           ".." + std::to_string(yTo);
}

std::set<std::string> tableClickAreas(const layout::PictureLayout& entry) {
    std::set<std::string> areas;
    for (const layout::Area& area : entry)
        if (area.use == layout::Use::Click)
            areas.insert(describe(area.name, area.number, area.rect.left, area.rect.right, area.rect.top,
                                  area.rect.bottom));
    return areas;
}

// Area by area, each picture's click areas are the oracle's, no more, no less;
// a picture with controls that the oracle does not know fails too.
TEST(ClickAreaOracle, TheLayoutTableHoldsTheDescribedRectangles) {
    std::map<std::string, const OraclePictures*> byPicture;
    for (const OraclePictures& group : kOracle)
        for (const char* picture : group.pictures) byPicture[picture] = &group;

    for (const layout::PictureLayout& entry : layout::pictureLayouts()) {
        const std::set<std::string> table = tableClickAreas(entry);
        const auto found = byPicture.find(entry.file);
        if (found == byPicture.end()) {
            EXPECT_TRUE(table.empty()) << entry.file << " has click areas the oracle does not list";
            continue;
        }
        std::set<std::string> oracle;
        for (const OracleArea& area : found->second->areas)
            oracle.insert(describe(area.name, area.number, area.xFrom, area.xTo, area.yFrom, area.yTo));
        for (const std::string& area : oracle)
            EXPECT_TRUE(table.count(area)) << entry.file << " lacks " << area;
        for (const std::string& area : table)
            EXPECT_TRUE(oracle.count(area)) << entry.file << " holds " << area << ", which the oracle does not";
        byPicture.erase(found);
    }
    for (const auto& [picture, group] : byPicture) ADD_FAILURE() << picture << " is not in the layout table";
}

// Places that are clicked but never drawn are kept apart from their
// pictures' drawn areas: the inspection panel's hidden spot, and the row
// the crystal trader's offer waits on.
TEST(ClickAreaOracle, TheUndrawnPlacesThatAreClicked) {
    const struct {
        const layout::Area& area;
        OracleArea oracle;
    } places[] = {
        {layout::inspectionBox::kHiddenSpot, {"hidden spot", -1, 284, 285, 164, 165}},
        {layout::crystalTrader::kButtonRow, {"button row", -1, 0, 319, 179, 194}},
    };
    for (const auto& place : places) {
        const layout::Rect& r = place.area.rect;
        const OracleArea& o = place.oracle;
        EXPECT_EQ(describe(place.area.name, place.area.number, r.left, r.right, r.top, r.bottom),
                  describe(o.name, o.number, o.xFrom, o.xTo, o.yFrom, o.yTo));
        EXPECT_EQ(place.area.use, layout::Use::Click) << o.name;
    }
}

}  // namespace
