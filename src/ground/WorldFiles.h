// Byte images of the world file (.WLD) and the saved game (.EST): flat,
// little-endian, field by field in a fixed order, no header. Only the
// encoding lives here; opening files and refusing bad contents is the
// loaders' business.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ground/GameState.h"

constexpr size_t kWorldFileSize = 37394;
constexpr size_t kSavedGameSize = 42811;

// Offsets of the blocks that tools and tests address directly.
constexpr size_t kWorldTerrainOffset = 0;
constexpr size_t kWorldOverlayOffset = 10201;
constexpr size_t kWorldHeaderValueOffset = 20402;
constexpr size_t kWorldHeaderTextOffset = 20406;
constexpr size_t kWorldObjectsOffset = 20434;

std::vector<uint8_t> encodeObject(const WorldObject& object);
// Reads one 53-byte record from the start of bytes (see decodeWorld for short input).
void decodeObject(const std::vector<uint8_t>& bytes, WorldObject& object);

std::vector<uint8_t> encodeWorld(const GameState& state);
// Short input behaves like the block reads of the original loader: every byte
// present replaces its byte of the image, every byte beyond the end keeps the
// value it had. A number cut in the middle therefore takes its low bytes from
// the input and keeps its high bytes. Bytes beyond the layout are ignored.
void decodeWorld(const std::vector<uint8_t>& bytes, GameState& state);

std::vector<uint8_t> encodeSavedGame(const GameState& state);
// Same short-input rule as decodeWorld.
void decodeSavedGame(const std::vector<uint8_t>& bytes, GameState& state);
