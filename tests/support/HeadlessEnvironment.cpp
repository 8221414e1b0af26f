// Every test runs without a display and without a sound card, on purpose:
// SDL is asked by name for its drivers that draw into memory and play
// nothing. The game itself refuses to start on such a driver unless it is
// asked for like this. A driver named in the environment already wins.
#include <cstdlib>

namespace {

struct HeadlessDrivers {
    HeadlessDrivers() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Nor do tests ever read a player's own saved data instead of the
        // files they mean.
        setenv("XDG_DATA_HOME", "/nonexistent/pellmire-tests", 1);
    }
};

const HeadlessDrivers kHeadlessDrivers;

}  // namespace
