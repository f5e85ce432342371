#include "datagen/Catalogue.h"

#include "datagen/FontMaker.h"
#include "datagen/songs/Songs.h"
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
        {"EIS0.CMF", "song 0, \"Frostglanz\": the chilly title theme, bells and flute in E minor", songMaker("eis0.txt")},
        {"EIS1.CMF", "song 1, \"Weite Schneefelder\": the calm exploring theme, five sections, about three minutes",
         songMaker("eis1.txt")},
        {"EIS2.CMF", "song 2, \"Markttag\": the market polka of the towns", songMaker("eis2.txt")},
        {"EIS3.CMF", "song 3, \"Hof von Pantra\": the courtly minuet of Pantra's castle", songMaker("eis3.txt")},
        {"EIS4.CMF", "song 4, \"Sturm auf die Salan\": the driving battle theme with drums", songMaker("eis4.txt")},
        {"EIS5.CMF", "song 5, \"Sieg\": a short fanfare", songMaker("eis5.txt")},
        {"EIS6.CMF", "song 6, \"Klage\": a lament for flute", songMaker("eis6.txt")},
        {"EIS7.CMF", "song 7, \"Nordwind\": bells in the wind", songMaker("eis7.txt")},
        {"EIS8.CMF", "song 8, \"Die Zitadelle\": low strings and a horn's warning", songMaker("eis8.txt")},
        {"EIS9.CMF", "song 9, \"Kristalle\": glittering bell arpeggios", songMaker("eis9.txt")},
        {"EIS10.CMF", "song 10, \"Schneetanz\": a waltz for the squeezebox", songMaker("eis10.txt")},
        {"EIS11.CMF", "song 11, \"Abendlied\": an evening lullaby", songMaker("eis11.txt")},
    };
    return files;
}
