// The name editor starts with an empty keyboard: keys typed on earlier
// screens never become part of a name or cancel it.
#include <gtest/gtest.h>

#include "screen/layout/CoreLayout.h"
#include "support/GameFixture.h"
#include "support/SceneDriver.h"
#include "frame/FileSelector.h"

namespace {

using FileSelectorKeysTest = GameFixture;

TEST_F(FileSelectorKeysTest, KeysTypedBeforeTheEditorOpensAreDropped) {
    game().comforts.keys = false;  // else Enter and Esc on the list work its buttons
    // Esc is the right button for the list's click wait, which the list ignores.
    for (const char* earlier : {"type zz\n", "key Esc\nwait 50\n", "type q\nkey Enter\n"}) {
        script(std::string(earlier) + clickOn(layout::fileSelector::kNewName) + "type ab\nkey Enter\nwait 50\n");
        EXPECT_EQ(chooseFile(game(), FileMode::Save, "*.EST"), FileChoice::Chosen) << earlier;
        EXPECT_STREQ(game().fileNameBuffer(), "AB") << earlier;
    }
}

}  // namespace
