// Castles: the friendly hall with its news, help and store, the hostile
// hall, the neutral prince and the question before attacking him.
#include "scenes/pantra/CastleScene.h"
#include "scenes/pantra/NeutralCastleScene.h"

#include "pantra/PantraFixture.h"
#include "screen/layout/DialogueLayout.h"
#include "screen/layout/PantraLayout.h"

namespace {

using namespace layout::castleHall;

// Plays scripted visits to castles and checks them by the pixels on screen at each click, by the
// state left behind and by the ordered trace of what was drawn. The fixture puts two castles and a
// unit into the object table and makes the first castle the current object. A test sets status,
// truce, order or goods before it starts the scene, which reads them while the script runs. The
// second fixture keeps this set-up and adds numbered message files and a trace. The question
// before the attack is played alone, through its own function.
constexpr int kCastle = 40;
constexpr int kPrince = 41;
// Roamers name their unit and their target by such table numbers too, so a test can point a roamer
// at this record and find its name and cell in the hall's lines.
constexpr int kUnit = 42;

// One white pixel anywhere in the rectangle is enough, so this tells that some text stands there
// but not which text. A test that needs the exact words compares rows or uses the trace.
bool anyWhiteIn(const uint8_t* page, const layout::Rect& r) { return coloursIn(page, r).count(kWhite) != 0; }

class CastleSceneTest : public PantraFixture {
protected:
    CastleSceneTest() {
        placeObject(state(), kCastle, Kind::kCastle, 30, 30, 22, "EISBURG");
        placeObject(state(), kPrince, Kind::kCastle, 50, 50, 22, "PRINZ").status = 5;
        placeObject(state(), kUnit, Kind::kSalanUnit, 35, 35, 30, "SALAN1");
        // The prince's castle has status 5, just like the hostile castle in the tests below, so
        // the status cannot tell the two apart. This number marks which record is the prince's.
        state().neutralCastle = kPrince;
        state().setStage(PantraStage::kLetter);
        // The friendly hall prints these two towns at heights 40 and 60: EISLINGN at cell 7, 42
        // and KALTBERG at cell 70, 70.
        state().cheapTown = kFirstTown;
        state().dearTown = kThirdTown;
        // visit() does not choose a castle. A test about the prince must change this number before
        // it plays the scene.
        state().currentObject = kCastle;
    }
    WorldObject& castle() { return state().objectTable[kCastle]; }
    // The script is the only input, so it must hold a click for each wait of the scene. In a
    // friendly castle the first goOn() answers the arrival picture, before the hall takes any
    // click.
    void visit(const std::string& script) {
        playScene(platform(), script, [&] { runCastleScene(game()); });
    }
};

TEST_F(CastleSceneTest, AHostileCastleSendsThePartyAway) {
    castle().status = 5;
    // A picture of one colour lets a single pixel prove that it was shown: the index below is row
    // 100, column 100.
    writePlainPicture(layout::castleArrival::kPicture.file, 81);
    // The first click lands where the friendly hall has its help button, yet here it only ends the
    // arrival. The second click ends the party's own words.
    visit(clickOn(kHelp) + goOn());
    EXPECT_EQ(screensAtClicks()[0][100 * kScreenWidth + 100], 81);
    EXPECT_TRUE(plainLineShownAtClick(1, "NA DIE HELFEN UNS BESTIMMT NICHT", 170));
    EXPECT_TRUE(plainLineShownAtClick(1, "ICH MUSS FLOTT WEITER SUCHEN", 180));
    EXPECT_FALSE(anyWhiteIn(game().page(kScenePage), kLocationLines.rect)) << "a hostile castle tells nothing";
}

TEST_F(CastleSceneTest, AFriendlyCastleOfStatusFourTellsTheTownsAndRefusesWhatItNeedNot) {
    castle().status = 4;
    writePlainPicture(layout::castleHall::kGate.file, 153);
    // Counted from 0, the clicks are the arrival, a miss beside the button, the refused store, the
    // help, the goOn() on the refusal page, a right click and the way out. The refusal lines are
    // therefore looked for at click 4.
    visit(goOn() + clickBeside(kEnter, AreaSide::Left) + clickOn(kEnter) + clickOn(kHelp) + goOn() + rightClick() + clickOn(kLeave));
    EXPECT_EQ(screensAtClicks()[0][100 * kScreenWidth + 100], 153) << "the arrival comes first";
    EXPECT_TRUE(plainLineShownAtClick(4, "WIR SIND NICHT IN GEFAHR UND BRAUCHEN", 170));
    EXPECT_TRUE(plainLineShownAtClick(4, "DEINE HILFE IM AUGENBLICK NICHT !", 180));
    // The hall itself is missing here: its lines stand on the arrival's colour.
    clearPage(game(), 153, kComposePage);
    // The expected lines are drawn with a transparent ground over the same colour 153 that lies
    // behind the hall's lines, so the two pages can be compared byte by byte.
    drawText(game(), kComposePage, "EISLINGN..  X 7   Y 42", 20, 40, 255, kTransparent);
    drawText(game(), kComposePage, "KALTBERG..  X 70   Y 70", 20, 60, 255, kTransparent);
    const uint8_t* expected = game().page(kComposePage);
    const uint8_t* hall = game().page(kScenePage);
    // Whole rows are compared, from 40 up to but not including 68, so a stray pixel beside the two
    // lines would fail the test as well.
    EXPECT_TRUE(std::equal(expected + 40 * kScreenWidth, expected + 68 * kScreenWidth, hall + 40 * kScreenWidth))
        << "the cheap town and the dear town";
}

TEST_F(CastleSceneTest, TheMarchesAndTheDangerShowOnlyWhileThereIsWar) {
    // The same march stays in place for both rounds of the loop. Only the truce changes, so it
    // alone decides whether the lines appear.
    state().roamers[kFirstRaider].unit = kUnit;
    state().roamers[kFirstRaider].target = kCastle;
    // The hall gets a plain ground, so white found on the page comes from text and not from the
    // picture.
    writePlainPicture(layout::castleHall::kPicture.file, 84);
    for (const Truce truce : {Truce::kNone, Truce::kHolds}) {
        state().truceState = truce;
        visit(goOn() + clickOn(kLeave));
        // The page is read after the scene has returned, when the hall's drawing still stands on
        // it.
        const uint8_t* hall = game().page(kScenePage);
        EXPECT_EQ(anyWhiteIn(hall, kDanger.rect), truce == Truce::kNone) << "truce " << int(truce);
        // The lines of the two towns are printed in war and in truce alike. The rectangle must
        // begin below them, or it would hold white in both rounds.
        const layout::Rect marches{kLocationLines.rect.left, kRaiderB.y, kLocationLines.rect.right,
                                   kLocationLines.rect.bottom};
        EXPECT_EQ(anyWhiteIn(hall, marches), truce == Truce::kNone) << "truce " << int(truce);
    }
}

TEST_F(CastleSceneTest, ACastleInDangerTakesMenAndTheStoreOpensFromTheFourthOrder) {
    // A target is enough to put the castle in danger; no unit is set for this roamer.
    state().roamers[kSecondRaider].target = kCastle;
    state().setStage(PantraStage::kRespect);
    state().partyTroops[0] = 50;
    castle().goods[5] = 70;
    using namespace layout::depotPage;
    // Help opens the store with the party's men: 20 of its 50 go to the castle, which leaves 30.
    // The second part enters by the store's own button and takes 30 of the 70 goods in row 5,
    // which leaves 40.
    visit(goOn() + clickOn(kHelp) + typeOnKeypad(kKeypad, "20") + clickOn(kTroopRows.toPlace) + clickOn(kExit) +
          clickOn(kEnter) + keypadPage(kKeypad) + typeOnKeypad(kKeypad, "30") + clickOnRow(kGoodsRows, 5) +
          clickOn(kGoodsRows.toParty) + clickOn(kExit) + clickOn(kLeave));
    EXPECT_EQ(castle().troops[0], 20);
    EXPECT_EQ(state().partyTroops[0], 30);
    EXPECT_EQ(castle().goods[5], 40);
    EXPECT_EQ(state().partyGoods[5], 30);
}

TEST_F(CastleSceneTest, BeforeTheFourthOrderTheStoreStaysShut) {
    // This is the stage of the third order, just before the one used in the test above, so the two
    // tests hold the limit from both sides.
    state().setStage(PantraStage::kSupport);
    castle().troops[0] = 10;
    visit(goOn() + clickOn(kEnter) + clickOn(kLeave));
    EXPECT_TRUE(plainLineShownAtClick(1, "", 190)) << "the refusal is gone again by the next click";
    EXPECT_EQ(castle().troops[0], 10);
}

TEST_F(CastleSceneTest, ARightClickLeavesThePrince) {
    state().currentObject = kPrince;
    state().pantraOrder = Order::kLetter;
    // The click falls on the talk area itself, so the button used decides and not the place. The
    // letter stays undelivered although its order is open.
    visit(rightClickOn(layout::princeHall::kTalk));
    EXPECT_EQ(state().pantraOrderDone, Order::kNone);
}

TEST_F(CastleSceneTest, ThePrinceHasNothingToSayOutsideOrdersTwoAndThree) {
    state().currentObject = kPrince;
    for (const Order order : {Order::kNone, Order::kFindLastra, Order::kRespect}) {
        state().pantraOrder = order;
        // The first click misses every area and must change nothing. The script ends with the talk
        // click, so the prince has to let the party go without a page to click through.
        visit(clickOnNoAreaOf(layout::princeHall::kPicture.file) + clickOn(layout::princeHall::kTalk));
        EXPECT_EQ(state().pantraOrderDone, Order::kNone);
        EXPECT_EQ(state().pantraOrder, order);
        EXPECT_EQ(state().stage<PrinceTalks>(), PrinceTalks::kNotYet);
    }
}

TEST_F(CastleSceneTest, TheAttackOnThePrinceIsAskedFirst) {
    using namespace layout::attackQuestion;
    state().currentObject = kPrince;
    bool attack = false;
    // The click between the two buttons is no answer; the question must stay open until a button
    // is hit.
    playScene(platform(), clickBetween(kAttack, kBack) + clickOn(kAttack), [&] { attack = confirmAttack(game()); });
    EXPECT_TRUE(attack);
    // The variable still holds true from the first question, so a false afterwards can only come
    // from this second answer.
    playScene(platform(), clickBeside(kAttack, AreaSide::Left) + clickOn(kBack), [&] { attack = confirmAttack(game()); });
    EXPECT_FALSE(attack);
}

// The castles as the trace tells them, from message files that name their entries.
class CastleStoryTest : public CastleSceneTest {
protected:
    CastleStoryTest() { writeNumberedMessageFiles(); }
    SceneTrace visitTraced(const std::string& script) {
        // The trace starts right before the visit, so the set-up leaves nothing in it. A test may
        // call this twice and compare the second visit alone.
        platform().startTrace();
        visit(script);
        return storyOfOrders(platform().sceneTrace());
    }
};

// A friendly castle at war, with a Salan unit marching on it: the arrival,
// the hall with its lines in their places and colours, the store refused
// before the fourth order (typed, 300 ms, gone), the way out.
TEST_F(CastleStoryTest, AFriendlyHallAtWarInDanger) {
    castle().status = 4;
    state().roamers[kFirstRaider].unit = kUnit;
    state().roamers[kFirstRaider].target = kCastle;
    state().roamers[kSecondRaider].unit = kUnit;
    state().roamers[kSecondRaider].target = kFirstTown;
    const SceneTrace story = visitTraced(goOn() + clickOn(kEnter) + clickOn(kLeave));
    // The same wait is expected twice, before the store is refused and after it, because the
    // refusal returns to the hall with all three buttons open.
    const TraceEvent hallWait = waitOn({kLeave, kHelp, kEnter});
    // The second raider's march takes the upper pair of lines, at 90 and 100, and the first
    // raider's the lower pair, at 130 and 140. A unit is drawn in colour 252 and its target in
    // 255. EISLINGN appears twice because it is both the cheap town and a target. The danger line
    // appears because the first raider's target is this castle.
    EXPECT_TRUE(traceIs(story, joined({{trace::paletteSaved(), trace::wipe(0, 5),
                                        trace::picture(layout::castleHall::kGate.file, kScenePage, true), trace::paletteApplied(),
                                        trace::dissolve(kScenePage), trace::wait(),
                                        trace::picture(layout::castleHall::kPicture.file, kScenePage, true),
                                        trace::drawn("EISBURG", kScenePage, 200, 10, 255),
                                        trace::drawn("EISLINGN..  X 7   Y 42", kScenePage, 20, 40, 255),
                                        trace::drawn("KALTBERG..  X 70   Y 70", kScenePage, 20, 60, 255),
                                        trace::drawn("SALAN1....  X 35   Y 35", kScenePage, 20, 90, 252),
                                        trace::drawn("EISLINGN..  X 7   Y 42", kScenePage, 20, 100, 255),
                                        trace::drawn("SALAN1....  X 35   Y 35", kScenePage, 20, 130, 252),
                                        trace::drawn("EISBURG...  X 30   Y 30", kScenePage, 20, 140, 255),
                                        trace::drawn("WIR SIND IN GEFAHR", kScenePage, 180, 20, 255),
                                        trace::paletteApplied(), hallWait,
                                        typedCentred("DA KOENNT IHR JETZT NICHT REIN", 190, 255), trace::pause(300),
                                        hallWait},
                                       leaving()})));
}

// Not in danger, help is refused on its own picture; a hostile castle's
// hall takes one click and the party says why it leaves on the black screen.
TEST_F(CastleStoryTest, HelpNotNeededAndAHostileHall) {
    castle().status = 4;
    state().truceState = Truce::kHolds;
    SceneTrace story = visitTraced(goOn() + clickOn(kHelp) + goOn() + clickOn(kLeave));
    // The towns are still told during the truce. The refusal's picture goes to the compose page,
    // not to the scene page that holds the hall, and the wait on the hall's buttons comes again
    // after it.
    EXPECT_TRUE(traceHas(story, {trace::drawn("KALTBERG..  X 70   Y 70", kScenePage, 20, 60, 255),
                                 trace::paletteApplied(), waitOn({kLeave, kHelp, kEnter}),
                                 trace::picture(layout::refusalPage::kPicture.file, kComposePage, false),
                                 typedCentred("WIR SIND NICHT IN GEFAHR UND BRAUCHEN", 170, 255),
                                 typedCentred("DEINE HILFE IM AUGENBLICK NICHT !", 180, 255), trace::wait(),
                                 waitOn({kLeave, kHelp, kEnter}), trace::wipe(0, 5)}));
    EXPECT_TRUE(traceLacks(story, trace::drawn("WIR SIND IN GEFAHR", kScenePage, 180, 20, 255)));

    castle().status = 5;
    story = visitTraced(goOn() + goOn());
    // A hostile arrival has no gate and no dissolve, prints only the castle's name and waits
    // without naming any button. The way out comes before the typed words here, whereas in a
    // friendly hall it ends the story.
    EXPECT_TRUE(traceIs(story, joined({{trace::paletteSaved(), trace::wipe(0, 5),
                                        trace::picture(layout::castleArrival::kPicture.file, kScenePage, true),
                                        trace::drawn("EISBURG", kScenePage, 200, 10, 255), trace::paletteApplied(),
                                        trace::wait()},
                                       leaving(),
                                       {typedCentred("NA DIE HELFEN UNS BESTIMMT NICHT", 170, 255),
                                        typedCentred("ICH MUSS FLOTT WEITER SUCHEN", 180, 255), trace::wait()}})));
}

// What the prince says at each step of the errand, with the goods just
// below and at what he asks.
TEST_F(CastleStoryTest, ThePrinceTellsTheEntryOfEachStep) {
    state().currentObject = kPrince;
    // The entry is the number of the message expected. Too little repeats the entry of the step
    // before: 999 gives 29 again, like the first talk, while 1000 moves on to 33; 799 repeats 33,
    // and 800 gives 37.
    const struct {
        const char* what;
        Order order;
        PrinceTalks stage;
        uint16_t fire, ice;
        int entry;
    } talks[] = {
        {"the letter", Order::kLetter, PrinceTalks::kNotYet, 0, 0, 6},
        {"the first talk", Order::kSupport, PrinceTalks::kNotYet, 5000, 5000, 29},
        {"999 KAMINFEUER", Order::kSupport, PrinceTalks::kWantsFire, 999, 0, 29},
        {"1000 KAMINFEUER", Order::kSupport, PrinceTalks::kWantsFire, 1000, 0, 33},
        {"799 EIS AM STIEL", Order::kSupport, PrinceTalks::kWantsIce, 0, 799, 33},
        {"800 EIS AM STIEL", Order::kSupport, PrinceTalks::kWantsIce, 0, 800, 37},
    };
    for (const auto& t : talks) {
        SCOPED_TRACE(t.what);
        // Order, stage and both goods are set anew for each row, because a talk can change them
        // and the next row must not depend on it.
        state().pantraOrder = t.order;
        state().setStage(t.stage);
        state().partyGoods[3] = t.fire;
        state().partyGoods[0] = t.ice;
        const SceneTrace story = visitTraced(clickOn(layout::princeHall::kTalk) + narration());
        EXPECT_TRUE(traceIs(story, joined({{trace::paletteSaved(), trace::wipe(0, 5),
                                            trace::picture(layout::princeHall::kPicture.file, kScenePage, true), trace::paletteApplied(),
                                            trace::drawn("PRINZ", kScenePage, 200, 10, 255),
                                            waitOn({layout::princeHall::kTalk}),
                                            trace::picture(layout::speakers::kPrince.file, kScenePage, false)},
                                           narrationOf(3, t.entry, 60, 310, 138), leaving()})));
    }
}

TEST_F(CastleStoryTest, TheAttackQuestion) {
    using namespace layout::attackQuestion;
    state().currentObject = kPrince;
    platform().startTrace();
    // The answer is dropped, since this test looks only at what is drawn and waited for.
    playScene(platform(), clickOn(kBack), [&] { confirmAttack(game()); });
    EXPECT_TRUE(traceIs(storyOfOrders(platform().sceneTrace()),
                        joined({enteringPicture(layout::attackQuestion::kPicture.file),
                                {trace::drawn("PRINZ", kScenePage, 200, 20, 255), waitOn({kAttack, kBack})},
                                leaving()})));
}

}  // namespace
