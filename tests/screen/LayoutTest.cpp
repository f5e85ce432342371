// The layout table's own promises: areas that subdivide another tile it,
// and what the scenes click is registered, so that the art is held to it.
#include "screen/Layout.h"

#include <gtest/gtest.h>

#include <cstring>

#include "screen/layout/CoreLayout.h"

namespace {

bool registered(const char* picture, const layout::Area& area) {
    const layout::PictureLayout* entry = layout::findPictureLayout(picture);
    if (!entry) return false;
    for (const layout::Area& listed : *entry)
        if (std::strcmp(listed.name, area.name) == 0 && listed.number == area.number &&
            listed.rect.left == area.rect.left && listed.rect.top == area.rect.top &&
            listed.rect.right == area.rect.right && listed.rect.bottom == area.rect.bottom)
            return true;
    return false;
}

// A click on the file list counts for row (y - 30) div 11; every pixel of
// the list lies in exactly that row of the table and in no other.
TEST(Layout, TheFileListRowsTileTheList) {
    using namespace layout::fileSelector;
    for (int y = kList.rect.top; y <= kList.rect.bottom; ++y)
        for (int x : {int{kList.rect.left}, kList.rect.centreX(), int{kList.rect.right}})
            for (int row = 0; row < static_cast<int>(kListRows.size()); ++row)
                EXPECT_EQ(kListRows[row].contains(x, y), row == (y - 30) / 11) << x << ", " << y << " row " << row;
    for (const layout::Area& row : kListRows) {
        EXPECT_FALSE(row.contains(kList.rect.left - 1, row.rect.centreY()));
        EXPECT_FALSE(row.contains(kList.rect.right + 1, row.rect.centreY()));
    }
    EXPECT_FALSE(kListRows[0].contains(kList.rect.centreX(), kList.rect.top - 1));
    EXPECT_FALSE(kListRows[5].contains(kList.rect.centreX(), kList.rect.bottom + 1));
}

// The normal view's 7 x 5 cells fill the map window the frame leaves for
// them; the close view's 5 x 3 lie in its middle, with the party's cell on
// the same spot in both.
TEST(Layout, BothViewsLieInTheMapWindow) {
    using namespace layout::frame;
    const int cell = layout::terrainSheet::kTileSize;
    const layout::Rect window = kMapWindow.rect;
    EXPECT_EQ(kNormalViewOrigin.x, window.left);
    EXPECT_EQ(kNormalViewOrigin.y, window.top);
    EXPECT_EQ(window.width(), 7 * cell);
    EXPECT_EQ(window.height(), 5 * cell);
    EXPECT_EQ(kCloseViewOrigin.x + 2 * cell, kNormalViewOrigin.x + 3 * cell);
    EXPECT_EQ(kCloseViewOrigin.y + 1 * cell, kNormalViewOrigin.y + 2 * cell);
}

// What the overworld clicks and the boxes' buttons are registered with their
// pictures, so the art test sees each of them.
TEST(Layout, TheClickedAreasAreRegisteredWithTheirPictures) {
    for (const char* frame : {"EISK0.MCP", "EISK0A.MCP"})
        for (const layout::Area& button : layout::frame::kButtons)
            EXPECT_TRUE(registered(frame, button)) << frame << " " << button.name << " " << int(button.number);
    for (const char* box : {"EISB2.MCB", "EISB3.MCB", "EISB10.MCB", "EISB11.MCB", "EISB40.MCB", "EISB5.MCB"})
        EXPECT_TRUE(registered(box, layout::messageBox::kOk)) << box;
    EXPECT_TRUE(registered("FILE.MCP", layout::fileSelector::kList));
}

}  // namespace
