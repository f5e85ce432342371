#include "ground/ObjectReplacement.h"

#include "ground/World.h"

namespace {

// Cells beyond the map (a key past its last row, or the column after the
// last) are left alone.
void setOverlay(GameState& state, int x, int y, uint8_t overlay) {
    if (insideMap(x, y)) state.objectMap[cellIndex(x, y)] = overlay;
}

}  // namespace

void replaceFirstObjectOfKind(GameState& state, uint8_t kind, uint8_t newKind, uint8_t tile) {
    const int16_t object = findObjectOfKind(state, kind);
    if (object <= 0) return;
    WorldObject& record = state.objectTable[object];
    record.kind = newKind;
    const Cell cell = keyToCell(record.cellKey);
    const uint8_t overlay = static_cast<uint8_t>((tile & kOverlayBits) | kExploredBit);
    setOverlay(state, cell.x, cell.y, overlay);
    if (kind == Kind::kPantraCastle) {
        setOverlay(state, cell.x + 1, cell.y, overlay);
        setOverlay(state, cell.x + 2, cell.y, kExploredBit);
    }
}
