/*
 * Breaks a good world one rule at a time and expects checkWorld to name the break. The default
 * world must first pass without a complaint; after that each table entry gets its own copy,
 * changes it through a small function and looks for one piece of text in the joined complaints. A
 * second table does the same to the tile table while the world stays as it is. The helpers edit
 * object records and the overlay map, two stores that describe the same cells, so a case that
 * changes one of them alone can make them disagree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "ground/World.h"
#include "datagen/world/WorldCheck.h"
#include "world/WorldSources.h"

namespace {

// Ends every complaint with a newline and gives an empty string for an empty list. The passing
// test compares with that empty string, so a failure prints the complaints themselves.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Records of the default world by kind, in record order.
std::vector<int> recordsOfKind(const GameState& world, int kind) {
    // The list is a snapshot, which lets callers remove or change records while they walk it.
    // Record 0 is skipped because it must stay empty. Callers that take [0], [1] or [2] rely on
    // the default world holding that many records of the kind; nothing checks the index.
    std::vector<int> records;
    for (int n = 1; n < kObjectCount; ++n)
        if (world.objectTable[n].kind == kind) records.push_back(n);
    return records;
}

Cell cellOf(const GameState& world, int record) { return keyToCell(world.objectTable[record].cellKey); }

// Takes a record off the map: kind 0, key 0 and the overlay of its cell cleared.
void removeObject(GameState& world, int record) {
    // The cell has to be worked out before the key is cleared below, or the overlay of the cell
    // with key 0 would be wiped instead. The insideMap test keeps a key beyond the map from
    // writing outside objectMap.
    WorldObject& object = world.objectTable[record];
    const Cell cell = keyToCell(object.cellKey);
    if (insideMap(cell.x, cell.y)) world.objectMap[cellIndex(cell.x, cell.y)] = 0;
    object.kind = 0;
    object.cellKey = 0;
}

void setName(WorldObject& o, const char* name) {
    // Clearing first pads short names with zeros and leaves nothing of the old name behind. A name
    // that fills the whole array gets no closing zero, which the nine letters of "KALTENAUE" make
    // use of.
    o.name.fill(0);
    std::memcpy(o.name.data(), name, std::min(std::strlen(name), o.name.size()));
}

// Places a new record of the kind on a free cell of the middle, with its tile.
void addObject(GameState& world, int kind, int tile, int x, int y) {
    // Takes the first record with kind 0, starting at 1. Its other fields keep what they held, and
    // an overlay already on the cell is overwritten without a test. With no empty record left the
    // function changes nothing, and the case that called it then fails for lack of its message.
    for (int n = 1; n < kObjectCount; ++n) {
        if (world.objectTable[n].kind != 0) continue;
        world.objectTable[n].kind = static_cast<uint8_t>(kind);
        world.objectTable[n].cellKey = static_cast<uint16_t>(cellKey(x, y));
        world.objectMap[cellIndex(x, y)] = static_cast<uint8_t>(tile);
        return;
    }
}

}  // namespace

// The baseline for the tables below: as the unchanged world raises nothing, a complaint found
// there comes from the change made by the case.
TEST(WorldCheck, DefaultWorldPasses) {
    EXPECT_EQ(joined(checkWorld(defaultWorld(), defaultTiles())), "");
}

TEST(WorldCheck, CatchesEachBrokenRule) {
    // One break and a fragment of the complaint it must cause. Fragments carry numbers where these
    // show that the check looked at the right place, such as "(50, 99)".
    struct Case {
        const char* what;
        std::function<void(GameState&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"land at the edge", [](GameState& w) { w.terrainMap[cellIndex(2, 50)] = 1; }, "too close to the edge"},
        {"land at the bottom", [](GameState& w) { w.terrainMap[cellIndex(50, 99)] = 1; }, "(50, 99)"},
        {"start in the sea", [](GameState& w) { w.terrainMap[cellIndex(8, 7)] = 0; }, "start cell (8, 7) is impassable"},
        {"vehicle cell taken",
         [](GameState& w) { addObject(w, 7, 12, 11, 13); }, "vehicle's cell (11, 13) must be passable and carry no overlay"},
        {"vehicle boxed in",
         [](GameState& w) {
             // Terrain 0 is sea. The four direct neighbours of the vehicle's cell (11, 13) are
             // flooded while the cell itself stays passable, so the complaint must come from the
             // search for a way out and not from the test of the cell.
             for (Cell c : {Cell{10, 13}, Cell{12, 13}, Cell{11, 12}, Cell{11, 14}}) w.terrainMap[cellIndex(c.x, c.y)] = 0;
         },
         "cannot drive anywhere"},
        {"vehicle tile as ground", [](GameState& w) { w.terrainMap[cellIndex(40, 40)] = 5; }, "terrain 5 is a vehicle tile"},
        {"tile beyond the sheet", [](GameState& w) { w.terrainMap[cellIndex(40, 40)] = 60; }, "beyond the sheet's 60 tiles"},
        {"walled-in town",
         [](GameState& w) {
             const Cell c = cellOf(w, recordsOfKind(w, 3)[0]);
             // The town keeps its own ground and loses its four direct neighbours. That separates
             // this case from the next one, where the ground under the town is flooded.
             for (Cell n : {Cell{c.x - 1, c.y}, Cell{c.x + 1, c.y}, Cell{c.x, c.y - 1}, Cell{c.x, c.y + 1}})
                 w.terrainMap[cellIndex(n.x, n.y)] = 0;
         },
         "cannot be reached on foot from the start"},
        {"object in the sea",
         [](GameState& w) {
             const Cell c = cellOf(w, recordsOfKind(w, 3)[0]);
             w.terrainMap[cellIndex(c.x, c.y)] = 0;
         },
         "stands on impassable ground"},
        {"Pantra against the sea",
         [](GameState& w) {
             const Cell c = cellOf(w, recordsOfKind(w, Kind::kPantraCastle)[0]);
             // Pantra's castle also claims the two cells to the right of its record's cell.
             // Flooding x + 2, the far one, shows that the check reaches the whole width; a later
             // case puts an object on x + 1.
             w.terrainMap[cellIndex(c.x + 2, c.y)] = 0;
         },
         "to its right must be passable"},
        {"no Pantra", [](GameState& w) { removeObject(w, recordsOfKind(w, Kind::kPantraCastle)[0]); }, "no Pantra's castle"},
        {"no Eisautomat",
         [](GameState& w) {
             // Persons with value 2 become value 3 and stay on the map, so the check has to look
             // at the value and not just count records of the kind.
             for (int n : recordsOfKind(w, Kind::kPerson))
                 if (w.objectTable[n].value == 2) w.objectTable[n].value = 3;
         },
         "no person (kind 100) with value 2"},
        {"seven camps",
         [](GameState& w) {
             const std::vector<int> camps = recordsOfKind(w, Kind::kEnemyCamp);
             // Indexes 0 to 6 survive, which leaves the seven camps the message counts.
             for (size_t i = 7; i < camps.size(); ++i) removeObject(w, camps[i]);
         },
         "only 7 enemy camps"},
        {"strong camps",
         [](GameState& w) {
             // Every camp is changed, because a single one left as it was might still be weak
             // enough and satisfy the check.
             for (int n : recordsOfKind(w, Kind::kEnemyCamp)) w.objectTable[n].troops[2] = 10;
         },
         "weak enough for the hired party"},
        {"camps with too many workers",
         [](GameState& w) { w.objectTable[recordsOfKind(w, Kind::kEnemyCamp).back()].value = 9000; }, "above 8191"},
        {"two Salan units",
         [](GameState& w) {
             const std::vector<int> units = recordsOfKind(w, Kind::kSalanUnit);
             for (size_t i = 2; i < units.size(); ++i) removeObject(w, units[i]);
         },
         "only 2 Salan units (kind 90), need 3"},
        {"prince at status 4",
         [](GameState& w) {
             for (int n : recordsOfKind(w, Kind::kCastle))
                 if (w.objectTable[n].status > 4) {
                     // Status 4 is the highest value that still fails "above 4", so this tests the
                     // edge of the rule. Only the first castle above 4 is lowered; the later ones
                     // stay as they are.
                     w.objectTable[n].status = 4;
                     break;
                 }
         },
         "needs status above 4"},
        {"no neutral castle",
         [](GameState& w) {
             for (int n : recordsOfKind(w, Kind::kCastle)) w.objectTable[n].status = 1;
         },
         "no neutral castle"},
        {"no hostile castle",
         [](GameState& w) {
             // The first castle with a status above 4 is kept and the later ones drop to 2. The
             // complaint is expected although that first castle remains, so it must not count as
             // the hostile castle.
             bool first = true;
             for (int n : recordsOfKind(w, Kind::kCastle))
                 if (w.objectTable[n].status > 4) {
                     if (!first) w.objectTable[n].status = 2;
                     first = false;
                 }
         },
         "no hostile castle"},
        {"two kind-1 towns",
         [](GameState& w) {
             const std::vector<int> towns = recordsOfKind(w, 1);
             for (size_t i = 2; i < towns.size(); ++i) removeObject(w, towns[i]);
         },
         "only 2 towns of kind 1"},
        {"no kind-6 town",
         [](GameState& w) {
             for (int n : recordsOfKind(w, 6)) removeObject(w, n);
         },
         "only 0 towns (kind 6)"},
        {"no talking gang",
         [](GameState& w) {
             for (int n : recordsOfKind(w, Kind::kTalkingGang)) removeObject(w, n);
         },
         "talking gangs (kind 50)"},
        {"no second digit",
         [](GameState& w) {
             // Here the record itself goes. The crystal trader case below keeps its record and
             // changes only extra, so a missing place and a place with the wrong number are both
             // covered.
             for (int n : recordsOfKind(w, Kind::kDigitPlace))
                 if (w.objectTable[n].extra == 2) removeObject(w, n);
         },
         "no place of kind 156 with extra 2"},
        {"no crystal trader",
         [](GameState& w) {
             for (int n : recordsOfKind(w, Kind::kDigitPlace))
                 if (w.objectTable[n].extra == 4) w.objectTable[n].extra = 0;
         },
         "extra 4 (the crystal trader)"},
        {"no shield generator",
         [](GameState& w) {
             for (int n : recordsOfKind(w, Kind::kShieldGenerator)) removeObject(w, n);
         },
         "shield generators (kind 151)"},
        {"no watchtower",
         [](GameState& w) {
             for (int n : recordsOfKind(w, 70)) removeObject(w, n);
         },
         "places (kind 70)"},
        {"dear town that refuses goods",
         [](GameState& w) { w.objectTable[recordsOfKind(w, 2)[0]].goodsMask = 0x7F; }, "must trade all eight goods"},
        {"cheap town with empty shelves",
         [](GameState& w) { w.objectTable[recordsOfKind(w, 1)[2]].goods[5] = 20; }, "holds only 20 of goods 5"},
        {"no empty records",
         [](GameState& w) {
             // Fills every empty record from 1 on, all with the same cell and without writing an
             // overlay. Other rules may complain as well, which does no harm since the case looks
             // only for its own message.
             for (int n = 1; n < kObjectCount; ++n)
                 if (w.objectTable[n].kind == 0) {
                     w.objectTable[n].kind = 154;
                     w.objectTable[n].cellKey = static_cast<uint16_t>(cellKey(50, 2));
                 }
         },
         "only 0 empty records"},
        {"no room in the middle",
         [](GameState& w) {
             // Covers the bare cells of the middle, x 30 to 81 and y 30 to 79, with tile 23. The
             // mask drops the top bit of the overlay byte, so a cell holding 0x80 counts as bare
             // too and is filled.
             for (int x = 30; x <= 81; ++x)
                 for (int y = 30; y <= 79; ++y)
                     if ((w.objectMap[cellIndex(x, y)] & 0x7F) == 0) w.objectMap[cellIndex(x, y)] = 23;
         },
         "no three free passable cells side by side"},
        {"town with a castle's tile",
         [](GameState& w) {
             const Cell c = cellOf(w, recordsOfKind(w, 1)[0]);
             // Only the overlay changes; the record still says kind 1, so tile and kind no longer
             // fit together.
             w.objectMap[cellIndex(c.x, c.y)] = 22;
         },
         "overlay tile 22, expected 1 (town1)"},
        {"tile from the shop frame",
         [](GameState& w) { w.objectMap[cellIndex(40, 40)] = 58; }, "lies where scenes cut blocks"},
        {"party marker on the map", [](GameState& w) { w.objectMap[cellIndex(40, 40)] = 10; }, "unexplored marker"},
        {"record tile without a record", [](GameState& w) { w.objectMap[cellIndex(40, 41)] = 1; },
         "stands for an object, but no record is there"},
        {"two objects on one cell",
         [](GameState& w) {
             const int town = recordsOfKind(w, 1)[0];
             // Both records now give the same key, but a cell has room for one overlay. The map is
             // left alone, so the moved town's old tile stays behind on its former cell.
             w.objectTable[recordsOfKind(w, 3)[0]].cellKey = w.objectTable[town].cellKey;
         },
         "which hides it"},
        {"long name", [](GameState& w) { setName(w.objectTable[recordsOfKind(w, 1)[0]], "KALTENAUE"); }, "more than 8 letters"},
        {"Salan's castle placed early", [](GameState& w) { addObject(w, Kind::kSalanOwnCastle, 34, 40, 40); },
         "made by the new world order"},
        {"record 0 in use", [](GameState& w) { w.objectTable[0].kind = 1; }, "record 0 must stay empty"},
        {"unnamed town", [](GameState& w) { setName(w.objectTable[recordsOfKind(w, 1)[0]], ""); }, "has no name"},
        {"two friendly castles",
         [](GameState& w) {
             int left = 0;
             // The count rises only for castles with status 4 or less, because && skips ++left for
             // the others. The third such castle makes left 3, which is above 2, so it and those
             // after it are removed and two remain.
             for (int n : recordsOfKind(w, Kind::kCastle))
                 if (w.objectTable[n].status <= 4 && ++left > 2) removeObject(w, n);
         },
         "only 2 friendly castles"},
        {"camps with many kinds of fighters",
         [](GameState& w) {
             for (int n : recordsOfKind(w, Kind::kEnemyCamp)) {
                 w.objectTable[n].value = 10;
                 // Six fighters in all, fewer than the ten of "strong camps", but spread over
                 // three kinds. The check must refuse this too, so a test of the total alone would
                 // not pass the case.
                 w.objectTable[n].troops = {2, 2, 2, 0, 0, 0, 0, 0};
             }
         },
         "weak enough for the hired party"},
        {"prince stronger than any muster",
         [](GameState& w) {
             for (int n : recordsOfKind(w, Kind::kCastle))
                 if (w.objectTable[n].status > 4) {
                     // Status stays above 4, so the castle still meets the rule on status and
                     // fails on its strength alone. The break limits the change to the first such
                     // castle.
                     w.objectTable[n].value = 5000;
                     break;
                 }
         },
         "the party can muster from friendly castles and gangs"},
        {"no recruits left for the finale",
         [](GameState& w) {
             // Empties the troops of kinds 2, 4 and 5 and leaves the records in place, so the
             // rules that count towns still hold and the shortage is one of recruits.
             for (int kind : {2, 4, 5})
                 for (int n : recordsOfKind(w, kind)) w.objectTable[n].troops.fill(0);
         },
         "recruits, fewer than the"},
        {"Salan's keep painted on the map", [](GameState& w) { w.objectMap[cellIndex(40, 40)] = 35; },
         "part of the Salan's castle"},
        {"camp found before play", [](GameState& w) { w.objectTable[recordsOfKind(w, Kind::kEnemyCamp)[0]].known = 1; },
         "marked as found before the party has been there"},
        {"town raided before play", [](GameState& w) { w.objectTable[recordsOfKind(w, 3)[0]].raidCount = 3; },
         "a town starts unraided"},
        {"a third person", [](GameState& w) { addObject(w, Kind::kPerson, 40, 40, 40); }, "only Castor (value 1)"},
        {"dear town with full stores", [](GameState& w) { w.objectTable[recordsOfKind(w, 2)[1]].goods[4] = 60000; },
         "needs room to buy 10000"},
        {"dungeon placed with the lock", [](GameState& w) {
             // The dungeon has to be placed before the list of dungeons is read, since [0] needs a
             // record to be there.
             addObject(w, Kind::kDungeon, 37, 40, 40);
             w.objectTable[recordsOfKind(w, Kind::kDungeon)[0]].raidCount = 200;
         },
         "must not carry the lock mark 200"},
        {"room for the castle but not the dungeons",
         [](GameState& w) {
             // Fills the middle as in "no room in the middle" but spares (40, 40), (41, 40) and
             // (42, 40). Those three lie side by side, enough for the castle, and leave too few
             // cells for what else needs a place.
             for (int x = 30; x <= 81; ++x)
                 for (int y = 30; y <= 79; ++y)
                     if ((w.objectMap[cellIndex(x, y)] & 0x7F) == 0 && !(y == 40 && x >= 40 && x <= 42))
                         w.objectMap[cellIndex(x, y)] = 23;
             // Terrain 1 is land. Without it the three spared cells could be impassable or lake in
             // the default world, and the message would not count exactly 3.
             for (int x = 40; x <= 42; ++x) w.terrainMap[cellIndex(x, 40)] = 1;
         },
         "only 3 free passable cells (not lake)"},
        {"second Pantra", [](GameState& w) { addObject(w, Kind::kPantraCastle, 24, 40, 40); },
         "more than one Pantra's castle"},
        {"object beyond the map",
         [](GameState& w) { w.objectTable[recordsOfKind(w, 3)[0]].cellKey = static_cast<uint16_t>(kMapCells); },
         "the position lies outside the map"},
        {"Pantra's middle taken",
         [](GameState& w) {
             const Cell c = cellOf(w, recordsOfKind(w, Kind::kPantraCastle)[0]);
             addObject(w, 7, 12, c.x + 1, c.y);
         },
         "to its right must hold no object"},
        {"stock above the limit", [](GameState& w) { w.objectTable[recordsOfKind(w, 2)[0]].goods[1] = 65001; },
         "goods 1 above 65,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // defaultWorld returns a reference to one shared constant world, so each case needs its
        // own copy; otherwise the breaks would pile up from case to case.
        GameState world = defaultWorld();
        c.breakIt(world);
        const std::string problems = joined(checkWorld(world, defaultTiles()));
        // Searches for the fragment instead of comparing the whole text, because one break can
        // violate several rules. EXPECT lets the remaining cases run, and the full list is printed
        // on failure.
        EXPECT_NE(problems.find(c.message), std::string::npos) << problems;
    }
}

TEST(WorldCheck, CatchesATileTableTheGameDisagreesWith) {
    struct Case {
        const char* what;
        std::function<void(TileTable&)> breakIt;
        const char* message;
    };
    // Returns a reference into the table of the case, so an assignment changes that copy. A tile
    // that is not found throws, so a wrong number in a case cannot pass unnoticed as a change that
    // did nothing.
    const auto entry = [](TileTable& t, Sheet sheet, int tile) -> TileEntry& {
        for (TileEntry& e : t.tiles)
            if (e.sheet == sheet && e.tile == tile) return e;
        throw std::logic_error("no such tile");
    };
    const Case cases[] = {
        {"vehicle tile renamed", [&](TileTable& t) { entry(t, Sheet::Terrain, 4).name = "snow2"; },
         "terrain tile 4 must be vehicle-up"},
        {"camps off the merge tile",
         [&](TileTable& t) {
             // Kind 40 moves from tile 31 to tile 5 instead of vanishing. It still has a tile, so
             // the complaint must be about which one it is.
             entry(t, Sheet::Overlay, 31).kinds.clear();
             entry(t, Sheet::Overlay, 5).kinds.push_back(Kind::kEnemyCamp);
         },
         "overlay tile 31 must be enemy-camp for kind 40 alone"},
        {"towns that units would swallow", [&](TileTable& t) { entry(t, Sheet::Overlay, 30).kinds.push_back(1); },
         "overlay tile 30 must be salan-unit for kind 90 alone"},
        {"ruin tile moved", [&](TileTable& t) { entry(t, Sheet::Overlay, 23).name = "rubble"; },
         "overlay tile 23 must be ruin"},
        {"a kind the overworld cannot find", [&](TileTable& t) { entry(t, Sheet::Overlay, 25).kinds = {70}; },
         "kind 70 wears overlay tile 25, which the overworld never looks up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy keeps the shared table intact for the next case. The world passed below is the
        // unchanged default one, so the complaint must come from the table.
        TileTable tiles = defaultTiles();
        c.breakIt(tiles);
        const std::string problems = joined(checkWorld(defaultWorld(), tiles));
        EXPECT_NE(problems.find(c.message), std::string::npos) << problems;
    }
}
