// What the keyboard and mouse buttons did between two snapshots, learnt from
// the platform's events as they arrive: which keys went down (so a tap that is
// over before the next snapshot still counts) and which keys are held as part
// of an Alt combination (so Alt+Enter never reads as Enter).
#pragma once

#include <SDL.h>

#include <bitset>

namespace platform {

class KeyEdges {
public:
    // Sees one platform event, in arrival order.
    void OnEvent(const SDL_Event& event);
    // Closes the current interval: WentDown now answers for the events seen
    // since the previous call, and recording starts afresh.
    void TakeSnapshot();

    // `virtualKey` went down at least once in the interval closed by the last
    // TakeSnapshot, whether or not it is still held.
    bool WentDown(int virtualKey) const { return InRange(virtualKey) && snapshot[virtualKey]; }
    // `virtualKey` went down while Alt was held and has not been let go since:
    // it belongs to a system combination, not to the game.
    bool HeldAsSystemKey(int virtualKey) const { return InRange(virtualKey) && systemHeld[virtualKey]; }

private:
    static bool InRange(int virtualKey) { return virtualKey >= 0 && virtualKey < 256; }
    void Down(int virtualKey);

    std::bitset<256> recording;
    std::bitset<256> snapshot;
    std::bitset<256> systemHeld;
};

}  // namespace platform
