#include "frame/InGameMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "ground/GameFiles.h"
#include "core/HandWorld.h"
#include "frame/Overworld.h"
#include "ground/WorldFiles.h"
#include "screen/layout/CoreLayout.h"
#include "support/GameFixture.h"
#include "support/TraceMatch.h"
#include "ground/MessageBox.h"

namespace {

namespace menu = layout::mainMenu;
namespace files = layout::fileSelector;

const std::string kNewGame = clickOn(menu::kNewGame);
const std::string kLoadGame = clickOn(menu::kLoadGame);
const std::string kSaveGame = clickOn(menu::kSaveGame);
const std::string kQuit = clickOn(menu::kQuit);
const std::string kFileMain = clickOn(files::kMainButton);
const std::string kFileCancel = clickOn(files::kCancel);
// Rows count from 0 at the top of the list as shown, not from the start of the directory.
std::string fileRow(int row) { return clickOn(files::kListRows[row]); }

class InGameMenuTest : public GameFixture {
protected:
    InGameMenuTest() {
        game().random.seed(1);
        setNormalView(state());
        // A running game: some land, money and a position of its own.
        fillLand(state(), 1, 1, 99, 99);
        // A new game would set 2500 chips, the view at 5 and the tick count at 0, so these values
        // tell a test which game is running.
        state().chips = 777;
        state().viewX = 30;
        state().viewY = 40;
        state().tickCount = 5;
    }
    GameState& state() { return game().state; }
    // The method has the same name as the layout alias above. Before :: the language looks for
    // namespaces and types, not functions, so menu::kNewGame still means the layout inside the
    // tests.
    InGameMenuOutcome menu(const std::string& lines) {
        script(lines);
        return runInGameMenu(game());
    }
};

TEST_F(InGameMenuTest, CancelledOrEmptyChoicesLeaveTheGameAsItWas) {
    const std::vector<uint8_t> before = encodeSavedGame(state());
    // The last script presses the right button on a choice: that leaves the menu and does not
    // choose.
    for (const std::string& lines : {kNewGame + kFileCancel, kLoadGame + kFileCancel, kSaveGame + kFileCancel,
                                     rightClickOn(menu::kNewGame)}) {
        EXPECT_EQ(menu(lines), InGameMenuOutcome::ReturnToPlay);
        EXPECT_EQ(encodeSavedGame(state()), before);
    }
    EXPECT_TRUE(std::filesystem::is_empty(savesDir()));
    EXPECT_EQ(menu(kQuit), InGameMenuOutcome::EndProgram);
}

// F1 at the menu: the help page, then back to play (the help-page comfort).
TEST_F(InGameMenuTest, F1ShowsTheHelpPageAndGoesBackToPlay) {
    const std::vector<uint8_t> before = encodeSavedGame(state());
    EXPECT_EQ(menu("wait 100\nkey F1\nwait 500\n" + clickAnywhere()), InGameMenuOutcome::ReturnToPlay);
    EXPECT_TRUE(platform().scriptUsedUp());
    EXPECT_EQ(encodeSavedGame(state()), before);
}

TEST_F(InGameMenuTest, SavingOverAListedFileKeepsItsName) {
    writeSavedGame(game(), "alt.est");
    // Differs from the 777 already in the file, so the later read tells whether the file was
    // really written over.
    state().chips = 778;
    EXPECT_EQ(menu(kSaveGame + fileRow(0) + kFileMain), InGameMenuOutcome::ReturnToPlay);
    // A save under another spelling, such as ALT.EST, would stand beside the old file where case
    // counts and make two.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(savesDir()), {}), 1);
    // Clears the value in memory, so that 778 can come from nowhere but the file.
    state().chips = 0;
    ASSERT_TRUE(readSavedGame(game(), "alt.est"));
    EXPECT_EQ(state().chips, 778);
}

TEST_F(InGameMenuTest, LoadingReplacesTheGameButNotTheClock) {
    writeSavedGame(game(), "ALT.EST");
    state().chips = 5;
    state().viewX = 60;
    // No row is clicked: with a single file in the list the main button loads it straight away.
    EXPECT_EQ(menu(kLoadGame + kFileMain), InGameMenuOutcome::ReturnToPlay);
    EXPECT_EQ(state().chips, 777);
    EXPECT_EQ(state().viewX, 30);
    EXPECT_EQ(state().tickCount, 5);
}

TEST_F(InGameMenuTest, ANewGameStartsOnAGoodWorldOnly) {
    GameState sea;  // no land at all: there is no place to start
    writeDataFile("A.WLD", encodeWorld(sea));
    GameState land;
    fillLand(land, 1, 1, 99, 99);
    writeDataFile("B.WLD", encodeWorld(land));

    // The refusal is said, and the running game goes on.
    EXPECT_EQ(menu(kNewGame + fileRow(0) + kFileMain + clickOk()), InGameMenuOutcome::ReturnToPlay);
    EXPECT_STREQ(game().fileNameBuffer(), "DAS IST KEINE SPIELWELT !");
    EXPECT_EQ(state().chips, 777);
    EXPECT_EQ(state().viewX, 30);

    EXPECT_EQ(menu(kNewGame + fileRow(1) + kFileMain), InGameMenuOutcome::ReturnToPlay);
    EXPECT_EQ(game().worldFileName, "B.WLD");
    EXPECT_EQ(state().chips, 2500);
    EXPECT_EQ(state().viewX, 5);
    EXPECT_EQ(state().tickCount, 0);
    EXPECT_EQ(state().tickPeriod, 3);
    EXPECT_EQ(state().lastTickTime, static_cast<int32_t>(platform().calendarSeconds()));
}

// Each way through the menu in the order of its steps: the wipe to black
// before the file selector, the wipes and the overlay sheet (with its palette
// on the ways back to play); loading does both twice after the selector, once
// before the way back and once on it.
TEST_F(InGameMenuTest, WipesAndOverlaySheetsOnEachWayBack) {
    GameState land;
    fillLand(land, 1, 1, 99, 99);
    writeDataFile("B.WLD", encodeWorld(land));
    const TraceEvent wipe = trace::wipe(0, 5);
    const TraceEvent sheet = trace::picture(layout::overlaySheet::kPicture.file, kOverlayPage, true);
    const TraceEvent files = trace::picture(layout::fileSelector::kPicture.file, kScenePage, true);
    struct Case {
        const char* what;
        std::string lines;
        SceneTrace steps;
    };
    const Case cases[] = {
        {"right click", rightClickOn(menu::kNewGame), {wipe, sheet}},
        {"new game cancelled", kNewGame + kFileCancel, {wipe, files, wipe, sheet}},
        {"new game", kNewGame + fileRow(0) + kFileMain,
         {wipe, files, wipe, sheet, wipe, trace::picture(layout::overlaySheet::kPicture.file, kOverlayPage, false)}},
        {"load cancelled", kLoadGame + kFileCancel, {wipe, files, wipe, sheet, wipe, sheet}},
        {"load", kLoadGame + fileRow(0) + kFileMain, {wipe, files, wipe, sheet, wipe, sheet}},
        {"save cancelled", kSaveGame + kFileCancel, {wipe, files, wipe, sheet}},
        {"save over a listed file", kSaveGame + fileRow(0) + kFileMain, {wipe, files, wipe, sheet}},
    };
    writeSavedGame(game(), "ALT.EST");
    for (const Case& c : cases) {
        platform().startTrace();
        EXPECT_EQ(menu(c.lines), InGameMenuOutcome::ReturnToPlay) << c.what;
        const SceneTrace steps = only(platform().sceneTrace(), [](const TraceEvent& ev) {
            return ev.kind == TraceKind::Wipe ||
                   (ev.kind == TraceKind::Picture && (ev.text == layout::overlaySheet::kPicture.file || ev.text == layout::fileSelector::kPicture.file));
        });
        EXPECT_TRUE(traceIs(steps, c.steps)) << c.what;
        // The sheet's palette is applied at once on the way back.
        EXPECT_TRUE(traceHas(platform().sceneTrace(), {sheet, trace::paletteApplied()})) << c.what;
    }
}

}  // namespace

namespace {

TEST_F(InGameMenuTest, AFailedSaveAndAFileThatIsNoSavedGameAreSaid) {
    // A saves folder that cannot be written: a file stands where it should be.
    std::filesystem::remove_all(savesDir());
    std::ofstream(savesDir()) << "no folder";
    platform().startTrace();
    EXPECT_EQ(menu(kSaveGame + clickOn(files::kNewName) + "type neu\nkey Enter\nwait 100\n" + clickOk()),
              InGameMenuOutcome::ReturnToPlay);
    EXPECT_STREQ(game().fileNameBuffer(), "SPEICHERN IST SCHIEFGEGANGEN !");
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::message(Message::kSaveFailed, 0), trace::wipe(0, 5)}));
    std::filesystem::remove(savesDir());
    std::filesystem::create_directories(savesDir());

    std::ofstream(savesDir() / "KAPUTT.EST") << "too short for a saved game";
    const std::vector<uint8_t> before = encodeSavedGame(state());
    platform().startTrace();
    EXPECT_EQ(menu(kLoadGame + fileRow(0) + kFileMain + clickOk()), InGameMenuOutcome::ReturnToPlay);
    EXPECT_STREQ(game().fileNameBuffer(), "DAS IST KEIN SPIELSTAND !");
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::message(Message::kNotASavedGame, 0), trace::wipe(0, 5)}));
    EXPECT_EQ(encodeSavedGame(state()), before);
}

}  // namespace
