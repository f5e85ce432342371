// What the world and saved-game targets share: an input becomes a whole file
// and a stream of clicks, and a game is set up as the program sets it up.
//
// An input at least as long as the file is the file itself, and what follows
// it names an object (two bytes) and is then the click stream, so that real
// files are seeds and findings are files. A shorter input patches the
// default file: its first two bytes say where (as a fraction of the file),
// the rest replaces the bytes there, and a patch of the object table names
// the first object it touches. Both reach the decoder whole; without a
// stream of its own, the game is played with a fixed one that walks about
// and opens every panel. The party starts on the named object's cell, so
// that its scene is opened on what the file holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "FuzzPlatform.h"
#include "ground/Game.h"
#include "ground/World.h"
#include "music/Music.h"
#include "screen/Input.h"
#include "text/Font.h"

namespace fuzz {

struct PlayedFile {
    Bytes file;
    std::string script;
    int object = -1;  // where the party starts; -1: where the game puts it
};

inline std::string defaultStream() {
    static const std::string stream = [] {
        std::string script;
        const auto clickOn = [&](const layout::Area& area) {
            script += "click " + std::to_string(area.rect.centreX()) + " " + std::to_string(area.rect.centreY()) + "\n";
        };
        namespace frame = layout::frame;
        for (const layout::Area* arrow : {&frame::kArrowRight, &frame::kArrowDown, &frame::kArrowLeft, &frame::kArrowUp})
            for (int step = 0; step < 4; ++step) clickOn(*arrow);
        for (const layout::Area& button : frame::kButtons) {
            if (&button == &frame::kButtons[8]) continue;  // the menu: leaves the game
            clickOn(button);
            script += "wait 200\nrclick 10 10\n";
            clickOn(layout::messageBox::kOk);
            clickOn(layout::inspectionBox::kClose);
        }
        script += "wait 9000\n";
        std::mt19937 random(1);
        Bytes bytes(400);
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
        return script + scriptFromBytes(bytes.data(), bytes.size());
    }();
    return stream;
}

inline PlayedFile splitInput(const uint8_t* data, size_t size, const Bytes& base, size_t fileSize,
                             size_t objectsOffset) {
    PlayedFile played;
    if (size >= fileSize) {
        played.file.assign(data, data + fileSize);
        const size_t tail = size - fileSize;
        if (tail >= 2) played.object = (data[fileSize] | data[fileSize + 1] << 8) % kObjectCount;
        played.script = tail > 2 ? scriptFromBytes(data + fileSize + 2, tail - 2) : defaultStream();
        return played;
    }
    played.file = base;
    played.file.resize(fileSize);
    if (size >= 2) {
        const size_t offset = (size_t{data[0]} | size_t{data[1]} << 8) * fileSize / 65536;
        for (size_t i = 2; i < size && offset + i - 2 < fileSize; ++i) played.file[offset + i - 2] = data[i];
        const size_t objectsEnd = objectsOffset + size_t{kObjectCount} * kWorldObjectBytes;
        if (size > 2 && offset + size - 2 > objectsOffset && offset < objectsEnd)
            played.object = static_cast<int>((std::max(offset, objectsOffset) - objectsOffset) / kWorldObjectBytes);
    }
    played.script = defaultStream();
    return played;
}

// Puts the party on the object's cell, when it has one on the map.
inline void standOn(GameState& state, int object) {
    if (object < 0 || object >= kObjectCount || state.objectTable[object].cellKey == 0) return;
    const Cell cell = keyToCell(state.objectTable[object].cellKey);
    if (!insideMap(cell.x, cell.y)) return;
    state.viewX = static_cast<int16_t>(cell.x - state.viewPartyCol);
    state.viewY = static_cast<int16_t>(cell.y - state.viewPartyRow);
}

// A game as the program starts it: seeded, with music, font and mouse.
inline std::unique_ptr<Game> newGame(FuzzPlatform& platform) {
    auto game = std::make_unique<Game>(platform);
    game->random.seed(1);
    initMusic(*game);
    loadFont(*game, "C_Z88.FNT");
    initMouse(*game);
    return game;
}

}  // namespace fuzz
