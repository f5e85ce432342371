/*
 * Flattens the game's nested layout tables into one list of named areas, built at the first lookup
 * and kept for the rest of the run. Screen lookups search that list by picture file and area name;
 * box lookups then subtract the box's screen origin.
 */
#include "datagen/art/Layouts.h"

#include <stdexcept>

#include "screen/Layout.h"
#include "screen/layout/CoreLayout.h"

namespace {

Rect toRect(const layout::Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

std::string nameOf(const layout::Area& area) {
    std::string name = area.name;
    // A negative number means the area has none; 0 still counts and ends the name in " 0".
    if (area.number >= 0) name += " " + std::to_string(area.number);
    return name;
}

std::vector<PictureArea> buildAreas() {
    std::vector<PictureArea> areas;
    for (const layout::PictureLayout& picture : layout::pictureLayouts())
        for (const layout::Area& area : picture)
            areas.push_back({picture.file, nameOf(area), area.use, toRect(area.rect)});
    return areas;
}

}  // namespace

const std::vector<PictureArea>& pictureAreas() {
    static const std::vector<PictureArea> areas = buildAreas();
    return areas;
}

Rect areaOf(const std::string& picture, const std::string& name) {
    // The first match wins, so names have to be unique within a picture.
    for (const PictureArea& area : pictureAreas())
        if (area.picture == picture && area.name == name) return area.rect;
    throw std::out_of_range("no area '" + name + "' on " + picture);
}

BoxOrigin boxOrigin(const std::string& box) {
    const layout::PictureLayout* picture = layout::findPictureLayout(box.c_str());
    if (!picture) throw std::out_of_range("no layout for " + box);
    return {picture->origin.x, picture->origin.y};
}

Rect boxArea(const std::string& box, const std::string& name) {
    const BoxOrigin origin = boxOrigin(box);
    return areaOf(box, name).moved(-origin.x, -origin.y);
}

Rect tileArea(int tile) { return toRect(layout::terrainSheet::tile(tile)); }
