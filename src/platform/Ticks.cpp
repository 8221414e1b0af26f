// SDL performance counter as the game's tick source.
#include "platform/Ticks.h"

#include <SDL.h>

namespace platform {

namespace {
class SdlTicks final : public TickSource {
public:
    std::int64_t Counter() override { return static_cast<std::int64_t>(SDL_GetPerformanceCounter()); }
    std::int64_t Frequency() override { return static_cast<std::int64_t>(SDL_GetPerformanceFrequency()); }
};
}  // namespace

TickSource& SystemTicks() {
    static SdlTicks ticks;
    return ticks;
}

}  // namespace platform
