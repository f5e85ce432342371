#include "datagen/art/ReviewSheet.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "datagen/Palette.h"
#include "datagen/art/Layouts.h"
#include "datagen/art/Lettering.h"
#include "datagen/art/Picture.h"
#include "platform/PngShot.h"

namespace {

constexpr int kColumns = 6;
constexpr int kCellWidth = 324;
constexpr int kCellHeight = 214;
constexpr uint8_t kBackdrop = ramp::kGrey.first + 3;

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Decodes a picture file onto a 320 x 200 screen: an .MCP whole, an .MCB
// at the place where the game draws it.
void decodeOnto(Canvas& screen, const std::vector<uint8_t>& bytes, const std::string& name) {
    const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
    if (kind == ".PIC") {  // the raw page
        for (size_t i = 0; i < bytes.size() && i < 64000; ++i) screen.set(int(i % 320), int(i / 320), bytes[i]);
        return;
    }
    const bool box = kind == ".MCB";
    if (bytes.size() < 128) throw std::runtime_error(name + " is too short");
    int width = 320, height = 200, x = 0, y = 0;
    size_t end = bytes.size() - 768;
    if (box) {
        width = (bytes[8] | bytes[9] << 8) - (bytes[4] | bytes[5] << 8) + 1;
        height = (bytes[10] | bytes[11] << 8) - (bytes[6] | bytes[7] << 8) + 1;
        const BoxOrigin origin = boxOrigin(name);
        x = origin.x;
        y = origin.y;
        end = bytes.size();
    }
    size_t position = 128;
    for (int written = 0; written < width * height && position < end;) {
        uint8_t value = bytes[position++];
        int count = 1;
        if (value > 192) {
            count = value & 0x3F;
            value = bytes[position++];
        }
        for (; count > 0 && written < width * height; --count, ++written)
            screen.set(x + written % width, y + written / width, value);
    }
}

void outlineAreas(Canvas& sheet, const std::string& name, int left, int top) {
    for (const PictureArea& area : pictureAreas()) {
        if (area.picture != name) continue;
        const uint8_t colour = area.use == AreaUse::Click  ? colour::kTopicNew
                               : area.use == AreaUse::Copy ? colour::kCoordinate
                               : area.use == AreaUse::Text ? colour::kAlarm
                                                           : colour::kGreen;
        sheet.frame(area.rect.moved(left, top), colour);
    }
}

void writeSheet(const Canvas& sheet, const std::filesystem::path& path) {
    RgbImage image{sheet.width(), sheet.height(), {}};
    image.pixels.reserve(size_t(sheet.width()) * sheet.height() * 3);
    const auto& palette = masterPalette();
    for (uint8_t index : sheet.pixels()) {
        image.pixels.push_back(palette[index].r);
        image.pixels.push_back(palette[index].g);
        image.pixels.push_back(palette[index].b);
    }
    if (!writePng(path.string(), image)) throw std::runtime_error("cannot write " + path.string());
}

// The 256 colours in a 16 x 16 grid with their numbers, for choosing them.
void writePaletteSheet(const BuildContext& context) {
    Canvas sheet(16 * 24, 16 * 20, gameGlyphs(context.source), colour::kInk);
    for (int index = 0; index < 256; ++index) {
        const Rect cell = block(index % 16 * 24, index / 16 * 20, 24, 20);
        sheet.fill(cell.grown(-1), static_cast<uint8_t>(index));
        const uint8_t text = masterPalette()[index].g > 140 ? colour::kInk : colour::kWhite;
        drawLabel(sheet, std::to_string(index), cell.x0 + 2, cell.y0 + 6, text);
    }
    writeSheet(sheet, context.review / "palette.png");
}

}  // namespace

void writeContactSheets(const BuildContext& context, const std::filesystem::path& dataDirectory) {
    std::vector<std::string> names;
    for (const DataFile& file : catalogue()) {
        const std::string& name = file.name;
        const std::string kind = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (kind == ".MCP" || kind == ".MCB" || kind == ".PIC") names.push_back(name);
    }
    if (names.empty()) return;
    std::filesystem::create_directories(context.review / "pictures");
    const int rows = (int(names.size()) + kColumns - 1) / kColumns;
    Canvas plain(kColumns * kCellWidth, rows * kCellHeight, gameGlyphs(context.source), colour::kInk);
    Canvas outlined = plain;
    for (size_t i = 0; i < names.size(); ++i) {
        Canvas screen = screenCanvas(context, kBackdrop);
        decodeOnto(screen, readBytes(dataDirectory / names[i]), names[i]);
        const int left = int(i % kColumns) * kCellWidth + 2, top = int(i / kColumns) * kCellHeight + 12;
        for (Canvas* sheet : {&plain, &outlined}) {
            sheet->paste(screen, screen.bounds(), left, top);
            drawLabel(*sheet, names[i], left, top - 10, colour::kWhite);
        }
        outlineAreas(outlined, names[i], left, top);
        writeSheet(screen, context.review / "pictures" / (names[i] + ".png"));
    }
    writeSheet(plain, context.review / "pictures.png");
    writeSheet(outlined, context.review / "pictures-areas.png");
    writePaletteSheet(context);
}
