// The reminder of Pantra's open order, with the places it names.
#include "pantra/OrderNote.h"

#include "pantra/ObjectLocation.h"

#include "pantra/PantraFixture.h"

namespace {

// Compares the note that showOrderNote leaves on the scene page with one drawn afresh. The
// constructor fills each picture it writes with its own plain colour, so the background alone
// tells which one was chosen. show() plays the scene with a single click, note() copies the scene
// page, and expectedNote() builds its counterpart on the compose page, so building it leaves the
// result alone. A test sets stage, camps, order and towns first, then shows, then compares.
class OrderNoteTest : public PantraFixture {
protected:
    OrderNoteTest() {
        // The fifth character is the digit, so EISA0.MCP is filled with 100 and EISA6.MCP with
        // 106. EISA0A.MCP would get 100 as well by this rule, hence its own 99.
        for (const char* name : {"EISA0.MCP", "EISA1.MCP", "EISA2.MCP", "EISA5.MCP", "EISA6.MCP"})
            writePlainPicture(name, static_cast<uint8_t>(100 + name[4] - '0'));
        writePlainPicture("EISA0A.MCP", 99);
    }
    void show() {
        playScene(platform(), goOn(), [&] { showOrderNote(game()); });
    }
    // The note as it should look: its plain colour and these location lines.
    std::vector<uint8_t> expectedNote(uint8_t colour, std::initializer_list<std::pair<int, layout::Point>> lines) {
        clearPage(game(), colour, kComposePage);
        for (const auto& [object, at] : lines) {
            // The text is handed over in the game's file name buffer, so each line must be drawn
            // before the next is formatted. The shadow goes first, one pixel right and down, so
            // that the white lies over it.
            formatObjectLocation(game(), object);
            drawText(game(), kComposePage, game().fileNameBuffer(), at.x + 1, at.y + 1, 0, kTransparent);
            drawText(game(), kComposePage, game().fileNameBuffer(), at.x, at.y, 255, kTransparent);
        }
        return std::vector<uint8_t>(game().page(kComposePage), game().page(kComposePage) + kPageSize);
    }
    std::vector<uint8_t> note() {
        return std::vector<uint8_t>(game().page(kScenePage), game().page(kScenePage) + kPageSize);
    }
};

TEST_F(OrderNoteTest, BeforeTheHiringAndInTheLoyaltyPhaseNoPlaceIsNamed) {
    state().pantraOrderObject = kFirstTown;  // left from nothing: no order is open
    show();
    EXPECT_EQ(note(), expectedNote(100, {}));
    // Hired with seven camps, the background turns to 99; the eighth camp brings 100 back while no
    // order is set. The object stays filled in throughout, so a place line would show up in the
    // comparison.
    state().quest(Quest::kPantraStage) = 1;
    state().campsConquered = 7;
    show();
    EXPECT_EQ(note(), expectedNote(99, {}));
    state().campsConquered = 8;
    show();
    EXPECT_EQ(note(), expectedNote(100, {}));
}

TEST_F(OrderNoteTest, AnOrderThatNamesATownShowsWhereItLies) {
    state().quest(Quest::kPantraStage) = 1;
    state().campsConquered = 8;
    state().pantraOrder = 1;
    state().pantraOrderObject = kFirstTown;
    show();
    EXPECT_EQ(note(), expectedNote(101, {{kFirstTown, {170, 160}}}));
    state().quest(Quest::kPantraStage) = 2;
    state().pantraOrder = 2;
    // Object 0 stands for no place: order 2 still picks colour 102, but no line is added.
    state().pantraOrderObject = 0;
    show();
    EXPECT_EQ(note(), expectedNote(102, {}));
}

TEST_F(OrderNoteTest, TheDancersTownIsAddedOnceHerNoticeHasBeenShown) {
    state().quest(Quest::kPantraStage) = 6;
    state().pantraOrder = 6;
    state().pantraOrderObject = kFirstTown;
    state().counters[Counter::kDancerTown] = kSecondTown;
    state().quest(Quest::kDancerNotice) = 1;
    show();
    EXPECT_EQ(note(), expectedNote(106, {{kFirstTown, {170, 160}}}));
    state().quest(Quest::kDancerNotice) = 2;
    show();
    EXPECT_EQ(note(), expectedNote(106, {{kFirstTown, {170, 160}}, {kSecondTown, {170, 170}}}));
    // The first record may be her town; once she has agreed, none is named.
    placeObject(state(), 1, Kind::kTownFirst, 4, 9, 1, "ERSTE");
    state().counters[Counter::kDancerTown] = 1;
    show();
    EXPECT_EQ(note(), expectedNote(106, {{kFirstTown, {170, 160}}, {1, {170, 170}}}));
    // The notice still stands at 2 here, so the zero counter alone must take the second line away.
    state().counters[Counter::kDancerTown] = 0;
    show();
    EXPECT_EQ(note(), expectedNote(106, {{kFirstTown, {170, 160}}}));
}

TEST_F(OrderNoteTest, TheNoteIsDissolvedInWithItsPlacesShadowed) {
    state().quest(Quest::kPantraStage) = 6;
    state().pantraOrder = 6;
    state().pantraOrderObject = kFirstTown;
    state().counters[Counter::kDancerTown] = kSecondTown;
    state().quest(Quest::kDancerNotice) = 2;
    platform().startTrace();
    show();
    // The coordinates are those the fixture gives kFirstTown (7, 42) and kSecondTown (60, 12).
    const std::string first = "EISLINGN..  X 7   Y 42", second = "FROSTHAF..  X 60   Y 12";
    EXPECT_TRUE(traceIs(storyOfOrders(platform().sceneTrace()),
                        joined({enteringPicture("EISA6.MCP"),
                                {trace::drawn(first, kScenePage, 171, 161, 0), trace::drawn(first, kScenePage, 170, 160, 255),
                                 trace::drawn(second, kScenePage, 171, 171, 0),
                                 trace::drawn(second, kScenePage, 170, 170, 255), trace::dissolve(kScenePage),
                                 trace::wait()},
                                leaving()})));
}

// Object 1 is a place like any other.
TEST_F(OrderNoteTest, TheFirstObjectIsNamedToo) {
    placeObject(state(), 1, Kind::kTownFirst, 3, 4, 1, "ERSTE");
    state().quest(Quest::kPantraStage) = 1;
    state().campsConquered = 8;
    state().pantraOrder = 1;
    state().pantraOrderObject = 1;
    show();
    EXPECT_EQ(note(), expectedNote(101, {{1, {170, 160}}}));
}

}  // namespace
