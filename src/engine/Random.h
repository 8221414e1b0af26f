// The game's one source of chance: the C library's rand() scaled to [0, 1].
// RAND_MAX differs between C libraries, so the scale is RAND_MAX rather than
// a fixed number. Callers draw one value per statement, so the order of
// draws (which decides what a seeded run produces) is fixed.
#pragma once

#include <cstdlib>

namespace TovaskEngine {

// The seed for a draw that players get from the clock; a replay or a seeded
// run supplies its own (see CoreEngine::NextSeed).
unsigned DrawSeed();

inline float RandomUnit() { return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX); }

}  // namespace TovaskEngine
