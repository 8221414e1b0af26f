/*
 * A function-local static holds the flag, unset until written; callers read and write it through
 * the returned reference.
 */
#include "engine/GamePaused.h"

namespace TovaskEngine {
bool& GamePaused() {
    static bool gamePaused = false;
    return gamePaused;
}
}  // namespace TovaskEngine
