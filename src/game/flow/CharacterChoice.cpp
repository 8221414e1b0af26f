/*
 * Gives every caller the same CharacterChoice, built on first call.
 */
#include "game/flow/CharacterChoice.h"

namespace TovaskEngine {
CharacterChoice& characterChoice() {
    static CharacterChoice choice;
    return choice;
}
}  // namespace TovaskEngine
