// The location line of a place: name, dots to ten columns, the cell.
#include "pantra/ObjectLocation.h"

#include "core/HandWorld.h"
#include "support/GameFixture.h"

namespace {

// Checks the text that formatObjectLocation leaves in the game's file name buffer, which is read
// after each call, and that placeRecord gives record 0 for a number past the table.
class ObjectLocationTest : public GameFixture {};

TEST_F(ObjectLocationTest, NameIsFilledWithDotsAndTheCellFollows) {
    const struct {
        const char* name;
        int x, y;
        const char* line;
    } cases[] = {
        {"EISTAL", 7, 42, "EISTAL....  X 7   Y 42"},
        {"FROSTHAF", 100, 100, "FROSTHAF..  X 100   Y 100"},
        {"A", 0, 0, "A.........  X 0   Y 0"},
        {"", 55, 3, "..........  X 55   Y 3"},
    };
    for (const auto& c : cases) {
        placeObject(game().state, 12, Kind::kTownFirst, c.x, c.y, 1, c.name);
        formatObjectLocation(game(), 12);
        EXPECT_STREQ(game().fileNameBuffer(), c.line);
    }
}

TEST_F(ObjectLocationTest, ANameOfNineBytesWithoutItsEndStaysInsideTheRecord) {
    WorldObject& object = placeObject(game().state, 3, Kind::kCastle, 9, 1, 22);
    // The name fills its whole field with no end mark, so the field's size must stop the reading.
    // Nine letters and one dot still make ten columns.
    object.name.fill('W');
    formatObjectLocation(game(), 3);
    EXPECT_STREQ(game().fileNameBuffer(), "WWWWWWWWW.  X 9   Y 1");
}

TEST_F(ObjectLocationTest, NumbersOutsideTheTableReadAsTheEmptyRecord) {
    placeObject(game().state, 1, Kind::kCastle, 9, 1, 22, "BURG");
    // These are one below the table, one past its 320 records and a far larger number. Record 1 is
    // filled above to show that none of them lands on a neighbour.
    for (int object : {-1, 320, 32767}) {
        formatObjectLocation(game(), object);
        EXPECT_STREQ(game().fileNameBuffer(), "..........  X 0   Y 0") << object;
    }
    // The last record is a place like any.
    placeObject(game().state, 319, Kind::kCastle, 9, 2, 22, "ENDE");
    formatObjectLocation(game(), 319);
    EXPECT_STREQ(game().fileNameBuffer(), "ENDE......  X 9   Y 2");
    const GameState& state = game().state;
    for (const int object : {0, 319}) {
        // Addresses are compared, so both the const and the plain form must return the table's own
        // record and not a copy.
        EXPECT_EQ(&placeRecord(game().state, object), &state.objectTable[object]) << object;
        EXPECT_EQ(&placeRecord(state, object), &state.objectTable[object]) << object;
    }
    EXPECT_EQ(&placeRecord(state, 320), &state.objectTable[0]);
}

}  // namespace
