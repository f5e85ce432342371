#include "datagen/Catalogue.h"

#include "datagen/FontMaker.h"
#include "datagen/art/Pictures.h"
#include "datagen/world/DefaultWorld.h"

const std::vector<DataFile>& catalogue() {
    static const std::vector<DataFile> files = {
        // Font
        {"C_Z88.FNT", "the game's 5 x 8 font: 256 glyphs, cp437 umlauts included", makeGameFont},
        // Pictures
        {"EISK0.MCP", "overworld frame: map window, top line, side panel with eight buttons and four arrows, "
                      "command bar of twelve icons; the window shows a night landscape for the start menu",
         makeOverworldFrame},
        {"EISK0A.MCP", "the overworld frame lit red while the time machine runs; same layout as EISK0", makeAlarmFrame},
        {"EISK1.MCP", "terrain sheet: 32 x 32 ground tiles as data/tiles.tsv assigns them, the crawler in four "
                      "headings (tiles 3..6) and the mouse arrow at (0, 192)",
         makeTerrainSheet},
        {"EISK2.MCP", "overlay sheet on see-through colour 0: party marker (0), fog over unexplored cells (10), "
                      "one picture per kind of place as data/tiles.tsv assigns them, the shop frame, the two depot "
                      "frames and the raid dice for hit and miss",
         makeOverlaySheet},
        // World
        {"EIS.WLD", "the default world: the ice continent of Frostmark, its towns, castles, camps and the Salan",
         makeDefaultWorld},
        // Texts
        // Songs
    };
    return files;
}
