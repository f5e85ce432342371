#include "frame/OptionsPanel.h"

#include <gtest/gtest.h>

#include "frame/Overworld.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "support/TraceMatch.h"

namespace {

namespace options = layout::optionsBox;

class OptionsPanelTest : public GameFixture {
protected:
    OptionsPanelTest() { setNormalView(game().state); }
    // What one visit of the panel changed: the view form, the fog.
    std::pair<bool, bool> visit(const std::string& lines) {
        const GameState before = game().state;
        playScene(platform(), lines, [&] { runOptionsPanel(game()); });
        const GameState& after = game().state;
        return {after.viewCols != before.viewCols, after.fogHidden != before.fogHidden};
    }
};

// Each button answers up to its last pixel and not one beyond, where the
// panel waits on; the buttons touch, so beside them lies the box or a
// neighbour.
TEST_F(OptionsPanelTest, EachButtonAnswersToItsCorners) {
    const struct {
        const layout::Area& button;
        bool view, fog;
    } buttons[] = {{options::kView, true, false}, {options::kFog, false, true}, {options::kClose, false, false}};
    for (const auto& b : buttons)
        for (const layout::Point corner : cornersOf(b.button)) {
            const auto [view, fog] = visit(clickAt(corner));
            EXPECT_EQ(view, b.view) << b.button.name << " at " << corner.x << ", " << corner.y;
            EXPECT_EQ(fog, b.fog) << b.button.name << " at " << corner.x << ", " << corner.y;
        }
    // Above, below and left of the row the panel waits on; the right button
    // alone is no way back here.
    const auto [view, fog] = visit(clickBeside(options::kView, AreaSide::Top) +
                                   clickBeside(options::kFog, AreaSide::Bottom) +
                                   clickBeside(options::kView, AreaSide::Left) + rightClick() +
                                   clickBeside(options::kClose, AreaSide::Right) + clickOn(options::kClose));
    EXPECT_FALSE(view);
    EXPECT_FALSE(fog);
}

// Box 60 at (20, 20) over a copy of the screen, then one wait on the row of
// buttons for each click until one lands on it.
TEST_F(OptionsPanelTest, TheBoxWaitsOnItsRowOfButtons) {
    platform().startTrace();
    visit(clickBeside(options::kView, AreaSide::Top) + clickOn(options::kClose));
    const TraceEvent wait = waitOn({options::kView, options::kFog, options::kClose});
    EXPECT_TRUE(traceIs(platform().sceneTrace(),
                        {trace::box(layout::optionsBox::kPicture.file, 20, 20), trace::show(kComposePage),
                         trace::cursorShown(), wait, trace::cursorHidden(),
                         trace::cursorShown(), wait, trace::cursorHidden()}));
}

}  // namespace
