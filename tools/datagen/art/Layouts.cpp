#include "datagen/art/Layouts.h"

#include <stdexcept>

namespace {

using U = AreaUse;

// ---- Scene pictures: raid, depots, notes, teleporter, party displays,
// cockpit, shield generators, crystals and the code lock. ----

void addDepotPage(std::vector<PictureArea>& areas, const std::string& picture, bool troops) {
    const int arrowsTop = troops ? 64 : 7, arrowsBottom = troops ? 78 : 19;
    const int firstRow = troops ? 88 : 29, rows = troops ? 5 : 8;
    areas.push_back({picture, "to the party", U::Click, {98, arrowsTop, 112, arrowsBottom}});
    areas.push_back({picture, "to the place", U::Click, {119, arrowsTop, 132, arrowsBottom}});
    areas.push_back({picture, "rows", U::Click, troops ? Rect{98, 82, 133, 182} : Rect{98, 23, 133, 188}});
    areas.push_back({picture, "exit", U::Click, {225, 171, 314, 199}});
    areas.push_back({picture, "keypad", U::Click, {225, 100, 314, 160}});
    for (int row = 0; row < rows; ++row) {
        const int y = firstRow + 21 * row;
        areas.push_back({picture, "place " + std::to_string(row), U::Text, {40, y, 70, y + 8}});
        areas.push_back({picture, "party " + std::to_string(row), U::Text, {160, y, 190, y + 8}});
    }
    areas.push_back({picture, "frames", U::Stage, troops ? Rect{97, 82, 134, 185} : Rect{96, 24, 133, 190}});
    areas.push_back({picture, "amount", U::Text, {264, 135, 292, 142}});
}

// Five troop counts left-aligned at x, 21 pixels apart from y.
void addTroopRows(std::vector<PictureArea>& areas, const std::string& picture, int x, int y) {
    for (int troop = 0; troop < 5; ++troop)
        areas.push_back({picture, "troop " + std::to_string(troop), U::Text, {x, y + 21 * troop, x + 30, y + 21 * troop + 8}});
}

void addScoutPicture(std::vector<PictureArea>& areas, const std::string& picture) {
    areas.push_back({picture, "workers", U::Text, {60, 44, 90, 52}});
    areas.push_back({picture, "strength", U::Text, {270, 65, 300, 73}});
    addTroopRows(areas, picture, 60, 65);
    areas.push_back({picture, "time machine", U::Text, {20, 185, 90, 192}});
}

void addSceneAreas(std::vector<PictureArea>& areas) {
    areas.insert(areas.end(), {
        // Raid: costumes, disguises, loot, guard and dice.
        {"EISK31.MCP", "costume 0", U::Click, {8, 46, 56, 96}},
        {"EISK31.MCP", "costume 1", U::Click, {58, 46, 106, 96}},
        {"EISK31.MCP", "costume 2", U::Click, {8, 98, 56, 148}},
        {"EISK31.MCP", "costume 3", U::Click, {58, 98, 106, 148}},
        {"EISK31.MCP", "costume 4", U::Click, {108, 98, 156, 148}},
        {"EISK31.MCP", "give up", U::Click, {255, 179, 307, 193}},
        {"EISK32.MCP", "costume column", U::Stage, {247, 7, 296, 162}},
        {"EISK32.MCP", "disguise 0", U::Click, {248, 8, 296, 58}},
        {"EISK32.MCP", "disguise 1", U::Click, {248, 60, 296, 110}},
        {"EISK32.MCP", "disguise 2", U::Click, {248, 112, 296, 162}},
        {"EISK33.MCP", "disguise", U::Stage, {7, 8, 56, 59}},
        {"EISK33.MCP", "goods", U::Click, {65, 83, 221, 95}},
        {"EISK33.MCP", "volunteers", U::Click, {65, 105, 221, 118}},
        {"EISK33.MCP", "chips", U::Click, {65, 129, 221, 140}},
        {"EISK42A.MCP", "volunteers line", U::Text, {64, 120, 235, 128}},
        {"EISK42.MCP", "loot line", U::Text, {55, 140, 250, 148}},

        // Task list and order notes.
        {"EISK150.MCP", "tasks", U::Text, {10, 40, 302, 147}},

        // Teleporter: the marker sample is cut from the picture itself.
        {"EISK4.MCP", "marker", U::Copy, block(87, 17, 14, 12)},
        {"EISK4.MCP", "close", U::Click, {127, 155, 177, 168}},
        {"EISK4.MCP", "select", U::Click, {55, 52, 70, 140}},
        {"EISK4.MCP", "store", U::Click, {72, 52, 89, 140}},
        {"EISK4.MCP", "jump", U::Click, {155, 52, 188, 140}},
        {"EISK4.MCP", "label", U::Text, {87, 29, 134, 36}},
        {"EISK4.MCP", "party position", U::Text, {105, 40, 172, 47}},
        {"EISK4.MCP", "marks", U::Text, {92, 54, 153, 141}},
        {"EISK4.MCP", "selection", U::Stage, {56, 53, 69, 142}},

        // Party displays.
        {"EISK12B.MCP", "demand", U::Text, {110, 65, 310, 73}},
        {"EISK12B.MCP", "stock", U::Text, {110, 110, 310, 118}},
        {"EISK12B.MCP", "leave", U::Click, {174, 135, 207, 151}},
        {"EISK12B.MCP", "pay", U::Click, {213, 135, 245, 151}},
        {"EISK12B.MCP", "refuse", U::Click, {250, 135, 283, 151}},
        {"EISK41.MCP", "troops", U::Text, {35, 17, 65, 77}},
        {"EISK41.MCP", "goods", U::Text, {35, 82, 65, 181}},
        {"EISK41.MCP", "chips", U::Text, {240, 173, 300, 181}},
        {"EISK41.MCP", "castles", U::Text, {270, 20, 300, 28}},
        {"EISK41.MCP", "camps held", U::Text, {270, 50, 300, 58}},
        {"EISK41.MCP", "camps conquered", U::Text, {185, 135, 215, 143}},
        {"EISK41.MCP", "units destroyed", U::Text, {255, 135, 285, 143}},
        {"EIS205.MCP", "count line", U::Text, {99, 180, 226, 187}},

        // Cockpit: loading areas, controls and the figures it writes.
        {"EISK180.MCP", "fuel to goods", U::Click, {42, 75, 53, 86}},
        {"EISK180.MCP", "goods to fuel", U::Click, {74, 75, 83, 86}},
        {"EISK180.MCP", "ammunition to goods", U::Click, {170, 75, 182, 86}},
        {"EISK180.MCP", "goods to ammunition", U::Click, {200, 75, 214, 86}},
        {"EISK180.MCP", "turn right", U::Click, {305, 4, 315, 16}},
        {"EISK180.MCP", "turn left", U::Click, {305, 38, 315, 57}},
        {"EISK180.MCP", "range up", U::Click, {75, 143, 82, 154}},
        {"EISK180.MCP", "range down", U::Click, {75, 183, 82, 198}},
        {"EISK180.MCP", "fire", U::Click, {95, 164, 109, 178}},
        {"EISK180.MCP", "drive", U::Click, {246, 164, 264, 178}},
        {"EISK180.MCP", "get out", U::Click, {290, 164, 303, 178}},
        {"EISK180.MCP", "target cell", U::Stage, block(30, 153, 32, 32)},
        {"EISK180.MCP", "heading", U::Text, {288, 20, 292, 27}},
        {"EISK180.MCP", "shots", U::Text, {198, 12, 209, 19}},
        {"EISK180.MCP", "ammunition", U::Text, {192, 39, 209, 46}},
        {"EISK180.MCP", "fuel", U::Text, {66, 39, 83, 46}},
        {"EISK180.MCP", "range", U::Text, {72, 160, 83, 167}},
        {"EISK180.MCP", "message", U::Text, {117, 120, 211, 127}},
        {"EISK182.MCP", "target", U::Stage, block(89, 60, 32, 32)},
        {"EISK182.MCP", "losses", U::Text, {20, 20, 190, 114}},
        {"EISK182.MCP", "explosion 6", U::Copy, block(285, 144, 35, 51)},

        // Shield generators, crystal trader, digit places and the lock.
        {"EISK141.MCP", "count line", U::Text, {45, 180, 274, 187}},
        {"EISK141A.MCP", "count line", U::Text, {45, 154, 274, 161}},
        {"EISK141A.MCP", "destroy", U::Click, {240, 165, 273, 190}},
        {"EISK141A.MCP", "leave", U::Click, {277, 165, 311, 190}},
        {"EIS204.MCP", "losses", U::Text, {39, 39, 259, 113}},
        {"EIS201.MCP", "purse", U::Text, {10, 180, 130, 197}},
        {"EIS201.MCP", "buy", U::Click, {167, 179, 239, 194}},
        {"EIS201.MCP", "no", U::Click, {242, 179, 314, 194}},
        {"EISK154.MCP", "digit lines", U::Text, {108, 150, 217, 177}},
        {"EISK142A.MCP", "lock", U::Click, {14, 78, 26, 84}},
        {"EISK142C.MCP", "marker", U::Copy, block(0, 183, 20, 16)},
        {"EISK142C.MCP", "wheel a", U::Click, {207, 53, 222, 139}},
        {"EISK142C.MCP", "wheel b", U::Click, {231, 53, 245, 139}},
        {"EISK142C.MCP", "wheel c", U::Click, {255, 53, 270, 139}},
        {"EISK142C.MCP", "markers", U::Stage, {205, 52, 272, 142}},
    });
    for (int costume = 0; costume < 5; ++costume)
        areas.push_back({"EISK30.MCP", "costume " + std::to_string(costume), U::Copy, block(50 * costume + 1, 0, 50, 156)});
    for (const char* guard : {"EISK35.MCP", "EISK36.MCP", "EISK37.MCP"}) {
        areas.push_back({guard, "disguise", U::Stage, block(13, 53, 50, 52)});
        areas.push_back({guard, "dice top", U::Stage, {68, 31, 254, 58}});
        areas.push_back({guard, "dice bottom", U::Stage, {68, 151, 254, 178}});
        areas.push_back({guard, "verdict", U::Text, {48, 170, 269, 187}});
        areas.push_back({guard, "hits", U::Text, {0, 10, 8, 17}});
    }
    addDepotPage(areas, "EISK70.MCP", true);
    addDepotPage(areas, "EISK72.MCP", true);
    for (const char* goodsPage : {"EISK71.MCP", "EISK159.MCP", "EISK155.MCP", "EISK156.MCP"})
        addDepotPage(areas, goodsPage, false);
    for (int order = 0; order <= 6; ++order)
        areas.push_back({"EISA" + std::to_string(order) + ".MCP", "location lines", U::Text, {170, 160, 299, 178}});
    for (const char* sack : {"EISK3.MCP", "EISK3A.MCP"})
        for (int goods = 0; goods < 8; ++goods)
            areas.push_back({sack, "goods " + std::to_string(goods), U::Text,
                             block(goods % 2 ? 200 : 40, 28 + 42 * (goods / 2), 31, 9)});
    for (const char* scout : {"EISK14.MCP", "EISK13.MCP", "EISK10.MCP"}) addScoutPicture(areas, scout);
    for (const char* list : {"EISK12.MCP", "EISK12A.MCP"}) addTroopRows(areas, list, 120, 83);
    for (int frame = 0; frame < 5; ++frame)
        areas.push_back({"EISK182.MCP", "explosion " + std::to_string(frame + 1), U::Copy, block(1 + 57 * frame, 144, 55, 55)});
}

// ---- End of the scene pictures. ----

// The five battle screens share one field; the three sprite sheets share
// the menu, the talk panel and the icons, each with its own unit rows, and
// repeat the controls and text places of the first sheet.
void addBattleAreas(std::vector<PictureArea>& areas) {
    for (const char* screen : {"EISK53.MCP", "EISK54.MCP", "EISK55.MCP", "EISK56.MCP", "EISK57.MCP"}) {
        areas.push_back({screen, "field", U::Stage, {64, 0, 252, 156}});
        for (int unitClass = 0; unitClass < 6; ++unitClass) {
            const int y = 5 + 27 * unitClass;
            areas.push_back({screen, "own reserve " + std::to_string(unitClass + 1), U::Text, {20, y, 48, y + 7}});
            areas.push_back({screen, "other reserve " + std::to_string(unitClass + 1), U::Text, {269, y, 297, y + 7}});
        }
    }
    const size_t firstSheetEnd = areas.size();
    const std::pair<const char*, std::vector<int>> sheets[] = {
        {"EISK59A.MCP", {1, 17, 33, 49}}, {"EISK59C.MCP", {1, 49}}, {"EISK59D.MCP", {1, 17}}};
    for (const auto& [sheet, rows] : sheets) {
        for (int row : rows)
            for (int unitClass = 1; unitClass <= 6; ++unitClass)
                areas.push_back({sheet, "unit " + std::to_string(unitClass) + " row " + std::to_string(row), U::Copy,
                                 block(16 * unitClass + 1, row, 13, 13)});
        for (int icon : {2, 4})
            areas.push_back({sheet, "icon " + std::to_string(icon), U::Copy, block(0, 64 + 16 * (icon - 1), 33, 15)});
        areas.push_back({sheet, "battle menu", U::Copy, block(33, 64, 93, 136)});
        areas.push_back({sheet, "talk panel", U::Copy, block(127, 0, 193, 200)});
        if (std::string(sheet) == "EISK59A.MCP") continue;
        for (size_t i = 0; i < firstSheetEnd; ++i)
            if (areas[i].picture == "EISK59A.MCP") {
                const PictureArea copy{sheet, areas[i].name, areas[i].use, areas[i].rect};
                areas.push_back(copy);
            }
    }
}

// Question pictures: the question is typed over the upper picture, the five
// answers lie on bars across the lower part.
void addQuestionAreas(std::vector<PictureArea>& areas) {
    for (const char* picture : {"EISK110.MCP", "EISK120.MCP", "EISK126.MCP"}) {
        areas.push_back({picture, "question", U::Text, {10, 103, 310, 111}});
        for (int answer = 1; answer <= 5; ++answer) {
            const int top = 135 + 13 * (answer - 1);
            const int bottom = answer == 5 ? 198 : top + 12;  // row 199 is never shown
            areas.push_back({picture, "answer " + std::to_string(answer), U::Click, {0, top, 319, bottom}});
        }
    }
}

// Rectangles as x0, y0, x1, y1; copied blocks as block(x, y, width, height).
std::vector<PictureArea> buildAreas() {
    std::vector<PictureArea> areas = {
        // Overworld frame (and its alarm variant, which repeats it below).
        {"EISK0.MCP", "inspect", U::Click, {0, 0, 9, 9}},
        {"EISK0.MCP", "shields", U::Click, {240, 63, 254, 80}},
        {"EISK0.MCP", "crystals", U::Click, {255, 63, 274, 80}},
        {"EISK0.MCP", "tasks", U::Click, {275, 63, 294, 80}},
        {"EISK0.MCP", "options", U::Click, {295, 63, 318, 80}},
        {"EISK0.MCP", "status", U::Click, {240, 83, 254, 99}},
        {"EISK0.MCP", "order", U::Click, {255, 83, 274, 99}},
        {"EISK0.MCP", "pause", U::Click, {275, 83, 294, 99}},
        {"EISK0.MCP", "menu", U::Click, {295, 83, 318, 99}},
        {"EISK0.MCP", "arrow left", U::Click, {246, 126, 264, 144}},
        {"EISK0.MCP", "arrow right", U::Click, {291, 126, 308, 144}},
        {"EISK0.MCP", "arrow up", U::Click, {267, 116, 284, 135}},
        {"EISK0.MCP", "arrow down", U::Click, {267, 140, 284, 157}},
        {"EISK0.MCP", "map window", U::Stage, {8, 14, 231, 173}},
        {"EISK0.MCP", "top line", U::Text, {40, 1, 196, 8}},
        {"EISK0.MCP", "pause word", U::Text, {240, 102, 268, 109}},

        // Message boxes at (20, 20): the OK button and the text line.
        {"EISB2.MCB", "ok", U::Click, {121, 112, 171, 125}},
        {"EISB2.MCB", "text", U::Text, {34, 66, 243, 94}},
        {"EISB3.MCB", "ok", U::Click, {121, 112, 171, 125}},
        {"EISB3.MCB", "text", U::Text, {34, 86, 243, 94}},
        {"EISB10.MCB", "ok", U::Click, {121, 112, 171, 125}},
        {"EISB10.MCB", "text", U::Text, {34, 86, 243, 94}},
        {"EISB11.MCB", "ok", U::Click, {121, 112, 171, 125}},
        {"EISB11.MCB", "text", U::Text, {34, 86, 243, 94}},
        {"EISB40.MCB", "ok", U::Click, {121, 112, 171, 125}},
        {"EISB40.MCB", "text", U::Text, {34, 86, 243, 94}},
        {"EISB5.MCB", "ok", U::Click, {121, 112, 171, 125}},
        {"EISB5.MCB", "castles", U::Text, {30, 45, 60, 52}},
        {"EISB5.MCB", "strong castles", U::Text, {30, 55, 60, 62}},
        {"EISB5.MCB", "friendly total", U::Text, {130, 55, 188, 62}},
        {"EISB5.MCB", "conquered camps", U::Text, {55, 70, 85, 77}},
        {"EISB5.MCB", "salan units", U::Text, {80, 90, 110, 97}},
        {"EISB5.MCB", "enemy total", U::Text, {130, 90, 188, 97}},
        {"EISB5.MCB", "enemy camps", U::Text, {60, 110, 90, 117}},

        // Options box at (20, 20).
        {"EISB60.MCB", "view", U::Click, {55, 108, 121, 125}},
        {"EISB60.MCB", "fog", U::Click, {122, 108, 177, 125}},
        {"EISB60.MCB", "close", U::Click, {178, 108, 237, 125}},

        // Main menu box at (10, 10).
        {"EISB50.MCB", "new game", U::Click, {23, 20, 172, 34}},
        {"EISB50.MCB", "load game", U::Click, {23, 48, 172, 61}},
        {"EISB50.MCB", "save game", U::Click, {23, 75, 172, 88}},
        {"EISB50.MCB", "music", U::Click, {23, 102, 172, 115}},
        {"EISB50.MCB", "quit", U::Click, {23, 129, 172, 142}},
        {"EISB50.MCB", "music line", U::Text, {30, 155, 157, 162}},

        // Map inspection box at (5, 5); the hidden spot at (284, 164) stays unmarked.
        {"EISB4.MCB", "close", U::Click, {192, 127, 243, 139}},
        {"EISB4.MCB", "up one", U::Click, {208, 23, 220, 31}},
        {"EISB4.MCB", "page up", U::Click, {208, 33, 220, 42}},
        {"EISB4.MCB", "first", U::Click, {208, 44, 220, 52}},
        {"EISB4.MCB", "last", U::Click, {208, 80, 220, 88}},
        {"EISB4.MCB", "page down", U::Click, {208, 90, 220, 98}},
        {"EISB4.MCB", "down one", U::Click, {208, 101, 220, 108}},
        {"EISB4.MCB", "first row number", U::Text, {24, 10, 40, 17}},
        {"EISB4.MCB", "rows", U::Text, {24, 36, 194, 98}},

        // File selector.
        {"FILE.MCP", "list", U::Click, {18, 31, 194, 94}},
        {"FILE.MCP", "one up", U::Click, {205, 20, 217, 28}},
        {"FILE.MCP", "page up", U::Click, {205, 30, 217, 38}},
        {"FILE.MCP", "first page", U::Click, {205, 41, 217, 49}},
        {"FILE.MCP", "last page", U::Click, {205, 75, 217, 83}},
        {"FILE.MCP", "page down", U::Click, {205, 86, 217, 94}},
        {"FILE.MCP", "one down", U::Click, {205, 97, 217, 104}},
        {"FILE.MCP", "main button", U::Click, {7, 124, 59, 136}},
        {"FILE.MCP", "new name", U::Click, {63, 124, 115, 136}},
        {"FILE.MCP", "spare button", U::Click, {120, 124, 172, 136}},
        {"FILE.MCP", "cancel", U::Click, {188, 124, 241, 136}},
        {"FILE.MCP", "mode word", U::Text, {253, 23, 305, 30}},
        {"FILE.MCP", "chosen number", U::Text, {10, 8, 22, 15}},
        {"FILE.MCP", "chosen name", U::Text, {30, 113, 100, 120}},
        {"FILE.MCP", "prompt", U::Text, {16, 153, 281, 173}},
        {"FILE.MCP", "count line", U::Text, {80, 185, 240, 192}},

        // Town square: the exit and three doors.
        {"EISK6.MCP", "leave", U::Click, {0, 172, 38, 181}},
        {"EISK6.MCP", "recruiting door", U::Click, {61, 101, 79, 143}},
        {"EISK6.MCP", "house door", U::Click, {153, 101, 172, 143}},
        {"EISK6.MCP", "shop door", U::Click, {228, 101, 245, 143}},
        {"EISK6.MCP", "town name", U::Text, {15, 11, 61, 18}},

        // Shop: mode strip, eight goods slots, keypad, leave.
        {"EISK8.MCP", "leave", U::Click, {255, 177, 305, 191}},
        {"EISK8.MCP", "mode", U::Click, {6, 4, 146, 33}},
        {"EISK8.MCP", "slots", U::Click, {11, 45, 219, 165}},
        {"EISK8.MCP", "keypad", U::Click, {225, 90, 314, 150}},
        {"EISK8.MCP", "mode title", U::Text, {15, 11, 127, 18}},
        {"EISK8.MCP", "goods name", U::Text, {15, 21, 100, 28}},
        {"EISK8.MCP", "chips", U::Text, {40, 180, 99, 187}},
        {"EISK8.MCP", "count", U::Text, {140, 180, 169, 187}},
        {"EISK8.MCP", "amount", U::Text, {264, 126, 292, 133}},

        // Recruiting office: the five portraits double as buttons.
        {"EISK9.MCP", "leave", U::Click, {255, 177, 305, 191}},
        {"EISK9.MCP", "type 0", U::Click, {2, 42, 50, 93}},
        {"EISK9.MCP", "type 1", U::Click, {69, 42, 117, 93}},
        {"EISK9.MCP", "type 2", U::Click, {136, 42, 184, 93}},
        {"EISK9.MCP", "type 3", U::Click, {203, 42, 251, 93}},
        {"EISK9.MCP", "type 4", U::Click, {270, 42, 318, 93}},
        {"EISK9.MCP", "keypad", U::Click, {225, 100, 314, 160}},
        {"EISK9.MCP", "portrait 0", U::Copy, block(1, 41, 50, 52)},
        {"EISK9.MCP", "portrait 1", U::Copy, block(68, 41, 50, 52)},
        {"EISK9.MCP", "portrait 2", U::Copy, block(135, 41, 50, 52)},
        {"EISK9.MCP", "portrait 3", U::Copy, block(202, 41, 50, 52)},
        {"EISK9.MCP", "portrait 4", U::Copy, block(269, 41, 50, 52)},
        {"EISK9.MCP", "chosen portrait", U::Stage, block(14, 104, 50, 52)},
        {"EISK9.MCP", "payment icon", U::Stage, block(156, 104, 32, 32)},
        {"EISK9.MCP", "title lines", U::Text, {15, 11, 140, 28}},
        {"EISK9.MCP", "offer", U::Text, {67, 110, 150, 157}},
        {"EISK9.MCP", "reach", U::Text, {20, 170, 130, 187}},
        {"EISK9.MCP", "amount", U::Text, {264, 136, 292, 143}},

        // Battle sprite sheets (sheet pixels): the battle menu's buttons, the
        // talk panel's icon slot and taunt lines; blocks are added below.
        {"EISK59A.MCP", "retreat", U::Click, {34, 64, 124, 97}},
        {"EISK59A.MCP", "talk", U::Click, {34, 101, 124, 153}},
        {"EISK59A.MCP", "fight", U::Click, {34, 155, 124, 199}},
        {"EISK59A.MCP", "icon slot", U::Stage, {257, 58, 289, 72}},
        {"EISK59A.MCP", "taunts", U::Text, {127, 170, 319, 187}},
        // Offer screens and the outcome.
        {"EISK59A1.MCP", "accept", U::Click, {240, 166, 273, 191}},
        {"EISK59A1.MCP", "refuse", U::Click, {278, 166, 312, 191}},
        {"EISK59A1.MCP", "offer", U::Text, {24, 80, 197, 108}},
        {"EISK59D1.MCP", "accept", U::Click, {240, 166, 273, 191}},
        {"EISK59D1.MCP", "refuse", U::Click, {278, 166, 312, 191}},
        {"EISK59D1.MCP", "offer", U::Text, {24, 80, 197, 108}},
        {"EISK59B.MCP", "outcome", U::Text, {84, 140, 244, 177}},

        // Conversation with Castor and the ice automaton.
        {"EISD1.MCP", "topics", U::Click, {136, 20, 299, 119}},
        {"EISD1.MCP", "leave", U::Click, {269, 134, 318, 143}},
        {"EISD1.MCP", "next page", U::Click, {252, 184, 265, 195}},
        {"EISD1.MCP", "name", U::Text, {160, 4, 218, 11}},
        {"EISD1.MCP", "topic rows", U::Text, {150, 20, 268, 98}},
        {"EISD1.MCP", "answer", U::Text, {2, 110, 248, 188}},
        // Castles: the neutral prince, a friendly hall, the attack question.
        {"EISK81A.MCP", "talk", U::Click, {49, 173, 100, 186}},
        {"EISK81A.MCP", "castle name", U::Text, {200, 10, 246, 17}},
        {"EISK84a.MCP", "leave", U::Click, {271, 185, 312, 199}},
        {"EISK84a.MCP", "help", U::Click, {271, 153, 312, 164}},
        {"EISK84a.MCP", "enter", U::Click, {271, 168, 312, 179}},
        {"EISK84a.MCP", "castle name", U::Text, {200, 10, 246, 17}},
        {"EISK84a.MCP", "location lines", U::Text, {20, 40, 147, 147}},
        {"EISK84a.MCP", "danger", U::Text, {180, 20, 277, 27}},
        {"EISK84a.MCP", "refusal", U::Text, {78, 190, 241, 197}},
        {"EISK82.PIC", "answer", U::Text, {57, 170, 259, 187}},
        {"EISK85.MCP", "attack", U::Click, {92, 155, 145, 170}},
        {"EISK85.MCP", "back", U::Click, {92, 175, 145, 188}},
        {"EISK85.MCP", "castle name", U::Text, {200, 20, 246, 27}},

        // Pictures in the flow of those scenes, with the lines typed on them.
        {"EISK50.MCP", "location line", U::Text, {85, 190, 214, 198}},
        {"EISK158A.MCP", "notice", U::Text, {31, 175, 271, 193}},
        {"EISK81.MCP", "castle name", U::Text, {200, 10, 246, 17}},
        {"EISD1B.MCP", "words", U::Text, {30, 190, 280, 197}},
        {"EISD2A.MCP", "words", U::Text, {12, 190, 298, 197}},

        // Intro: the logo strips rise from QOR0 onto black and onto QOR2.
        {"QOR0.MCP", "studio logo", U::Copy, block(0, 0, 320, 40)},
        {"QOR0.MCP", "presents", U::Copy, block(0, 155, 100, 16)},
        {"QOR2.MCP", "presents", U::Stage, block(135, 131, 100, 16)},

        // Opening scene: three captions rise from EISK160A over the frames.
        {"EISK160A.MCP", "caption 1", U::Copy, block(0, 0, 260, 42)},
        {"EISK160A.MCP", "caption 2", U::Copy, block(0, 42, 260, 20)},
        {"EISK160A.MCP", "caption 3", U::Copy, block(0, 62, 260, 52)},

        // Defeat: the strip that rises over EISK140A.
        {"EISK140B.MCP", "rising strip", U::Copy, block(0, 0, 320, 177)},

        // Victory: two strips rise over EISK175.
        {"EISK177.MCP", "rising strip", U::Copy, block(0, 0, 320, 190)},
        {"EISK178.MCP", "rising strip", U::Copy, block(0, 0, 320, 164)},

        // The code lock opens: two images rise from EISK152A over EISK152's right half.
        {"EISK152.MCP", "stage", U::Stage, {160, 0, 319, 199}},
        {"EISK152A.MCP", "first image", U::Copy, block(0, 0, 160, 189)},
        {"EISK152A.MCP", "second image", U::Copy, block(160, 0, 160, 189)},

        // Terrain sheet: the mouse arrow below the tiles.
        {"EISK1.MCP", "mouse arrow", U::Copy, block(0, 192, 8, 8)},

        // Overlay sheet: blocks the scenes cut out besides the tiles.
        {"EISK2.MCP", "shop frame", U::Copy, block(256, 160, 32, 32)},
        {"EISK2.MCP", "goods depot mark", U::Copy, block(282, 92, 38, 20)},
        {"EISK2.MCP", "depot frame", U::Copy, block(282, 112, 38, 20)},
        {"EISK2.MCP", "die hit", U::Copy, block(245, 132, 37, 28)},
        {"EISK2.MCP", "die miss", U::Copy, block(283, 132, 37, 28)},

        // Map overview: the swatches right of the map.
        {"EISK0B.MCP", "ice swatch", U::Copy, block(260, 44, 2, 2)},
        {"EISK0B.MCP", "land swatch", U::Copy, block(260, 52, 2, 2)},
        {"EISK0B.MCP", "town swatch", U::Copy, block(260, 60, 2, 2)},
        {"EISK0B.MCP", "camp swatch", U::Copy, block(260, 68, 2, 2)},
        {"EISK0B.MCP", "generator swatch", U::Copy, block(260, 76, 2, 2)},
        {"EISK0B.MCP", "salan unit swatch", U::Copy, block(260, 81, 2, 2)},
        {"EISK0B.MCP", "salan place swatch", U::Copy, block(260, 84, 2, 2)},
        {"EISK0B.MCP", "unexplored swatch", U::Copy, block(260, 90, 2, 2)},
        {"EISK0B.MCP", "other swatch", U::Copy, block(260, 92, 2, 2)},
        {"EISK0B.MCP", "party swatch", U::Copy, block(260, 100, 2, 2)},
        {"EISK0B.MCP", "map", U::Stage, {16, 0, 215, 199}},
    };
    for (int icon = 0; icon < 12; ++icon) {
        const int left = 38 + 20 * icon;
        areas.push_back({"EISK0.MCP", "icon " + std::to_string(icon), U::Click,
                         {left, 181, icon == 11 ? 275 : left + 19, 195}});
    }
    addSceneAreas(areas);
    addBattleAreas(areas);
    addQuestionAreas(areas);
    // The ice automaton's conversation is laid out as Castor's.
    for (size_t i = 0, count = areas.size(); i < count; ++i)
        if (areas[i].picture == "EISD1.MCP") {
            const PictureArea copy{"EISD2.MCP", areas[i].name, areas[i].use, areas[i].rect};
            areas.push_back(copy);
        }
    // The alarm frame keeps every area of the normal frame.
    const size_t normalCount = areas.size();
    for (size_t i = 0; i < normalCount; ++i)
        if (areas[i].picture == "EISK0.MCP") areas.push_back({"EISK0A.MCP", areas[i].name, areas[i].use, areas[i].rect});
    return areas;
}

}  // namespace

const std::vector<PictureArea>& pictureAreas() {
    static const std::vector<PictureArea> areas = buildAreas();
    return areas;
}

Rect areaOf(const std::string& picture, const std::string& name) {
    for (const PictureArea& area : pictureAreas())
        if (area.picture == picture && area.name == name) return area.rect;
    throw std::out_of_range("no area '" + name + "' on " + picture);
}

BoxOrigin boxOrigin(const std::string& box) {
    if (box == "EISB4.MCB") return {5, 5};
    if (box == "EISB50.MCB") return {10, 10};
    return {20, 20};  // the message boxes and the options box
}

Rect boxArea(const std::string& box, const std::string& name) {
    const BoxOrigin origin = boxOrigin(box);
    return areaOf(box, name).moved(-origin.x, -origin.y);
}

Rect tileArea(int tile) { return block(32 * (tile % 10), 32 * (tile / 10), 32, 32); }
