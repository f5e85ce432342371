/*
 * Exercises showMessage, messageText and countStrengths through the game fixture: the tests load
 * clicks or keys, open a box, then compare the screen, the trace or the game's file-name buffer
 * with what is expected. The script has to be there before the box opens, because the box waits on
 * that input, and a wait that finds it used up throws QuitRequested. Some tests use that exception
 * as proof that a box stayed open. The file-name buffer doubles as the shared text for messages
 * without their own.
 */
#include "text/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/HandWorld.h"
#include "support/GameFixture.h"
#include "support/PcxBytes.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"

namespace {

namespace message = layout::messageBox;

// A point left of the box, on no area of it.
constexpr layout::Point kBesideTheBox{message::kOrigin.x - 1, message::kOrigin.y + 10};

class MessageBoxTest : public GameFixture {
protected:
    // A box file of one colour, big enough for the OK button.
    void writeBox(const std::string& name, uint8_t colour) {
        const int width = 230, height = 110;
        writeDataFile(name, mcbFile(width, height, encodeRuns(std::vector<uint8_t>(width * height, colour))));
    }
    uint8_t screenAt(int x, int y) { return platform().screen()[y * kScreenWidth + x]; }
};

TEST_F(MessageBoxTest, BoxNumbersPickTheirPictures) {
    const struct {
        int box;
        const char* file;
    } boxes[] = {{0, "EISB2.MCB"}, {1, "EISB3.MCB"}, {10, "EISB10.MCB"}, {11, "EISB11.MCB"},
                 {20, "EISB30.MCB"}, {40, "EISB40.MCB"}, {99, "EISB5.MCB"}, {7, "EISB2.MCB"}};
    std::map<std::string, uint8_t> colours;
    for (const auto& box : boxes) {
        if (colours.count(box.file)) continue;
        // The size is read before this file is added, so the seven distinct files get 100 to 106.
        // None is 0, the value the pixel beside the box must keep.
        const uint8_t colour = static_cast<uint8_t>(100 + colours.size());
        colours[box.file] = colour;
        writeBox(box.file, colour);
    }
    for (const auto& box : boxes) {
        script(clickOk());
        showMessage(game(), Message::kNobodyNear, box.box);
        EXPECT_EQ(screenAt(message::kOrigin.x, message::kOrigin.y), colours[box.file]) << box.box;
        EXPECT_EQ(screenAt(message::kOrigin.x + 229, message::kOrigin.y + 109), colours[box.file]) << box.box;
        EXPECT_EQ(screenAt(message::kOrigin.x - 1, message::kOrigin.y), 0) << box.box;
    }
}

// The text is typed with its shadow, centred between columns 30 and 260 at
// row 86 (66 above the vehicle's position), then the box waits on OK.
TEST_F(MessageBoxTest, TheTextIsTypedCentredInTheBoxBeforeTheWaitOnOk) {
    // Each character is 6 pixels wide in a space of 230. The teleporter text has 29 characters, so
    // it takes 174 pixels, leaves 56 and starts at 30 + 28 = 58.
    const auto centredIn30To260 = [](const std::string& text) { return 30 + (230 - 6 * int(text.size())) / 2; };
    const std::string teleporter = "DU HAST KEIN TELEPORTER-SET !";
    const std::string merging = "SALANER SAMMELN SICH !!";
    const std::string shared = "EIGENER TEXT";
    const struct {
        int message, box;
        SceneTrace shown;
    } cases[] = {
        {Message::kNoTeleporterSet, 0, {trace::typedShadowed(teleporter, centredIn30To260(teleporter), 86, 255)}},
        {Message::kSalanGather, 11, {trace::typedShadowed(merging, centredIn30To260(merging), 86, 255)}},
        {77, 0, {trace::typedShadowed(shared, centredIn30To260(shared), 86, 255)}},
        {Message::kNoVehicleHere, 0,
         {trace::typedShadowed("KEIN FAHRZEUG DA !", centredIn30To260("KEIN FAHRZEUG DA !"), 66, 255),
          trace::drawn("X", kScreenPage, 100, 81, 255), trace::drawn("31", kScreenPage, 116, 81, 255),
          trace::drawn("Y", kScreenPage, 140, 81, 255), trace::drawn("7", kScreenPage, 156, 81, 255)}},
    };
    game().state.vehicleX = 31;
    game().state.vehicleY = 7;
    for (const auto& c : cases) {
        // Set anew for every case because a message with its own text can overwrite this buffer;
        // message 77 would otherwise type what an earlier case left there.
        setFileName(game(), shared);
        platform().startTrace();
        // The first click lands just above OK and is ignored, the second closes the box, so the
        // wait is passed through twice.
        playScene(platform(), clickBeside(message::kOk, AreaSide::Top) + clickOk(),
                  [&] { showMessage(game(), c.message, c.box); });
        SceneTrace expected{trace::message(c.message, c.box)};
        expected.insert(expected.end(), c.shown.begin(), c.shown.end());
        // The cursor is shown and hidden around each wait, also the one ended by the ignored
        // click, hence two rounds of the same three events.
        for (int click = 0; click < 2; ++click)
            expected.insert(expected.end(), {trace::cursorShown(), waitOn({message::kOk}), trace::cursorHidden()});
        EXPECT_TRUE(traceIs(platform().sceneTrace(), expected)) << "message " << c.message;
    }
}

TEST_F(MessageBoxTest, OnlyTheOkButtonCloses) {
    // Clicks beside the button and outside the box go by; a right click on
    // the button closes like a left one.
    script(clickBeside(message::kOk, AreaSide::Left) + clickBeside(message::kOk, AreaSide::Right) + clickBeside(message::kOk, AreaSide::Top) +
           clickBeside(message::kOk, AreaSide::Bottom) + clickAt(kBesideTheBox) +
           rightClickAt({message::kOk.rect.right, message::kOk.rect.bottom}));
    showMessage(game(), Message::kNoTeleporterSet, 0);
    EXPECT_STREQ(game().fileNameBuffer(), "DU HAST KEIN TELEPORTER-SET !");
    EXPECT_FALSE(platform().cursorVisible());
    // If any earlier click had closed the first box, the right click on OK would still be in the
    // script and would close this one without an exception.
    EXPECT_THROW(showMessage(game(), Message::kNobodyNear, 0), QuitRequested);  // the script's end
}

// Enter, Space and Esc say OK (the keys comfort); other keys do not, nor do
// these without the comfort: the box then waits on to the script's end.
TEST_F(MessageBoxTest, EnterSpaceAndEscSayOk) {
    const struct {
        const char* key;
        bool comfort;
        bool closes;
    } cases[] = {
        {"key Enter\n", true, true},  {"key Space\n", true, true},   {"key Esc\n", true, true},
        {"key x\n", true, false},     {"key F1\n", true, false},     {"key Enter\n", false, false},
        {"key Esc\n", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.comfort ? "on" : "off"));
        game().comforts.keys = c.comfort;
        // No click is in the script, so only the key can end the wait. If it does not, the script
        // runs out and showMessage throws.
        script(std::string("wait 100\n") + c.key + "wait 100\n");
        if (c.closes) {
            EXPECT_NO_THROW(showMessage(game(), Message::kNobodyNear, 0));
        } else {
            EXPECT_THROW(showMessage(game(), Message::kNobodyNear, 0), QuitRequested);
        }
    }
}

TEST_F(MessageBoxTest, TheRecruitingPictureClosesOnAnyClickWithoutACursor) {
    setFileName(game(), "UNTOUCHED");
    script(clickAt(kBesideTheBox) + clickOk());
    platform().startTrace();
    showMessage(game(), Message::kRecruitingClosed, MessageBoxPicture::kRecruiting);
    EXPECT_TRUE(traceIs(platform().sceneTrace(), {trace::message(20, 20), trace::wait()}));
    EXPECT_FALSE(platform().cursorVisible());
    EXPECT_STREQ(game().fileNameBuffer(), "UNTOUCHED");
    // The mouse still stands where the first click put it, so that click closed the picture and
    // the one on OK was never taken.
    EXPECT_EQ(game().input.mouseX, kBesideTheBox.x);
}

TEST_F(MessageBoxTest, UnknownNumbersShowTheSharedText) {
    setFileName(game(), "EIGENER TEXT");
    script(clickOk());
    showMessage(game(), 77, 0);
    EXPECT_STREQ(game().fileNameBuffer(), "EIGENER TEXT");
    EXPECT_EQ(messageText(77), nullptr);
    EXPECT_STREQ(messageText(Message::kTimeMachineInUse), "DIE ZEITMASCHINE WIRD BENUTZT !");
}

TEST_F(MessageBoxTest, StatisticsCountBothSides) {
    GameState& state = game().state;
    WorldObject& camp = placeObject(state, 1, Kind::kEnemyCamp, 1, 1, 31);
    camp.troops = {10, 20, 0, 0, 5, 1000, 1000, 1000};  // types 5..7 of the array do not count
    camp.value = 7;                                      // troop type 5 does
    WorldObject& unit = placeObject(state, 2, Kind::kSalanUnit, 2, 1, 30);
    unit.troops[0] = 65000;
    // Two counts of 65000 in one unit push the total past what 16 bits hold, so the sum needs a
    // wider type.
    unit.value = 65000;
    placeObject(state, 3, Kind::kSalanUnit, 3, 1, 30).troops[1] = 1;
    placeObject(state, 4, Kind::kConqueredCamp, 4, 1, 21).troops[2] = 3;
    placeObject(state, 5, Kind::kCastle, 5, 1, 24).status = 4;
    WorldObject& neutral = placeObject(state, 6, Kind::kCastle, 6, 1, 24);
    // Status 5 makes a castle neutral, while the one with status 4 counts only as a castle. The
    // troops of this neutral castle still go to the friendly total.
    neutral.status = 5;
    neutral.troops[3] = 100;
    placeObject(state, 7, Kind::kPantraCastle, 7, 1, 22).troops[4] = 50;  // counts, but is no castle
    placeObject(state, 8, 1, 8, 1, 1).troops[0] = 999;                    // towns do not count
    placeObject(state, 0, Kind::kSalanUnit, 9, 1, 30).troops[0] = 999;    // record 0 is never counted
    state.partyTroops = {1, 1, 1, 1, 1, 1, 1, 1};

    const StrengthStatistics counts = countStrengths(state);
    // The enemy side is the camp, 10 + 20 + 5 plus 7 from value, 42 in all, and the Salan units,
    // 65000 + 65000 + 1. The friendly side is 3 in the conquered camp, 100 in the neutral castle,
    // 50 in the Pantra castle and 8 in the party.
    EXPECT_EQ(counts.enemyTotal, 42u + 130001u);
    EXPECT_EQ(counts.friendlyTotal, 3u + 100u + 50u + 8u);
    EXPECT_EQ(counts.enemyCamps, 1);
    EXPECT_EQ(counts.salanUnits, 2);
    EXPECT_EQ(counts.conqueredCamps, 1);
    EXPECT_EQ(counts.castles, 2);
    EXPECT_EQ(counts.neutralCastles, 1);

    // The box: the totals ending at column 190, the counts at their places,
    // the strong castles in colour 65.
    platform().startTrace();
    script(clickOk());
    showMessage(game(), Message::kStatistics, MessageBoxPicture::kStatistics);
    const auto drawnAt = [](int value, int x, int y, int colour) {
        return trace::drawn(std::to_string(value), kScreenPage, x, y, colour);
    };
    SceneTrace numbers = only(platform().sceneTrace(), {TraceKind::Text});
    // Totals are right-aligned at 6 pixels a digit: 161 starts at 190 - 18 = 172 and 130043 at 190
    // - 36 = 154.
    SceneTrace expected = {drawnAt(161, 190 - 3 * 6, 55, 255), drawnAt(130043, 190 - 6 * 6, 90, 255),
                           drawnAt(2, 30, 45, 255),           drawnAt(1, 30, 55, 65),
                           drawnAt(1, 55, 70, 255),           drawnAt(2, 80, 90, 255),
                           drawnAt(1, 60, 110, 255)};
    // Sorting both lists by their description leaves the order in which the numbers are drawn
    // open; only text, place and colour are checked.
    const auto byLine = [](const TraceEvent& a, const TraceEvent& b) {
        return trace::describe(a) < trace::describe(b);
    };
    std::sort(numbers.begin(), numbers.end(), byLine);
    std::sort(expected.begin(), expected.end(), byLine);
    EXPECT_TRUE(traceIs(numbers, expected));
}

TEST_F(MessageBoxTest, VehicleMessageTypesItsOwnText) {
    setFileName(game(), "KEPT");
    game().state.vehicleX = 11;
    game().state.vehicleY = 13;
    script(clickOk());
    showMessage(game(), Message::kNoVehicleHere, 0);
    // Unlike the teleporter message, this one types its text without passing it through the shared
    // buffer.
    EXPECT_STREQ(game().fileNameBuffer(), "KEPT");
}

}  // namespace
