// What the overworld does for a player at a desktop: its own arrow is drawn
// on the screen only, so whatever opens over the frame (a box, a message)
// takes no copy of it into its picture; the arrow keys walk; the panel names
// the button under the mouse and tells of a save; Esc opens the menu, F1 the
// help page; closing the window asks first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "ground/GameFiles.h"
#include "frame/HelpPage.h"
#include "core/HandWorld.h"
#include "frame/Overworld.h"
#include "screen/Pages.h"
#include "screen/layout/StoryLayout.h"
#include "scenes/story/TaskList.h"
#include "text/Font.h"
#include "screen/Input.h"
#include "screen/Pictures.h"
#include "screen/layout/CoreLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"

namespace {

class OverworldComfortsTest : public BasicGameFixture<FileWatchingPlatform> {
protected:
    OverworldComfortsTest() {
        rebuild(FROSTMARK_DATA_DIR, false);
        game().random.seed(1);
        setNormalView(game().state);
        fillLand(game().state, 1, 1, 99, 99);
        game().state.viewX = 47;
        game().state.viewY = 48;
        loadPicture(game(), kComposePage, kFramePage, layout::frame::kPicture.file, 1);
        loadPicture(game(), kComposePage, kTerrainPage, layout::terrainSheet::kPicture.file, 0);
        loadPicture(game(), kComposePage, kOverlayPage, layout::overlaySheet::kPicture.file, 0);
        loadFont(game(), "C_Z88.FNT");
    }

    // The overworld played to the end of the script; false when it ended the program itself.
    bool playsToTheScriptsEnd(const std::string& lines) {
        script(lines);
        try {
            runOverworld(game());
        } catch (const QuitRequested&) {
            return true;
        }
        return false;
    }

    // The panel's note field on the screen is the frame's, with the word
    // written into it or (nullptr) without.
    void expectNote(const char* word) {
        copyPage(game(), kFramePage, kScenePage);
        if (word) writeButtonNote(game(), kScenePage, word);
        const layout::Rect& field = layout::frame::kButtonNote.rect;
        if (word) {
            ASSERT_NE(coloursIn(game().page(kScenePage), field).count(kWhite), 0u) << "the font writes " << word;
        }
        for (int y = field.top; y <= field.bottom; ++y)
            for (int x = field.left; x <= field.right; ++x)
                ASSERT_EQ(game().page(kScreenPage)[y * kScreenWidth + x], game().page(kScenePage)[y * kScreenWidth + x])
                    << (word ? word : "no word") << " at " << x << ", " << y;
    }
};

TEST_F(OverworldComfortsTest, TheOptionsBoxOpensOverTheFrameWithoutAStaleArrow) {
    const layout::Area& button = layout::frame::kOptions;
    // The arrow is drawn where the mouse is, on the button's centre; the box
    // saves the screen around itself and shows it again beside the box.
    script("wait 200\n" + clickOn(button));
    EXPECT_THROW(runOverworld(game()), QuitRequested);
    const uint8_t* screen = game().page(kScreenPage);
    const uint8_t* frame = game().page(kFramePage);
    const layout::Rect arrow = layout::terrainSheet::kMouseArrow.rect;
    for (int y = button.rect.centreY(); y < button.rect.centreY() + arrow.height(); ++y)
        for (int x = button.rect.centreX(); x < button.rect.centreX() + arrow.width(); ++x)
            ASSERT_EQ(screen[y * kScreenWidth + x], frame[y * kScreenWidth + x]) << "at " << x << ", " << y;
}

// The arrow and the panel's word come off the screen before the wipe to the
// menu, and before a box the clock or the story opens: none of them is left
// standing beside the box.
TEST_F(OverworldComfortsTest, NoArrowOrWordStaysBesideTheMenuOrAnAlarm) {
    using namespace layout::frame;
    const layout::Rect arrow = layout::terrainSheet::kMouseArrow.rect;
    const auto arrowShownAt = [&](const layout::Area& place) {
        const uint8_t* screen = game().page(kScreenPage);
        const uint8_t* sheet = game().page(kTerrainPage);
        bool shown = true;
        for (int y = 0; y < arrow.height(); ++y)
            for (int x = 0; x < arrow.width(); ++x) {
                const uint8_t dot = sheet[(arrow.top + y) * kScreenWidth + arrow.left + x];
                if (dot != 0) shown &= screen[(place.rect.centreY() + y) * kScreenWidth + place.rect.centreX() + x] == dot;
            }
        return shown;
    };
    EXPECT_TRUE(playsToTheScriptsEnd(moveTo(kMenu) + "wait 200\n" + clickOn(kMenu) + "wait 500\n"));
    EXPECT_EQ(coloursIn(game().page(kScreenPage), kButtonNote.rect), std::set<uint8_t>{0});
    EXPECT_EQ(coloursIn(game().page(kScreenPage), layout::block(kMenu.rect.centreX(), kMenu.rect.centreY(), 8, 8)),
              std::set<uint8_t>{0});

    game().state.setStage(EventChain::kCounting);
    game().state.stepCounter = 40;  // the next step brings the alarm
    EXPECT_TRUE(playsToTheScriptsEnd(moveTo(kArrowRight) + "wait 200\n" + clickOn(kArrowRight) + "wait 500\n"));
    EXPECT_STREQ(game().fileNameBuffer(), "DIE ZEITMASCHINE WIRD BENUTZT !");
    EXPECT_FALSE(arrowShownAt(kArrowRight));
}

TEST_F(OverworldComfortsTest, TheArrowKeysWalkOneCellAPressAndOtherKeysAreDropped) {
    // Right, right, down, left, up, then a letter and an extended key that is no arrow.
    script("wait 100\nkey #0\nkey #77\nwait 100\nkey #0\nkey #77\nwait 100\nkey #0\nkey #80\nwait 100\n"
           "key #0\nkey #75\nwait 100\nkey #0\nkey #72\nwait 100\nkey x\nkey #0\nkey #60\nwait 100\n");
    EXPECT_THROW(runOverworld(game()), QuitRequested);
    EXPECT_EQ(game().state.viewX, 48);
    EXPECT_EQ(game().state.viewY, 48);
    EXPECT_EQ(game().state.stepCounter, 5);
}

TEST_F(OverworldComfortsTest, ThePanelNamesTheButtonOrIconUnderTheMouse) {
    using namespace layout::frame;
    // The arrow stops at row 192, on the bar: below it the icon still answers.
    const layout::Area belowTheBar{"below the bar", layout::Use::Click,
                                   {kIcons[5].rect.left, 197, kIcons[5].rect.right, 199}};
    const struct {
        const layout::Area& place;
        const char* word;
    } cases[] = {
        {kIcons[0], "WAREN"},     {kIcons[1], "STATISTIK"}, {kIcons[2], "REDEN"},        {kIcons[3], "TRUPPEN"},
        {kIcons[4], "TELEPORTER"}, {kIcons[5], "BETRETEN"}, {kIcons[6], "ERKUNDEN"},     {kIcons[7], "ANGREIFEN"},
        {kIcons[8], "UEBERFALLEN"}, {kIcons[9], "KARTE"},   {kIcons[10], "ZERSTOEREN"},  {kIcons[11], "FAHRZEUG"},
        {kShields, "SCHILDE"},    {kCrystals, "KRISTALLE"}, {kTasks, "AUFGABEN"},        {kOptions, "OPTIONEN"},
        {kStatus, "STATUS"},      {kOrder, "AUFTRAG"},      {kPause, "PAUSE"},           {kMenu, "MENUE"},
        {belowTheBar, "BETRETEN"}, {kMapWindow, nullptr},   {kArrowLeft, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.name);
        EXPECT_TRUE(playsToTheScriptsEnd(moveTo(c.place) + "wait 200\n"));
        expectNote(c.word);
    }
    game().comforts.commandNames = false;
    EXPECT_TRUE(playsToTheScriptsEnd(moveTo(kIcons[5]) + "wait 200\n"));
    expectNote(nullptr);
}

// A scene opened over the frame finds the field as the frame has it: the
// pause types its word there alone.
TEST_F(OverworldComfortsTest, TheNoteIsTakenOffBeforeAnythingOpensOverTheFrame) {
    const layout::Area& pause = layout::frame::kPause;
    EXPECT_TRUE(playsToTheScriptsEnd("wait 200\n" + clickOn(pause) + "wait 200\n"));
    // Right of the typed word the field is the frame's.
    const layout::Rect& field = layout::frame::kButtonNote.rect;
    const uint8_t* screen = game().page(kScreenPage);
    const uint8_t* frame = game().page(kFramePage);
    for (int y = field.top; y <= field.bottom; ++y)
        for (int x = layout::frame::kPauseWord.rect.right + 1; x <= field.right; ++x)
            ASSERT_EQ(screen[y * kScreenWidth + x], frame[y * kScreenWidth + x]) << "at " << x << ", " << y;
}

TEST_F(OverworldComfortsTest, EscOpensTheMenuAndF1TheHelpPageUnlessSwitchedOff) {
    const struct {
        const char* key;
        const char* picture;
        bool Comforts::*comfort;
    } cases[] = {
        {"key Esc\n", layout::mainMenu::kPicture.file, &Comforts::keys},
        {"key F1\n", layout::helpPage::kPicture.file, &Comforts::helpPage},
    };
    for (const auto& c : cases) {
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(c.key) + (on ? "on" : "off"));
            game().comforts.*c.comfort = on;
            platform().filesRead.clear();
            EXPECT_TRUE(playsToTheScriptsEnd(std::string("wait 100\n") + c.key + "wait 500\n"));
            EXPECT_EQ(platform().read(c.picture), on);
            EXPECT_EQ(game().state.stepCounter, 0);
        }
    }
}

// The page names the task at hand in the font, on its own row.
TEST_F(OverworldComfortsTest, TheHelpPageNamesTheTaskAtHand) {
    game().state.known(Known::kCastleVisited) = 1;  // the first task is done, the next not yet given
    game().state.known(Known::kHired) = 1;
    std::string task = currentTask(game().state);
    ASSERT_NE(task.find("HILF DER PANTRA"), std::string::npos);
    task.erase(0, task.find_first_not_of(' '));
    EXPECT_TRUE(playsToTheScriptsEnd("wait 100\nkey F1\nwait 2000\n"));
    clearPage(game(), 0, kScenePage);
    drawText(game(), kScenePage, task.c_str(), layout::helpPage::kLeft, 0, kWhite, kTransparent);
    const uint8_t* written = game().page(kScenePage);
    ASSERT_NE(std::count(written, written + kScreenWidth * kGlyphHeight, kWhite), 0) << "the font writes";
    const uint8_t* screen = game().page(kScreenPage);
    bool found = false;
    for (int row = 0; row + kGlyphHeight <= kScreenHeight && !found; ++row) {
        found = true;
        for (int y = 0; y < kGlyphHeight && found; ++y)
            for (int x = 0; x < kScreenWidth && found; ++x)
                if (written[y * kScreenWidth + x] == kWhite) found = screen[(row + y) * kScreenWidth + x] == kWhite;
    }
    EXPECT_TRUE(found) << task;
}

// The page's rows, 10 apart from row 26 with a gap of 4 above each heading
// but the first: the command names four a row in the bar's order, the panel's
// buttons, the mouse and keys, the task; headings in their own colour.
TEST_F(OverworldComfortsTest, TheHelpPageListsTheNamesFourARowUnderItsHeadings) {
    std::string task = currentTask(game().state);
    task.erase(0, task.find_first_not_of(' '));
    const auto heading = [](const char* text, int y) { return trace::drawn(text, kScenePage, 12, y, 29); };
    const auto line = [](const char* text, int y) { return trace::drawn(text, kScenePage, 12, y, 255); };
    const auto names = [](std::initializer_list<const char*> row, int y) {
        SceneTrace drawn;
        int x = 12;
        for (const char* name : row) {
            drawn.push_back(trace::drawn(name, kScenePage, x, y, 255));
            x += 74;
        }
        return drawn;
    };
    SceneTrace expected;
    for (const SceneTrace& part : std::initializer_list<SceneTrace>{
             {heading("BEFEHLE DER LEISTE UNTEN, VON LINKS", 26)},
             names({"WAREN", "STATISTIK", "REDEN", "TRUPPEN"}, 36),
             names({"TELEPORTER", "BETRETEN", "ERKUNDEN", "ANGREIFEN"}, 46),
             names({"UEBERFALLEN", "KARTE", "ZERSTOEREN", "FAHRZEUG"}, 56),
             {heading("KNOEPFE RECHTS, VON LINKS OBEN", 70)},
             names({"SCHILDE", "KRISTALLE", "AUFGABEN", "OPTIONEN"}, 80),
             names({"STATUS", "AUFTRAG", "PAUSE", "MENUE"}, 90),
             {heading("MAUS UND TASTEN", 104), line("LINKE MAUSTASTE: WAEHLEN, MIT DEN PFEILEN GEHEN", 114),
              line("RECHTE MAUSTASTE ODER ESC: ZURUECK", 124),
              line("PFEILTASTEN: GEHEN   ESC: MENUE   ENTER: OK", 134), heading("DEINE AUFGABE", 148),
              line(task.c_str(), 158)}})
        expected.insert(expected.end(), part.begin(), part.end());
    platform().startTrace();
    playScene(platform(), clickAnywhere(), [&] { showHelpPage(game()); });
    EXPECT_TRUE(traceIs(only(platform().sceneTrace(), {TraceKind::Text}), expected));
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {trace::picture(layout::helpPage::kPicture.file, kScenePage, true),
                                                   trace::dissolve(kScenePage), trace::wait(), trace::wipe(0, 5)}));

    // Without the keys comfort only the arrow keys walk.
    game().comforts.keys = false;
    platform().startTrace();
    playScene(platform(), clickAnywhere(), [&] { showHelpPage(game()); });
    EXPECT_TRUE(traceHas(platform().sceneTrace(), {line("PFEILTASTEN: GEHEN", 134)}));
}

TEST_F(OverworldComfortsTest, ASaveThroughTheMenuIsToldInThePanelForAWhile) {
    namespace files = layout::fileSelector;
    const std::string save = clickOn(layout::frame::kMenu) + "wait 500\n" + clickOn(layout::mainMenu::kSaveGame) +
                             "wait 500\n" + clickOn(files::kNewName) + "type game\nkey Enter\n";
    for (const bool on : {true, false}) {
        game().comforts.saveNotice = on;
        EXPECT_TRUE(playsToTheScriptsEnd(save + "wait 1500\n"));
        expectNote(on ? "GESPEICHERT" : nullptr);
        EXPECT_TRUE(playsToTheScriptsEnd(save + "wait 4000\n"));
        expectNote(nullptr);
    }
    EXPECT_TRUE(std::filesystem::exists(savesDir() / "GAME.EST"));
}

// A close during play (the window's button; "close" in a script) waits for
// the next pass and asks, unless nothing would be lost; a second close
// while it asks, or any close with the question switched off, quits.
TEST_F(OverworldComfortsTest, ClosingTheWindowDuringPlayAsksFirst) {
    namespace box = layout::closeBox;
    EXPECT_FALSE(playsToTheScriptsEnd("wait 100\nclose\nwait 300\n" + clickOn(box::kQuit)));
    EXPECT_TRUE(platform().read(layout::closeBox::kPicture.file));
    EXPECT_TRUE(playsToTheScriptsEnd("wait 100\nclose\nwait 300\n" + clickOn(box::kGoOn) + "wait 300\n"
                                     "key #0\nkey #77\nwait 100\n"));
    EXPECT_EQ(game().state.stepCounter, 1) << "play went on";
    // Gone on, the next close asks again.
    platform().filesRead.clear();
    EXPECT_TRUE(playsToTheScriptsEnd("wait 100\nclose\nwait 300\n" + clickOn(box::kGoOn) +
                                     "wait 300\nclose\nwait 300\n" + clickOn(box::kGoOn) + "wait 300\n"));
    EXPECT_EQ(std::count(platform().filesRead.begin(), platform().filesRead.end(), layout::closeBox::kPicture.file), 2);
    EXPECT_TRUE(playsToTheScriptsEnd("wait 100\nclose\nwait 300\nkey Esc\nwait 300\n"));
    EXPECT_TRUE(playsToTheScriptsEnd("wait 100\nclose\nwait 300\nclose\nwait 300\n" + clickOn(box::kQuit)));

    // Saved: the file selector, then the end.
    namespace files = layout::fileSelector;
    EXPECT_FALSE(playsToTheScriptsEnd("wait 100\nclose\nwait 300\n" + clickOn(box::kSave) + "wait 500\n" +
                                      clickOn(files::kNewName) + "type closed\nkey Enter\nwait 100\n"));
    EXPECT_TRUE(std::filesystem::exists(savesDir() / "CLOSED.EST"));
    // As it was saved: no question.
    platform().filesRead.clear();
    EXPECT_FALSE(playsToTheScriptsEnd("wait 100\nclose\nwait 300\n"));
    EXPECT_FALSE(platform().read(layout::closeBox::kPicture.file));

    // A close while the save's file selector is open waits for it: saved,
    // the program ends; cancelled, play goes on and the next pass asks again.
    game().state.chips += 1;
    const std::string closeInTheSelector =
        "wait 100\nclose\nwait 300\n" + clickOn(box::kSave) + "wait 500\nclose\nwait 100\n";
    EXPECT_FALSE(
        playsToTheScriptsEnd(closeInTheSelector + clickOn(files::kNewName) + "type later\nkey Enter\nwait 100\n"));
    EXPECT_TRUE(std::filesystem::exists(savesDir() / "LATER.EST"));
    game().state.chips += 1;
    platform().filesRead.clear();
    EXPECT_TRUE(playsToTheScriptsEnd(closeInTheSelector + clickOn(files::kCancel) + "wait 300\n" + clickOn(box::kGoOn) +
                                     "wait 300\n"));
    EXPECT_EQ(std::count(platform().filesRead.begin(), platform().filesRead.end(), layout::closeBox::kPicture.file), 2);

    game().state.chips += 1;
    game().comforts.closeQuestion = false;
    EXPECT_TRUE(playsToTheScriptsEnd("wait 100\nclose\nwait 300\n" + clickOn(box::kQuit)));
}

}  // namespace
