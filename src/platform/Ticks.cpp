// SDL performance counter as the game's tick source.
#include "platform/Ticks.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace platform {

namespace {
class SdlTicks final : public TickSource {
public:
    std::int64_t Counter() override { return static_cast<std::int64_t>(SDL_GetPerformanceCounter()); }
    std::int64_t Frequency() override { return static_cast<std::int64_t>(SDL_GetPerformanceFrequency()); }
    // Finer than SDL_Delay's whole milliseconds.
    void Sleep(double seconds) override {
        if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};
}  // namespace

TickSource& SystemTicks() {
    static SdlTicks ticks;
    return ticks;
}

}  // namespace platform
