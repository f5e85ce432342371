/*
 * Judges a finished world against fixed limits and the tile table, and gathers each violation as
 * text instead of stopping at the first. checkWorld builds a short-lived Checker whose run calls
 * the checks in turn. They only read the world and the table and share nothing but the growing
 * problems_ list, so their order decides just the order of the lines. Since a bad record does not
 * end the run, several checks skip what another one already reports, such as a position outside
 * the map. The functions at the end count men for the castle, camp and finale checks.
 */
#include "datagen/world/WorldCheck.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <map>
#include <set>

#include "ground/World.h"

namespace {

constexpr Cell kStartCell{8, 7};
constexpr Cell kVehicleCell{11, 13};
// The normal view shows 3 columns and 2 rows around the party (the close view fewer).
constexpr int kViewReachX = 3;
constexpr int kViewReachY = 2;
constexpr int kLastTerrainTile = 59;
constexpr int kFirstVehicleTile = 3, kLastVehicleTile = 6;
constexpr int kLakeTerrain = 9;
// The new world order places the Salan's castle (three cells) and six dungeons here.
constexpr int kRebuildLow = 30, kRebuildHigh = 79;
constexpr int kDungeonCount = 6;
// Seven in all: the castle takes one record although it covers three cells, and each dungeon takes
// one.
constexpr int kRecordsForRebuild = 1 + kDungeonCount;
constexpr int kCampsForLoyalty = 8;
constexpr int kWeakCampMen = 25;          // workers and fighters a hired party of 150 beats safely
constexpr int kWeakCampFightersEach = 2;  // of each fighting type
constexpr int kWeakCampFighters = 5;      // of all fighting types together
constexpr int kCampWorkerLimit = 8191;    // eight times the sum must stay below 65,536
constexpr int kFewestSalanUnits = 3;  // a new game sends three different units roaming
constexpr int kSalanUnitsLeftStanding = 2;  // the Salan's castle can be stormed with two units left
constexpr int kLowestTownStock = 50;
constexpr int kDearTownRoom = 10000;
constexpr int kFewestTownsOfKindOne = 3;
constexpr int kFewestFriendlyCastles = 3;
// The time machine takes the first five towns of kinds 1, 3 and 6 in record order.
constexpr int kTownsTheTimeMachineTakes = 5;
const std::set<int> kKindsTheTimeMachineTakes = {1, 3, 6};
constexpr int kNeutralStatus = 4;

// Overlay tiles that stand for an object. checkOverlays demands a record under each of them, and
// checkTileTable lets no kind but the Salan's own castle wear a tile outside this set, so a new
// tile for a placed kind has to be entered here too.
const std::set<int> kRecordTiles = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 20, 21, 22, 24, 30, 31, 32, 37, 40, 41, 42};
// Kind 0 is listed, but forEachObject never hands it on because it marks an empty record.
const std::set<int> kKnownKinds = {0,  1,  2,  3,  4,  5,  6,  7,  8,   9,   30,  40,  41,  50,  51,  60,
                                   70, 80, 90, 91, 92, 100, 150, 151, 152, 153, 154, 155, 156};

// Tiles whose numbers the game itself draws or writes: the table must give
// them these pictures (and kinds), or the art and the game disagree.
struct FixedTile {
    Sheet sheet;
    int tile;
    const char* name;
    // Must be in ascending order, as checkTileTable compares it with a sorted copy. An empty list
    // means that no kind may wear the tile, not that any may.
    std::vector<int> kinds;
};
const FixedTile kFixedTiles[] = {
    {Sheet::Terrain, 3, "vehicle-left", {}},
    {Sheet::Terrain, 4, "vehicle-up", {}},
    {Sheet::Terrain, 5, "vehicle-right", {}},
    {Sheet::Terrain, 6, "vehicle-down", {}},
    {Sheet::Overlay, 0, "party", {}},
    {Sheet::Overlay, 10, "unexplored", {}},
    {Sheet::Overlay, 21, "camp-won", {Kind::kConqueredCamp}},
    {Sheet::Overlay, 22, "castle", {Kind::kCastle}},
    {Sheet::Overlay, 23, "ruin", {}},
    {Sheet::Overlay, 27, "town-gone", {}},
    {Sheet::Overlay, 30, "salan-unit", {Kind::kSalanUnit}},
    {Sheet::Overlay, 31, "enemy-camp", {Kind::kEnemyCamp}},
    {Sheet::Overlay, 32, "salan-castle", {Kind::kSalanCastle}},
    {Sheet::Overlay, 34, "salan-keep-left", {Kind::kSalanOwnCastle}},
    {Sheet::Overlay, 35, "salan-keep-middle", {}},
    {Sheet::Overlay, 36, "salan-keep-right", {}},
    {Sheet::Overlay, 37, "dungeon", {Kind::kDungeon}},
};
// Drawn by the new world order only; a fresh world never shows them.
const std::set<int> kKeepTiles = {34, 35, 36};

std::string sheetName(Sheet sheet) { return sheet == Sheet::Terrain ? "terrain" : "overlay"; }

// Meaningful for armies only, where value holds the workers: 20 workers and 5 fighters make 25
// men. A person's value, by contrast, picks what he says.
int menOf(const WorldObject& o) { return o.value + fightersOf(o); }

std::string at(Cell cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

// Keeps references to the world and the table, so both must outlive it. The problem list is never
// cleared, so each Checker is good for one run; a second would report everything twice.
class Checker {
public:
    Checker(const GameState& world, const TileTable& tiles) : world_(world), tiles_(tiles) {}

    std::vector<std::string> run() {
        checkTileTable();
        checkTerrain();
        checkEdge();
        checkStartAndVehicle();
        checkRecords();
        checkOverlays();
        checkReachable();
        checkPantra();
        checkStoryObjects();
        checkArmies();
        checkEconomy();
        checkRoomForRebuild();
        return problems_;
    }

private:
    uint8_t terrain(int x, int y) const { return world_.terrainMap[cellIndex(x, y)]; }
    int overlayTile(int x, int y) const { return world_.objectMap[cellIndex(x, y)] & kOverlayBits; }
    // The bounds test comes first and guards the map read, so callers may ask about neighbours
    // beyond the edge and simply get false. Terrain 0 is the one impassable ground.
    bool passable(int x, int y) const { return insideMap(x, y) && terrain(x, y) != 0; }
    // Relies on passable to refuse cells outside the map before the overlay is read. Any overlay
    // tile makes a cell unfree, even one that stands for no object.
    bool freeCell(int x, int y) const { return passable(x, y) && overlayTile(x, y) == 0; }

    std::string describe(int n) const {
        const WorldObject& o = world_.objectTable[n];
        // strnlen stops at the end of the array, since a name that fills it has no terminating
        // zero.
        const std::string name(o.name.data(), strnlen(o.name.data(), o.name.size()));
        return "object " + std::to_string(n) + " (" + name + ", kind " + std::to_string(o.kind) + ") at " +
               at(keyToCell(o.cellKey));
    }

    void report(const std::string& problem) { problems_.push_back(problem); }


    // Objects 1..319 that are in the world (kind not 0).
    template <typename Visit>
    void forEachObject(Visit visit) const {
        // Starts at 1 because record 0 is never searched. Visits run in ascending record order,
        // which checkRecords, checkCastles and checkFinale depend on when they pick the first of
        // something.
        for (int n = 1; n < kObjectCount; ++n)
            if (world_.objectTable[n].kind != 0) visit(n, world_.objectTable[n]);
    }

    int countKind(int kind) const {
        int count = 0;
        forEachObject([&](int, const WorldObject& o) { count += o.kind == kind; });
        return count;
    }

    // Checks the table in two directions: the fixed tiles must have their exact name and kinds,
    // and no other entry may give a kind an overlay tile that the game would not look up.
    void checkTileTable() {
        for (const FixedTile& fixed : kFixedTiles) {
            const TileEntry* entry = tiles_.find(fixed.sheet, fixed.tile);
            // A missing entry gets an empty list, so the comparison below stays valid and the
            // missing entry itself is what triggers the report.
            std::vector<int> kinds = entry ? entry->kinds : std::vector<int>{};
            std::sort(kinds.begin(), kinds.end());
            if (!entry || entry->name != fixed.name || kinds != fixed.kinds)
                report("tiles.tsv: " + sheetName(fixed.sheet) + " tile " + std::to_string(fixed.tile) + " must be " +
                       fixed.name +
                       (fixed.kinds.empty() ? std::string(" and stand for no kind")
                                            : " for kind " + std::to_string(fixed.kinds[0]) + " alone") +
                       ": the game draws and writes that number itself");
        }
        for (const TileEntry& entry : tiles_.tiles) {
            if (entry.sheet != Sheet::Overlay || kRecordTiles.count(entry.tile)) continue;
            for (int kind : entry.kinds)
                if (kind != Kind::kSalanOwnCastle)
                    report("tiles.tsv: kind " + std::to_string(kind) + " wears overlay tile " +
                           std::to_string(entry.tile) + ", which the overworld never looks up a record for");
        }
    }

    void checkTerrain() {
        std::array<int, 256> count{};
        std::array<int, 256> first{};
        // Running backwards leaves the lowest index of each terrain number in first, because later
        // passes overwrite earlier ones. One report per number then names that cell and counts the
        // rest, instead of listing each cell.
        for (int index = kMapCells - 1; index >= 0; --index) {
            const uint8_t t = world_.terrainMap[index];
            ++count[t];
            first[t] = index;
        }
        for (int t = 0; t < 256; ++t) {
            if (count[t] == 0) continue;
            // The map is stored column by column, so the quotient is x and the remainder is y.
            const Cell cell{first[t] / kMapSize, first[t] % kMapSize};
            const std::string where = " at " + at(cell) + (count[t] > 1 ? " and " + std::to_string(count[t] - 1) + " more cells" : "");
            if (t > kLastTerrainTile)
                report("terrain " + std::to_string(t) + " is beyond the sheet's 60 tiles" + where);
            else if (t >= kFirstVehicleTile && t <= kLastVehicleTile)
                report("terrain " + std::to_string(t) + " is a vehicle tile, not ground" + where);
            else if (t != 0 && !tiles_.find(Sheet::Terrain, t))
                report("terrain " + std::to_string(t) + " is not in tiles.tsv" + where);
        }
    }

    void checkEdge() {
        int count = 0;
        Cell first{};
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                // Inside means that the full view fits: three columns must remain to the left and
                // right and two rows above and below. Impassable cells may lie in the border,
                // since the party cannot stand there.
                const bool inside = x >= kViewReachX && x < kMapSize - kViewReachX && y >= kViewReachY &&
                                    y < kMapSize - kViewReachY;
                if (inside || !passable(x, y)) continue;
                // The increment happens for each offending cell, but only the first one is kept as
                // the example.
                if (count++ == 0) first = {x, y};
            }
        // The ranges in this message are written out by hand and must be changed together with the
        // view reach.
        if (count > 0)
            report("passable cell " + at(first) + (count > 1 ? " and " + std::to_string(count - 1) + " more" : "") +
                   " too close to the edge: the view around the party would leave the map (keep x 3..97, y 2..98)");
    }

    void checkStartAndVehicle() {
        if (!passable(kStartCell.x, kStartCell.y)) report("the start cell " + at(kStartCell) + " is impassable");
        const Cell v = kVehicleCell;
        // The neighbours are looked at only when the vehicle's own cell is free, so one mistake
        // gives one line. A single free neighbour is enough to pass.
        if (!freeCell(v.x, v.y)) {
            report("the vehicle's cell " + at(v) + " must be passable and carry no overlay");
        } else if (!freeCell(v.x - 1, v.y) && !freeCell(v.x + 1, v.y) && !freeCell(v.x, v.y - 1) &&
                   !freeCell(v.x, v.y + 1)) {
            report("the vehicle at " + at(v) + " cannot drive anywhere: no free passable cell next to it");
        }
    }

    void checkRecords() {
        if (world_.objectTable[0].kind != 0) report("record 0 must stay empty: the game never searches it");
        // Holds the first object seen on each cell. Zero can mean nobody because record numbers
        // start at 1.
        std::array<int, kMapCells> holder{};
        forEachObject([&](int n, const WorldObject& o) {
            const size_t length = strnlen(o.name.data(), o.name.size());
            if (length > 8) report(describe(n) + ": the name has more than 8 letters");
            if (length == 0) report(describe(n) + ": has no name to show on the map and in the orders");
            const bool printable = std::all_of(o.name.begin(), o.name.begin() + length,
                                               [](char c) { return c >= 0x20 && c < 0x7F; });
            if (!printable) report(describe(n) + ": the name holds unprintable characters");
            if (!kKnownKinds.count(o.kind)) report(describe(n) + ": unknown kind");
            if (o.kind == Kind::kSalanOwnCastle)
                report(describe(n) + ": the Salan's castle is made by the new world order, never placed");
            if (o.known != 0) report(describe(n) + ": is marked as found before the party has been there");
            if (o.kind >= Kind::kTownFirst && o.kind <= Kind::kTownLast && o.raidCount != 0)
                report(describe(n) + ": a town starts unraided (raid count 0)");
            // Only the low byte of value is compared, with the same mask that checkStoryObjects
            // uses to find both persons.
            if (o.kind == Kind::kPerson && (o.value & 0xFF) != 1 && (o.value & 0xFF) != 2)
                report(describe(n) + ": only Castor (value 1) and the Eisautomat (value 2) have anything to say");
            if (o.kind == Kind::kDungeon && o.raidCount == 200)
                report(describe(n) + ": a placed dungeon must not carry the lock mark 200");
            // Covers all eight slots of both arrays, although fightersOf adds up only the first
            // five troop slots.
            for (int i = 0; i < 8; ++i) {
                if (o.goods[i] > kAmountLimit) report(describe(n) + ": goods " + std::to_string(i) + " above 65,000");
                if (o.troops[i] > kAmountLimit) report(describe(n) + ": troops " + std::to_string(i) + " above 65,000");
            }
            // A key this large would index past holder and the maps. The return leaves only this
            // visit, so the remaining records are still checked.
            if (o.cellKey >= kMapCells) {
                report(describe(n) + ": the position lies outside the map");
                return;
            }
            const Cell cell = keyToCell(o.cellKey);
            if (!passable(cell.x, cell.y)) report(describe(n) + ": stands on impassable ground");
            // The reference is filled only while the cell is empty, so the lowest record number
            // stays. If objects 5, 9 and 12 share a cell, both 9 and 12 are reported against 5.
            int& first = holder[o.cellKey];
            if (first != 0)
                report(describe(n) + ": shares its cell with object " + std::to_string(first) +
                       ", which hides it");
            else
                first = n;
        });
    }

    // Compares both ways: from each object to the tile drawn on its cell, then from each drawn
    // tile back to a record. Either pass alone would miss half of the mismatches.
    void checkOverlays() {
        forEachObject([&](int n, const WorldObject& o) {
            // Skips objects that checkRecords has already reported: those off the map, and those
            // the lookup does not return because another one shares the cell. A cell shows one
            // tile, so a hidden object could not match it anyway.
            if (o.cellKey >= kMapCells || findObjectAtKey(world_, o.cellKey) != n) return;
            const TileEntry* expected = tiles_.overlayForKind(o.kind);
            const Cell cell = keyToCell(o.cellKey);
            const int tile = overlayTile(cell.x, cell.y);
            if (!expected)
                report(describe(n) + ": tiles.tsv gives kind " + std::to_string(o.kind) + " no overlay tile");
            else if (tile != expected->tile)
                report(describe(n) + ": overlay tile " + std::to_string(tile) + ", expected " +
                       std::to_string(expected->tile) + " (" + expected->name + ")");
        });
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x) {
                const int tile = overlayTile(x, y);
                if (tile == 0) continue;
                const std::string where = "overlay tile " + std::to_string(tile) + " at " + at({x, y});
                const TileEntry* entry = tiles_.find(Sheet::Overlay, tile);
                // Only the first matching reason is reported for a cell. Overlap with a cut-out
                // block is tested first, so it is named even when the tile has no entry in the
                // table.
                if (tiles_.overlapsBlock(Sheet::Overlay, tile))
                    report(where + " lies where scenes cut blocks from the overlay sheet");
                else if (!entry)
                    report(where + " is not in tiles.tsv");
                else if (entry->name == "party" || entry->name == "unexplored")
                    report(where + " is the " + entry->name + " marker, not a map tile");
                else if (kKeepTiles.count(tile))
                    report(where + " is part of the Salan's castle, which only the new world order builds");
                const int object = findObjectAtKey(world_, cellKey(x, y));
                // Stands apart from the chain above, so a cell can yield two lines. Tile 30
                // without a record below it, for example, is reported here even if its table entry
                // is in order.
                if (kRecordTiles.count(tile) && (object < 0 || world_.objectTable[object].kind == 0))
                    report(where + " stands for an object, but no record is there");
            }
    }

    // Floods the map from the start cell in the four straight directions. Only terrain blocks the
    // way; overlays and objects do not.
    void checkReachable() {
        // checkStartAndVehicle reports this case. Going on would list nearly the whole map as
        // unreachable.
        if (!passable(kStartCell.x, kStartCell.y)) return;
        std::array<bool, kMapCells> reached{};
        std::deque<Cell> queue{kStartCell};
        reached[cellIndex(kStartCell.x, kStartCell.y)] = true;
        while (!queue.empty()) {
            const Cell c = queue.front();
            queue.pop_front();
            const Cell steps[] = {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}};
            for (const Cell& next : steps) {
                if (!passable(next.x, next.y) || reached[cellIndex(next.x, next.y)]) continue;
                // Marked when queued, not when taken out, so that a cell with several reached
                // neighbours enters the queue only once.
                reached[cellIndex(next.x, next.y)] = true;
                queue.push_back(next);
            }
        }
        int count = 0;
        Cell first{};
        for (int y = 0; y < kMapSize; ++y)
            for (int x = 0; x < kMapSize; ++x)
                if (passable(x, y) && !reached[cellIndex(x, y)] && count++ == 0) first = {x, y};
        if (count > 0)
            report(std::to_string(count) + " passable cells cannot be reached on foot from the start, e.g. " +
                   at(first) + " (the new world order may build there)");
        forEachObject([&](int n, const WorldObject& o) {
            if (o.cellKey >= kMapCells) return;
            const Cell cell = keyToCell(o.cellKey);
            // Objects on impassable ground are left out, as checkRecords already names them.
            if (passable(cell.x, cell.y) && !reached[cellIndex(cell.x, cell.y)])
                report(describe(n) + ": cannot be reached on foot from the start");
        });
    }

    void checkPantra() {
        const int pantra = findObjectOfKind(world_, Kind::kPantraCastle);
        // Zero means that none was found, which works because record 0 has to stay empty.
        if (pantra == 0) {
            report("no Pantra's castle (kind 80)");
            return;
        }
        if (countKind(Kind::kPantraCastle) > 1) report("more than one Pantra's castle (kind 80): only the first counts");
        const Cell cell = keyToCell(world_.objectTable[pantra].cellKey);
        // The record marks the left cell of three. A castle at x 40 therefore needs x 41 and 42 in
        // the same row passable and without an object.
        for (int dx = 1; dx <= 2; ++dx) {
            const Cell right{cell.x + dx, cell.y};
            if (!passable(right.x, right.y))
                report(describe(pantra) + ": the cell " + at(right) + " to its right must be passable (the castle spans three cells)");
            else if (findObjectAtKey(world_, cellKey(right.x, right.y)) > 0 &&
                     world_.objectTable[findObjectAtKey(world_, cellKey(right.x, right.y))].kind != 0)
                report(describe(pantra) + ": the cell " + at(right) + " to its right must hold no object");
        }
    }

    void requireKind(int kind, int fewest, const std::string& what) {
        const int count = countKind(kind);
        if (count < fewest)
            report("only " + std::to_string(count) + " " + what + " (kind " + std::to_string(kind) + "), need " +
                   std::to_string(fewest));
    }

    void checkStoryObjects() {
        // Each text needs at least one person of its own; several with the same value are
        // accepted.
        for (int text : {1, 2}) {
            bool found = false;
            forEachObject([&](int, const WorldObject& o) { found |= o.kind == Kind::kPerson && (o.value & 0xFF) == text; });
            if (!found)
                report(std::string("no person (kind 100) with value ") + std::to_string(text) +
                       (text == 1 ? " (Castor, who gives the goods sack)" : " (the Eisautomat, who gives the teleporter)"));
        }
        // Kind 1 has its own call because it needs three towns, while kinds 2 to 9 need one each.
        requireKind(1, kFewestTownsOfKindOne, "towns of kind 1");
        for (int kind = 2; kind <= 9; ++kind) requireKind(kind, 1, kind <= 6 ? "towns" : "settlements");
        requireKind(30, 1, "places");
        requireKind(70, 1, "places");
        requireKind(Kind::kTalkingGang, 1, "talking gangs");
        requireKind(Kind::kFightingGang, 1, "fighting gangs");
        requireKind(Kind::kGoodsDepot, 1, "goods depots");
        requireKind(Kind::kGoodsDepotB, 1, "goods depots");
        requireKind(Kind::kShieldGenerator, 1, "shield generators");
        for (int digit = 1; digit <= 4; ++digit) {
            bool found = false;
            forEachObject([&](int, const WorldObject& o) { found |= o.kind == Kind::kDigitPlace && o.extra == digit; });
            if (!found)
                report("no place of kind 156 with extra " + std::to_string(digit) +
                       (digit == 4 ? " (the crystal trader)" : " (it tells a secret digit)"));
        }
        checkCastles();
    }

    // Sorts the castles by status and record order. The first with status 4 or more is the neutral
    // prince's; after it, status above 4 means hostile and anything else friendly. Statuses 2, 6,
    // 5, 4 in that order give friendly, neutral, hostile, friendly, so moving records can change a
    // castle's role.
    void checkCastles() {
        int neutral = 0, friendly = 0, hostile = 0;
        forEachObject([&](int n, const WorldObject& o) {
            if (o.kind != Kind::kCastle) return;
            if (neutral == 0 && o.status >= kNeutralStatus) {
                neutral = n;
                // Status 4 is reported but the castle still counts as the neutral one, so the
                // later checks do not complain a second time that it is missing.
                if (o.status == kNeutralStatus)
                    report(describe(n) + ": the neutral prince's castle needs status above 4, so that it is listed as neutral");
            } else if (o.status > kNeutralStatus) {
                ++hostile;
            } else {
                ++friendly;
            }
        });
        if (neutral == 0) report("no neutral castle: no castle (kind 60) has status 4 or more");
        // Before the prince falls nobody recruits: besides the hired party only
        // the friendly garrisons and the gangs that join for goods add men.
        int muster = 0;
        // Needs a second pass, because the neutral castle must be known before the friendly ones
        // can be added up. The test against neutral matters when that castle has status 4, which
        // would otherwise pass as friendly.
        forEachObject([&](int n, const WorldObject& o) {
            const bool friendlyCastle = o.kind == Kind::kCastle && n != neutral && o.status <= kNeutralStatus;
            if (friendlyCastle || o.kind == Kind::kTalkingGang) muster += menOf(o);
        });
        // Equal numbers pass: with garrisons of 100 and 60 men and a gang of 20, a neutral castle
        // may hold 180 men but not 181. Without a neutral castle, neutral is 0 and there is
        // nothing to compare.
        if (neutral != 0 && menOf(world_.objectTable[neutral]) > muster)
            report(describe(neutral) + ": its " + std::to_string(menOf(world_.objectTable[neutral])) +
                   " men outnumber the " + std::to_string(muster) +
                   " the party can muster from friendly castles and gangs before recruiting");
        if (hostile == 0) report("no hostile castle (kind 60 with status 5 or more after the neutral one)");
        if (friendly < kFewestFriendlyCastles)
            report("only " + std::to_string(friendly) + " friendly castles (kind 60, status 4 or less), need " +
                   std::to_string(kFewestFriendlyCastles));
    }

    void checkArmies() {
        int camps = 0, weakCamps = 0;
        long campWorkers = 0;
        forEachObject([&](int, const WorldObject& o) {
            if (o.kind != Kind::kEnemyCamp) return;
            ++camps;
            campWorkers += o.value;
            weakCamps += isWeakCamp(o);
        });
        // Too few camps in all already implies too few weak ones, so only one of the two lines
        // appears.
        if (camps < kCampsForLoyalty)
            report("only " + std::to_string(camps) + " enemy camps (kind 40), need " + std::to_string(kCampsForLoyalty));
        else if (weakCamps < kCampsForLoyalty)
            report("only " + std::to_string(weakCamps) + " enemy camps are weak enough for the hired party (at most " +
                   std::to_string(kWeakCampMen) + " men, at most " + std::to_string(kWeakCampFighters) +
                   " fighters and " + std::to_string(kWeakCampFightersEach) + " of each type), need " +
                   std::to_string(kCampsForLoyalty));
        checkFinale();
        // At the limit of 8,191 the count is 8 x 8,191 = 65,528; one worker more gives 65,536 and
        // wraps a 16-bit number.
        if (campWorkers > kCampWorkerLimit)
            report("the enemy camps hold " + std::to_string(campWorkers) + " workers in all; above " +
                   std::to_string(kCampWorkerLimit) + " the Salan's castle's count wraps");
        const int units = countKind(Kind::kSalanUnit);
        if (units < kFewestSalanUnits)
            report("only " + std::to_string(units) + " Salan units (kind 90), need " + std::to_string(kFewestSalanUnits));
        if (units > 255) report(std::to_string(units) + " Salan units (kind 90) overflow the unit counter");
    }

    // The Salan's castle gathers every camp still standing when the prince
    // falls: at worst all but the eight the loyalty test asks for. Before it
    // can be stormed the Salan must be down to two units. Those armies must
    // be matched by the men that towns outlasting the time machine offer.
    void checkFinale() {
        if (countKind(Kind::kEnemyCamp) <= kCampsForLoyalty) return;
        const long keep = salanCastleMenAtWorst(world_);
        std::vector<int> units;
        forEachObject([&](int, const WorldObject& o) {
            if (o.kind == Kind::kSalanUnit) units.push_back(menOf(o));
        });
        // Ascending order makes the party beat the smallest units and leave the two largest
        // standing.
        std::sort(units.begin(), units.end());
        long unitMen = 0;
        // The two is added to i instead of being taken from the unsigned size, which would wrap
        // with fewer than two units. For 30, 50, 80 and 90 men the sum is 30 + 50 = 80.
        for (size_t i = 0; i + kSalanUnitsLeftStanding < units.size(); ++i) unitMen += units[i];
        std::map<int, int> takenOfKind;
        long pool = 0;
        forEachObject([&](int, const WorldObject& o) {
            if (o.kind < Kind::kTownFirst || o.kind > Kind::kTownLast) return;
            // The tally is kept per kind and rises only for kinds 1, 3 and 6. With seven kind-1
            // towns, the first five in record order are skipped and the last two add to the pool.
            if (kKindsTheTimeMachineTakes.count(o.kind) && takenOfKind[o.kind]++ < kTownsTheTimeMachineTakes) return;
            // Only fighters count as recruits here, whereas both sides in checkCastles are
            // measured with their workers.
            pool += fightersOf(o);
        });
        // Equality is enough: a castle of 700 men and 80 men in units call for a pool of 780.
        if (pool < keep + unitMen)
            report("the towns that outlast the time machine offer " + std::to_string(pool) + " recruits, fewer than the " +
                   std::to_string(keep) + " men the Salan's castle may hold and the " + std::to_string(unitMen) +
                   " of the Salan units to beat");
    }

    void checkEconomy() {
        forEachObject([&](int n, const WorldObject& o) {
            if (o.kind == 1) {
                for (int g = 0; g < kGoodsCount; ++g)
                    if (o.goods[g] < kLowestTownStock) {
                        // Names the first scarce goods only, then leaves the loop, so a poor town
                        // gives one line instead of up to eight.
                        report(describe(n) + ": holds only " + std::to_string(o.goods[g]) + " of goods " +
                               std::to_string(g) + "; any kind-1 town may be the cheap town and needs " +
                               std::to_string(kLowestTownStock) + " of each");
                        break;
                    }
            } else if (o.kind == 2 && o.goodsMask != 0xFF) {
                report(describe(n) + ": any kind-2 town may be the dear town and must trade all eight goods");
            } else if (o.kind == 2) {
                for (int g = 0; g < kGoodsCount; ++g)
                    if (o.goods[g] > kAmountLimit - kDearTownRoom) {
                        report(describe(n) + ": holds " + std::to_string(o.goods[g]) + " of goods " + std::to_string(g) +
                               "; any kind-2 town may be the dear town and needs room to buy " +
                               std::to_string(kDearTownRoom));
                        break;
                    }
            }
        });
    }

    void checkRoomForRebuild() {
        int freeRecords = 0;
        // Counts from 1, since the empty record 0 must not be given to a new object.
        for (int n = 1; n < kObjectCount; ++n) freeRecords += world_.objectTable[n].kind == 0;
        if (freeRecords < kRecordsForRebuild)
            report("only " + std::to_string(freeRecords) + " empty records; the new world order needs " +
                   std::to_string(kRecordsForRebuild));
        bool castleSite = false;
        int dungeonCells = 0;
        for (int y = kRebuildLow; y <= kRebuildHigh; ++y)
            for (int x = kRebuildLow; x <= kRebuildHigh; ++x) {
                // The left cell runs up to x 79, so the castle can reach x 81, two columns beyond
                // the range for dungeons. Lake cells are allowed here but not counted for dungeons
                // on the next line.
                castleSite |= freeCell(x, y) && freeCell(x + 1, y) && freeCell(x + 2, y);
                dungeonCells += freeCell(x, y) && terrain(x, y) != kLakeTerrain;
            }
        if (!castleSite) report("no three free passable cells side by side in x 30..81, y 30..79 for the Salan's castle");
        // Nine cells are asked for, because the castle may cover three of the counted ones and six
        // must still be left for the dungeons.
        if (dungeonCells < kDungeonCount + 3)
            report("only " + std::to_string(dungeonCells) +
                   " free passable cells (not lake) in x 30..79, y 30..79; the Salan's castle and six dungeons need " +
                   std::to_string(kDungeonCount + 3));
    }

    const GameState& world_;
    const TileTable& tiles_;
    std::vector<std::string> problems_;
};

}  // namespace

int fightersOf(const WorldObject& object) {
    int fighters = 0;
    // Only the first five troop slots hold fighting types; the other three are left out of each
    // count of men.
    for (int t = 0; t < 5; ++t) fighters += object.troops[t];
    return fighters;
}

// Three limits apply together. A camp with 20 workers and fighters 2, 2, 1, 0, 0 just passes with
// 25 men, while three fighters of a single type fail even if they are the only men there. Objects
// of another kind are never weak camps.
bool isWeakCamp(const WorldObject& object) {
    const int fighters = fightersOf(object);
    bool fewFighters = fighters <= kWeakCampFighters;
    for (int t = 0; t < 5; ++t) fewFighters &= object.troops[t] <= kWeakCampFightersEach;
    return object.kind == Kind::kEnemyCamp && fewFighters && object.value + fighters <= kWeakCampMen;
}

long salanCastleMenAtWorst(const GameState& world) {
    std::vector<const WorldObject*> camps;
    for (int n = 1; n < kObjectCount; ++n)
        if (world.objectTable[n].kind == Kind::kEnemyCamp) camps.push_back(&world.objectTable[n]);
    // Puts the camps with the fewest men first, each worker counted once. The eight at the front
    // are the ones taken as beaten.
    std::sort(camps.begin(), camps.end(),
              [](const WorldObject* a, const WorldObject* b) { return menOf(*a) < menOf(*b); });
    long men = 0;
    // Starts behind the eight beaten camps, so eight or fewer give 0. A camp with 20 workers and 5
    // fighters adds 8 x 20 + 5 = 165.
    for (size_t i = kCampsForLoyalty; i < camps.size(); ++i) men += 8L * camps[i]->value + fightersOf(*camps[i]);
    return men;
}

std::vector<std::string> checkWorld(const GameState& world, const TileTable& tiles) {
    return Checker(world, tiles).run();
}
