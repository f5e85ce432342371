/*
 * Keeps the icons as grids of letters and paints them through one legend that gives each letter
 * its colour. drawIcon fetches the grid with iconRows, measures it and hands it to drawSprite
 * together with iconLegend, placed in the middle of the area. Both tables are built at the first
 * call and do not change afterwards, so the references handed out stay valid while the program
 * runs.
 */
#include "datagen/art/Icons.h"

#include <map>

#include "datagen/Palette.h"

const Legend& iconLegend() {
    // Where a letter comes in both cases, the capital is the darker step of the same ramp, as with
    // 'b' at 20 and 'B' at 10 in the ice ramp. The dot has no entry, as it marks the places
    // without a colour. A new letter in a grid needs its colour here first.
    static const Legend legend = {
        {'k', colour::kInk},       {'w', colour::kWhite},      {'b', ramp::kIce.at(20)}, {'B', ramp::kIce.at(10)},
        {'y', ramp::kWarm.at(12)}, {'r', ramp::kRed.at(9)},    {'g', ramp::kSteel.at(9)}, {'G', ramp::kSteel.at(4)},
        {'n', ramp::kWood.at(8)},  {'N', ramp::kWood.at(4)},   {'p', ramp::kPine.at(8)},  {'v', ramp::kSalan.at(9)},
        {'s', ramp::kSkin.at(6)},  {'e', colour::kPaper},      {'c', ramp::kIce.at(28)},
    };
    return legend;
}

const SpriteRows& iconRows(Icon icon) {
    // The grids are nine rows high but differ in width, from 8 letters for Pause to 12 for Goods.
    // Within one grid the rows must be equally long, because drawIcon takes the width from the
    // first row alone. The lookup goes by key, so the order of the entries is free.
    static const std::map<Icon, SpriteRows> icons = {
        {Icon::Goods, {"....kkkk....", "...knnnnk...", "....kkkk....", "...knyynk...", "..knnnnnnk..",
                       ".knnnnnnnnk.", ".knnNyyNnnk.", ".knnnnnnnnk.", "..kkkkkkkk.."}},
        {Icon::Statistics, {".........kk.", ".........kk.", "........kyyk", ".....kk.kyyk", "....kbbkkyyk",
                            ".kk.kbbkkyyk", "krrkkbbkkyyk", "krrkkbbkkyyk", "kkkkkkkkkkkk"}},
        {Icon::Talk, {".kkkkkkkkkk.", "kwwwwwwwwwwk", "kwkkwkkkwwwk", "kwwwwwwwwwwk", "kwkkkwkkwkwk",
                      "kwwwwwwwwwwk", ".kkkwwkkkkk.", "...kwk......", "...kk......."}},
        {Icon::Troops, {"..kk....kk..", ".kssk..kssk.", "..kk....kk..", ".kbbk..krrk.", "kbbbbkkrrrrk",
                        "kbbbbkkrrrrk", ".kbbk..krrk.", ".kGGk..kGGk.", ".kkkk..kkkk."}},
        {Icon::Teleport, {"....kkkk....", "..kkbbbbkk..", ".kbbccccbbk.", "kbbcbbbbcbbk", "kbcbbwwbbcbk",
                          "kbbcbbbbcbbk", ".kbbccccbbk.", "..kkbbbbkk..", "....kkkk...."}},
        {Icon::Enter, {"...kkkkkk...", "..knnnnnnk..", "..knNnnNnk..", "..knNnnNnk..", "..knnnnyyk..",
                       "..knNnnNnk..", "..knNnnNnk..", "..knnnnnnk..", ".kkkkkkkkkk."}},
        {Icon::Scout, {"............", "...kkkkkk...", ".kkwwwwwwkk.", "kwwwkkkkwwwk", "kwwkbBBbkwwk",
                       "kwwwkkkkwwwk", ".kkwwwwwwkk.", "...kkkkkk...", "............"}},
        {Icon::Attack, {"..........kk", ".........kwk", "........kwk.", ".......kwk..", "..k...kwk...",
                        "..kk.kwk....", "...kkkk.....", "...kykk.....", "..kyk.kk...."}},
        {Icon::Raid, {"............", ".kkkkkkkkkk.", "kvvvvvvvvvvk", "kvkkvvvvkkvk", "kvkwkvvkwkvk",
                      "kvvkkvvkkvvk", ".kvvvvvvvvk.", "..kkvvvvkk..", "....kkkk...."}},
        {Icon::Map, {"kkkkkkkkkkkk", "keeeeeeeeeek", "keebbeeeeeek", "kebbbbeerrek", "keebbeeerrek",
                     "keeeeeebbeek", "keeppeebbbek", "keeeeeeeeeek", "kkkkkkkkkkkk"}},
        {Icon::Destroy, {".......y.r..", "......k.y...", "....kkk.....", "..kkgggkk...", ".kggwgggggk.",
                         ".kgwggggggk.", ".kggggggggk.", "..kggggggk..", "...kkkkkk..."}},
        {Icon::Vehicle, {"............", ".....kkkk...", "....krrwwk..", ".kkkrrrrrkkk", "krrrrrrrrrrk",
                         "kkkkkkkkkkkk", "kgkgkgkgkgkk", ".kkkkkkkkkk.", "............"}},
        {Icon::Shield, {"kkkkkkkkk", "kccbbbbbk", "kcbbbbbbk", "kcbbwbbbk", "kbbwwwbbk", ".kbbwbbk.",
                        ".kbbbbbk.", "..kbbbk..", "...kkk..."}},
        {Icon::Crystal, {"....k....", "...kck...", "..kcwbk..", ".kcwbbbk.", "kccbbbBBk", ".kcbbbBk.",
                         "..kcbBk..", "...kBk...", "....k...."}},
        {Icon::Tasks, {".kkkkkkkk.", "keeeeeeeek", "kekkeekkek", "keeeeeeeek", "kekkkekkek", "keeeeeeeek",
                       "kekkekkeek", "keeeeeeeek", ".kkkkkkkk."}},
        {Icon::Options, {"...kk.kk...", "..kggkggk..", "...kgggk...", "kkkgGGGgkkk", "kgggG.Ggggk",
                         "kkkgGGGgkkk", "...kgggk...", "..kggkggk..", "...kk.kk..."}},
        {Icon::Status, {"...kkk...", "..kssskk.", "..ksksk..", "..kssskk.", "...kkk...", ".kbbbbbk.",
                        "kbbbwbbbk", "kbbbwbbbk", "kkkkkkkkk"}},
        {Icon::Order, {"kkkkkkkkkk", "kekeeeekek", "keekeekeek", "keeekkeeek", "keeeeeeeek", "keeeerreek",
                       "keeerrrrek", "keeeerreek", "kkkkkkkkkk"}},
        {Icon::Pause, {"kkk..kkk", "kwk..kwk", "kwk..kwk", "kwk..kwk", "kwk..kwk", "kwk..kwk", "kwk..kwk",
                       "kwk..kwk", "kkk..kkk"}},
        {Icon::Menu, {"kkkkkkkkkk", "kGwwwwwwGk", "kGwwwwwwGk", "kGwwwwwwGk", "kGGGGGGGGk", "kGGkkkkGGk",
                      "kGGkggkGGk", "kGGkggkGGk", "kkkkkkkkkk"}},
    };
    // Each value of Icon has its entry above. An enumerator added without one makes at() throw
    // std::out_of_range here instead of giving an empty picture.
    return icons.at(icon);
}

void drawIcon(Canvas& canvas, Icon icon, Rect area) {
    const SpriteRows& rows = iconRows(icon);
    const int width = int(rows[0].size()), height = int(rows.size());
    // Half of the spare space goes before the icon: a 12 x 9 icon in an area of 16 x 15 starts 2
    // pixels in and 3 down. An odd pixel left over falls to the right or below. In an area smaller
    // than the icon the offset turns negative and the icon starts outside it.
    drawSprite(canvas, rows, iconLegend(), area.x0 + (area.width() - width) / 2, area.y0 + (area.height() - height) / 2);
}
