#include "text/FileSelector.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/HandWorld.h"
#include "support/RecordingPlatform.h"
#include "support/SceneDriver.h"
#include "support/SceneFixture.h"
#include "support/TraceMatch.h"

namespace {

namespace files = layout::fileSelector;

// Buttons of the panel.
const std::string kOneUp = clickOn(files::kOneUp);
const std::string kPageUp = clickOn(files::kPageUp);
const std::string kFirstPage = clickOn(files::kFirstPage);
const std::string kLastPage = clickOn(files::kLastPage);
const std::string kPageDown = clickOn(files::kPageDown);
const std::string kOneDown = clickOn(files::kOneDown);
const std::string kMainButton = clickOn(files::kMainButton);
const std::string kNewName = clickOn(files::kNewName);
const std::string kCancel = clickOn(files::kCancel);
std::string listRow(int row) { return clickOn(files::kListRows[row]); }
std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int n = 0; n < times; ++n) lines += line;
    return lines;
}

class FileSelectorTest : public BasicSceneFixture<RecordingPlatform> {
protected:
    void touch(const std::filesystem::path& path) const { std::ofstream(path) << "x"; }
    // F01.EST .. F<n>.EST in the saves directory.
    void makeSaves(int count) const {
        // The leading zero makes the order by name the order by number: without it F10 would come
        // before F2, and the expected names below would not hold.
        for (int n = 1; n <= count; ++n) {
            const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
            touch(savesDir() / ("F" + number + ".EST"));
        }
    }
    FileChoice choose(FileMode mode, const std::string& lines) {
        // The editor polls the keyboard only: time must pass for it to read
        // the keys of the script's last lines.
        script(lines + "wait 100\n");
        return chooseFile(game(), mode, "*.EST");
    }
    // Copied into a string, so that the comparisons below look at the text and not at the address
    // of the buffer.
    std::string chosenName() { return game().fileNameBuffer(); }
};

TEST_F(FileSelectorTest, ListsWorldsFromBothDirectoriesAndSavesFromOne) {
    touch(savesDir() / "b.wld");
    touch(savesDir() / "EIS.WLD");
    touch(dataDir() / "EIS.WLD");
    touch(dataDir() / "A.WLD");
    touch(dataDir() / "DATA.EST");
    touch(savesDir() / "OWN.EST");
    touch(savesDir() / "TWENTYCHARACTERS.EST");       // as long as a slot holds
    touch(savesDir() / "AVERYLONGNAMEOFAWORLD.WLD");  // 25 characters: no slot holds it

    const FileList worlds = listFiles(game(), "*.WLD");
    ASSERT_EQ(worlds.count, 3);
    EXPECT_STREQ(worlds.names[0].data(), "A.WLD");
    EXPECT_STREQ(worlds.names[1].data(), "b.wld");
    EXPECT_STREQ(worlds.names[2].data(), "EIS.WLD");
    EXPECT_STREQ(worlds.names[3].data(), ">");

    const FileList saves = listFiles(game(), "*.EST");
    ASSERT_EQ(saves.count, 2);
    EXPECT_STREQ(saves.names[0].data(), "OWN.EST");
    EXPECT_STREQ(saves.names[1].data(), "TWENTYCHARACTERS.EST");
}

TEST_F(FileSelectorTest, AtMostNineteenNamesAreListed) {
    makeSaves(25);
    const FileList saves = listFiles(game(), "*.EST");
    EXPECT_EQ(saves.count, 19);
    // Slot 18 is the last that can hold a name. Slot 19 is still needed for the end mark, and F20
    // to F25 are dropped.
    EXPECT_STREQ(saves.names[18].data(), "F19.EST");
    EXPECT_STREQ(saves.names[19].data(), ">");
}

TEST_F(FileSelectorTest, ScrollingStaysWithinTheFirstEighteenEntries) {
    makeSaves(19);
    struct Case {
        std::string clicks;
        const char* chosen;
    };
    const std::vector<Case> cases = {
        {listRow(0), "F01.EST"},
        {clickOnEdge(files::kList, AreaSide::Top), "F01.EST"},
        {clickOnEdge(files::kList, AreaSide::Bottom), "F06.EST"},
        {kPageDown + listRow(0), "F07.EST"},
        {kPageDown + kPageDown + listRow(5), "F18.EST"},
        {kPageDown + kPageDown + kPageDown + listRow(5), "F18.EST"},
        {kOneDown + kPageDown + kPageDown + listRow(0), "F13.EST"},
        {kLastPage + kOneDown + listRow(0), "F13.EST"},
        {kLastPage + kPageUp + listRow(0), "F08.EST"},
        {kLastPage + kPageUp + kPageUp + listRow(0), "F03.EST"},
        {kOneDown + kOneDown + kOneDown + kPageUp + listRow(0), "F01.EST"},
        {kOneDown + kOneDown + kOneDown + kOneDown + kPageUp + listRow(0), "F01.EST"},
        {kPageDown + kPageUp + listRow(0), "F02.EST"},
        {kOneUp + listRow(1), "F02.EST"},
        {kOneDown + kOneUp + listRow(0), "F01.EST"},
        {kOneDown + kOneDown + kOneUp + listRow(1), "F03.EST"},
        {kPageDown + kFirstPage + listRow(2), "F03.EST"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choose(FileMode::Load, c.clicks + kMainButton), FileChoice::Chosen) << c.chosen;
        EXPECT_EQ(chosenName(), c.chosen);
    }
}

// Up and Down move the selection, the list following it; Enter is the main
// button and Esc cancel (the keys comfort).
TEST_F(FileSelectorTest, TheArrowKeysChooseAndEnterLoads) {
    makeSaves(10);
    const struct {
        std::string keys;
        const char* chosen;
    } cases[] = {
        {"key Down\nkey Down\n", "F03.EST"},
        {"key Up\nkey Down\n", "F02.EST"},  // no entry above the first
        {"key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n", "F08.EST"},
        {"key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Up\n", "F07.EST"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose(FileMode::Load, "wait 50\n" + c.keys + "wait 50\nkey Enter\n"), FileChoice::Chosen) << c.keys;
        EXPECT_EQ(chosenName(), c.chosen);
    }
    // The list follows the selection: the seventh entry selected by key shows in the last row.
    EXPECT_EQ(choose(FileMode::Load, std::string("wait 50\n") + "key Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
                     "key Down\nwait 50\n" + listRow(5) + kMainButton), FileChoice::Chosen);
    EXPECT_EQ(chosenName(), "F07.EST") << "unscrolled, the last row would show F06";
    // ... and back up to the first, which is the first row again.
    EXPECT_EQ(choose(FileMode::Load, "wait 50\n" + repeated("key Down\n", 6) + repeated("key Up\n", 6) + "wait 50\n" +
                                         listRow(0) + kMainButton),
              FileChoice::Chosen);
    EXPECT_EQ(chosenName(), "F01.EST");
    // The selection stops at entry 17: of 19 names the last cannot be chosen.
    makeSaves(19);
    EXPECT_EQ(choose(FileMode::Load, "wait 50\n" + repeated("key Down\n", 18) + "wait 50\nkey Enter\n"),
              FileChoice::Chosen);
    EXPECT_EQ(chosenName(), "F18.EST");
    EXPECT_EQ(choose(FileMode::Load, "wait 50\nkey Esc\n"), FileChoice::Cancelled);

    game().comforts.keys = false;
    EXPECT_EQ(choose(FileMode::Load, "wait 50\nkey Down\nkey Enter\nwait 50\n" + kMainButton), FileChoice::Chosen);
    EXPECT_EQ(chosenName(), "F01.EST");
}

TEST_F(FileSelectorTest, LoadingNeedsAListedFile) {
    makeSaves(2);
    // An empty slot, the main button, the new-name button (no use when
    // loading): nothing; cancel ends it.
    EXPECT_EQ(choose(FileMode::Load, listRow(3) + kMainButton + kNewName + clickOn(files::kSpareButton) + kCancel), FileChoice::Cancelled);
    EXPECT_EQ(choose(FileMode::Load, listRow(1) + kMainButton), FileChoice::Chosen);
    EXPECT_EQ(chosenName(), "F02.EST");
}

TEST_F(FileSelectorTest, SavingOverAListedFileOrUnderATypedName) {
    makeSaves(2);
    EXPECT_EQ(choose(FileMode::Save, listRow(1) + kMainButton), FileChoice::Overwrite);
    EXPECT_EQ(chosenName(), "F02.EST");

    struct Case {
        std::string lines;  // after the selector asked for a name
        const char* typed;
    };
    const std::vector<Case> cases = {
        {"type ab c\nkey Enter\n", "AB_C"},
        {"type abcdefghij\nkey Enter\n", "ABCDEFGH"},
        {"type abc\nkey Delete\ntype xy\nkey Enter\n", "XY"},
        {"type abc\nkey Backspace\nkey Enter\n", "AB"},
        {"type a:[_ 9`{@\nkey Enter\n", "A_9`"},
        {"type /0AZz@[\nkey Enter\n", "0AZZ"},  // each side of the ranges kept
    };
    for (const Case& c : cases) {
        // The main button on an empty slot asks for a name, as does "NEU".
        EXPECT_EQ(choose(FileMode::Save, listRow(4) + kMainButton + c.lines), FileChoice::Chosen) << c.typed;
        EXPECT_EQ(chosenName(), c.typed);
        EXPECT_EQ(choose(FileMode::Save, listRow(0) + kNewName + c.lines), FileChoice::Chosen) << c.typed;
        EXPECT_EQ(chosenName(), c.typed);
    }
}

// Each redraw starts from the picture: the rows of a page down show only
// the empty slots' marks, nothing of the names shown before.
TEST_F(FileSelectorTest, ThePanelIsDrawnAfreshOverItsPicture) {
    writePlainPicture("FILE.MCP", 7);
    makeSaves(2);
    EXPECT_EQ(choose(FileMode::Load, listRow(1) + kPageDown + kCancel), FileChoice::Cancelled);
    EXPECT_EQ(coloursIn(platform().screen(), {36, 31, 194, 94}), std::set<uint8_t>{7});  // right of the ">"
}

// The editor shows the screen it opened on: the panel and the prompt stay.
TEST_F(FileSelectorTest, TheEditorKeepsThePanelAndThePromptUnderTheName) {
    writePlainPicture("FILE.MCP", 7);
    EXPECT_EQ(choose(FileMode::Save, kNewName + "type ab\nwait 100\nkey Enter\n"), FileChoice::Chosen);
    EXPECT_TRUE(areaShows(platform().screen(), files::kPrompt, files::kPromptColour));
    EXPECT_EQ(coloursIn(platform().screen(), {240, 0, 319, 20}), std::set<uint8_t>{7});
}

TEST_F(FileSelectorTest, GivingUpANameReturnsToTheList) {
    makeSaves(1);
    // The waits let the editor take its keys before the next click comes.
    for (const char* giveUp : {"type abc\nkey Esc\nwait 50\n", "key Enter\nwait 50\n"}) {
        // Esc throws away what was typed, and Enter on an empty name counts as giving up too. The
        // click on row 0 afterwards succeeds only if the selector is back at its list and has not
        // returned.
        EXPECT_EQ(choose(FileMode::Save, kNewName + giveUp + listRow(0) + kMainButton), FileChoice::Overwrite) << giveUp;
        EXPECT_EQ(chosenName(), "F01.EST");
    }
}

}  // namespace

namespace {

// The panel's redraw: the chosen number, the six rows (the chosen one in its
// colour), the chosen name, all on page 5, then page 5 shown.
SceneTrace redraw(int chosen, int firstShown, const std::vector<std::string>& names) {
    SceneTrace steps{trace::drawn(std::to_string(chosen + 1), kComposePage, 10, 8, 42)};
    for (int row = 0; row < 6; ++row) {
        const int entry = firstShown + row;
        const std::string name = entry < static_cast<int>(names.size()) ? names[entry] : ">";
        steps.push_back(trace::drawn(name, kComposePage, 30, 32 + 11 * row, entry == chosen ? 31 : 0));
    }
    const std::string chosenName = chosen < static_cast<int>(names.size()) ? names[chosen] : ">";
    steps.push_back(trace::drawn(chosenName, kComposePage, 30, 113, 42));
    steps.push_back(trace::show(kComposePage));
    return steps;
}

const TraceEvent kPanelWait =
    waitOn({files::kListRows[0], files::kListRows[1], files::kListRows[2], files::kListRows[3], files::kListRows[4],
            files::kListRows[5], files::kOneUp, files::kPageUp, files::kFirstPage, files::kLastPage, files::kPageDown,
            files::kOneDown, files::kMainButton, files::kNewName, files::kCancel});

class FileSelectorTraceTest : public FileSelectorTest {
protected:
    FileSelectorTraceTest() { makeSaves(2); }
    const SceneTrace& run(FileMode mode, const std::string& lines) {
        platform().startTrace();
        platform().delays.clear();
        choose(mode, lines);
        return platform().sceneTrace();
    }
};

// The picture with its palette, the mode word, the count line centred on
// row 185 (24 bytes: x 88), then the list and one wait a click.
TEST_F(FileSelectorTraceTest, ThePanelShowsTheModeTheCountAndTheList) {
    const std::vector<std::string> names = {"F01.EST", "F02.EST"};
    SceneTrace expected = {trace::picture("FILE.MCP", kScenePage, true), trace::paletteApplied(),
                           trace::drawn("LADEN", kScenePage, 265, 23, 0),
                           trace::drawn("2   *.EST Files gefunden", kScenePage, 88, 185, 0)};
    for (const TraceEvent& ev : redraw(0, 0, names)) expected.push_back(ev);
    expected.insert(expected.end(), {trace::cursorShown(), kPanelWait, trace::cursorHidden()});
    for (const TraceEvent& ev : redraw(1, 0, names)) expected.push_back(ev);
    expected.insert(expected.end(), {trace::cursorShown(), kPanelWait, trace::cursorHidden()});
    EXPECT_TRUE(traceIs(run(FileMode::Load, listRow(1) + kCancel), expected));

    EXPECT_TRUE(traceHas(run(FileMode::Save, kCancel),
                         {trace::picture("FILE.MCP", kScenePage, true), trace::drawn("SPEICHERN", kScenePage, 253, 23, 0),
                          trace::drawn("NEU", kScenePage, 81, 128, 31),
                          trace::drawn("2   *.EST Files gefunden", kScenePage, 88, 185, 0)}));
    // Page down shows entries 6 to 11, all empty slots; the chosen one stays first.
    EXPECT_TRUE(traceHas(run(FileMode::Load, kPageDown + kCancel), redraw(0, 6, names)));
}

// A new name: the prompt centred on row 153 in colour 4 on the screen, then
// the name growing to the left of the marker at (222, 166).
TEST_F(FileSelectorTraceTest, ANewNameIsTypedLeftOfTheMarker) {
    const SceneTrace& shown = run(FileMode::Save, kNewName + "type ab\nwait 1500\nkey Enter\n");
    EXPECT_TRUE(traceHas(shown, {trace::drawn("Filename eingeben max. 8 Zeichen Abbruch mit ESC", kScreenPage, 16,
                                              153, 4),
                                 trace::drawn("", kComposePage, 220, 166, 255),
                                 trace::drawn("<", kComposePage, 222, 166, 0), trace::show(kComposePage),
                                 trace::drawn("A", kComposePage, 214, 166, 255),
                                 trace::drawn("<", kComposePage, 222, 166, 0), trace::show(kComposePage),
                                 trace::drawn("AB", kComposePage, 208, 166, 255)}));
    // Meanwhile the marker cycles through colours 1 to 200 and 0 on the screen,
    // a colour each look at the keyboard, 5 ms between looks that find no key.
    std::vector<int> markerColours;
    for (const TraceEvent& ev : only(shown, [](const TraceEvent& ev) {
             return ev.kind == TraceKind::Text && ev.text == "<" && ev.e == kScreenPage;
         }))
        markerColours.push_back(ev.c);
    std::vector<int> cycle;
    for (int colour = 1; colour <= 200; ++colour) cycle.push_back(colour);
    cycle.insert(cycle.end(), {0, 1});
    ASSERT_GE(markerColours.size(), cycle.size());
    EXPECT_EQ(std::vector<int>(markerColours.begin(), markerColours.begin() + cycle.size()), cycle);
    EXPECT_EQ(platform().delays, std::vector<int>(markerColours.size() - 3, 5));  // a, b and Enter
    EXPECT_EQ(chosenName(), "AB");
}

}  // namespace
