// Seeds for the game's clock-seeded draws.
#include "engine/Random.h"

#include <ctime>

#include "engine/Core.h"

namespace TovaskEngine {

unsigned DrawSeed() {
    if (CoreEngine* core = CoreEngine::Instance()) return core->NextSeed();
    return static_cast<unsigned>(std::time(nullptr));
}

}  // namespace TovaskEngine
