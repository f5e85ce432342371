/*
 * Holds the table that ties each data file's name to a description and to the function that
 * produces its bytes. An entry stores a callable and not the content, so a caller picks an entry
 * and invokes make with a BuildContext telling it where the sources lie. Fonts, pictures and the
 * world use plain functions named directly. Songs share one factory instead: songMaker is called
 * with a text file's name while the table is being built, and what it returns becomes the entry's
 * make.
 */
#include "datagen/Catalogue.h"

#include "datagen/FontMaker.h"
#include "datagen/songs/Songs.h"
#include "datagen/art/Pictures.h"
#include "datagen/world/DefaultWorld.h"

// The table is built on the first call and the same object is handed out from then on, so
// references to it or its entries stay valid until the program ends. Being const, it can't be
// extended at run time; a new data file needs an entry here. Entries keep the order in which they
// are written, so a caller walking the table meets the font first, then the pictures, the world
// and the songs.
const std::vector<DataFile>& catalogue() {
    // Values are matched to DataFile by position: name, shows, make. The first two are both
    // strings, so swapping them still compiles. Long descriptions are split into adjacent literals
    // that the compiler joins without a gap, which is why each piece but the last ends in a space.
    // Box numbers in the descriptions can't be worked out from the file names: box 0 is EISB2.MCB,
    // box 20 is EISB30.MCB and box 99 is EISB5.MCB. Songs are regular: song 7 is EIS7.CMF, made
    // from eis7.txt.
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
        {"EISB50.MCB", "main menu box at (10, 10): new game, load, save, music, quit, and the music line field",
         makeMainMenuBox},
        {"EISB60.MCB", "options box at (20, 20): view near/far, fog on/off, back", makeOptionsBox},
        {"EISB4.MCB", "map inspection box at (5, 5): six rows of name, X, Y, type; six scroll buttons; back",
         makeInspectionBox},
        {"EISB2.MCB", "message box 0 at (20, 20): calm field for the message, OK button", makeGeneralMessageBox},
        {"EISB3.MCB", "message box 1 in the town's wood and lamp light, OK button", makeTownMessageBox},
        {"EISB10.MCB", "message box 10: scouts report the Salan gathering, OK button", makeSalanGatherBox},
        {"EISB11.MCB", "message box 11: the Salan advance, OK button", makeSalanAbsorbBox},
        {"EISB30.MCB", "box 20: the recruiting office is closed until the prisoners are free (no button)",
         makeRecruitingClosedBox},
        {"EISB40.MCB", "message box 40 in alarm red: the time machine is used, OK button", makeTimeMachineBox},
        {"EISB5.MCB", "box 99: strength of both sides, labels for castles, camps, Salan troops and totals, OK",
         makeStatisticsBox},
        {"FILE.MCP", "file selector: light list of six rows with scroll buttons, mode word field, chosen name, "
                     "OK / new name / spare / cancel buttons, prompt band and count line",
         makeFileSelector},
        {"EISK0B.MCP", "map overview: sea-coloured map area for the 2 x 2 world swatches, the swatch column "
                       "at x 260 and a legend",
         makeMapOverview},
        {"EISK6.MCP", "town square at night: recruiting office, dwelling and shop with their doors, the way "
                      "out at the bottom left, a dark board for the town's name",
         makeTownSquare},
        {"EISK8.MCP", "shop: mode strip, eight goods slots (pictures, names, number wells), keypad with OK, "
                      "chips and count fields, back button; a shopkeeper behind the counter",
         makeShop},
        {"EISK9.MCP", "recruiting office: five troop portraits that are the buttons, stages for the chosen "
                      "portrait and the payment icon, dark fields for the offer, keypad with OK, back button",
         makeRecruitingOffice},
        {"EISK9A.MCP", "payment icons 32 x 32 in a row: goods 0..7 and the chips at (256, 0)", makePaymentIcons},
        {"EISK53.MCP", "battle field: a Salan unit attacks a castle; 12 x 10 snow field, reserves of both sides "
                       "with their figures and class names in the margins",
         makeBattleForCastle},
        {"EISK54.MCP", "battle field before a castle the Salan hold", makeBattleSalanCastle},
        {"EISK55.MCP", "battle field before the neutral castle", makeBattleNeutralCastle},
        {"EISK56.MCP", "battle field before an enemy camp", makeBattleCamp},
        {"EISK57.MCP", "battle field in the open: gangs, Salan units and the rest", makeBattleOpenField},
        {"EISK59A.MCP", "battle sheet: unit figures (party, enemies, attacking Salan, castle guards), signs, "
                        "battle menu (retreat, negotiate, fight), talk panel with the Salan commander",
         makeBattleSheet},
        {"EISK59C.MCP", "battle sheet for the neutral castle: party and the castle's guards, talk panel with the "
                        "captain",
         makeNeutralCastleSheet},
        {"EISK59D.MCP", "battle sheet for gangs: party and gang members, talk panel with the gang's boss",
         makeGangSheet},
        {"EISK59A1.MCP", "an enemy camp's offer: envoy, dark band for the terms, JA and NEIN", makeCampOffer},
        {"EISK59D1.MCP", "any other enemy's offer: envoy, dark band for the terms, JA and NEIN", makeOtherOffer},
        {"EISK59B.MCP", "after the battle: fallen banners on the field, dark band for the outcome",
         makeBattleOutcome},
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
    // Returned by reference, so asking for the catalogue repeatedly copies none of the strings or
    // callables. Callers that want to change or sort the list have to take a copy of their own.
    // File names are unique in the table, so a lookup by name can stop at the first hit; keep that
    // so when adding an entry, since two entries of one name would stand for the same output file.
    return files;
}
