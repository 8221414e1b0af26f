// A key source whose keys a test presses and releases by hand.
#pragma once

#include <array>

#include "platform/Input.h"

namespace testing_support {

class ScriptedKeys : public platform::KeySource {
public:
    void Refresh() override {
        wentDown = pressedSinceRefresh;
        pressedSinceRefresh.fill(false);
    }
    bool IsKeyDown(int virtualKey) override { return InRange(virtualKey) && down[virtualKey]; }
    bool WentDown(int virtualKey) override { return InRange(virtualKey) && wentDown[virtualKey]; }

    void Press(int virtualKey) {
        if (!down[virtualKey]) pressedSinceRefresh[virtualKey] = true;
        down[virtualKey] = true;
    }
    void Release(int virtualKey) { down[virtualKey] = false; }
    void ReleaseAll() { down.fill(false); }
    // Presses and lets go again before the next snapshot, like a quick tap
    // between two frames.
    void TapBetweenFrames(int virtualKey) {
        Press(virtualKey);
        Release(virtualKey);
    }

private:
    static bool InRange(int virtualKey) { return virtualKey >= 0 && virtualKey < 256; }

    std::array<bool, 256> down{};
    std::array<bool, 256> pressedSinceRefresh{};
    std::array<bool, 256> wentDown{};
};

}  // namespace testing_support
