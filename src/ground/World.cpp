/*
 * Searches the object table by cell key, by kind or at random. Index 0 is skipped throughout,
 * which lets 0 stand for no object of a kind.
 */
#include "ground/World.h"

#include <algorithm>

int16_t findObjectAtKey(const GameState& state, int key) {
    for (int n = 1; n < kObjectCount; ++n)
        if (state.objectTable[n].cellKey == key) return static_cast<int16_t>(n);
    return -1;
}

int16_t findObjectOfKind(const GameState& state, int kind) {
    for (int n = 1; n < kObjectCount; ++n)
        if (state.objectTable[n].kind == kind) return static_cast<int16_t>(n);
    return 0;
}

int16_t pickRandomObjectOfKind(Game& game, int kind) {
    // Draws can repeat, so even 799 of them may miss a rare kind; the scan after the loop settles
    // it.
    for (int attempt = 0; attempt < 799; ++attempt) {
        const int n = 1 + randomBelow(game, kObjectCount - 1);
        if (game.state.objectTable[n].kind == kind) return static_cast<int16_t>(n);
    }
    return findObjectOfKind(game.state, kind);
}

std::string objectName(const WorldObject& object) {
    const auto end = std::find(object.name.begin(), object.name.end(), '\0');
    return std::string(object.name.begin(), end);
}

int randomBelow(Game& game, int k) { return game.random.below(k); }
