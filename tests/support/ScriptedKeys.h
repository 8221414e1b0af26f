// A key source whose keys a test presses and releases by hand.
#pragma once

#include <array>

#include "platform/Input.h"

namespace testing_support {

class ScriptedKeys : public platform::KeySource {
public:
    bool IsKeyDown(int virtualKey) override { return virtualKey >= 0 && virtualKey < 256 && down[virtualKey]; }
    void Press(int virtualKey) { down[virtualKey] = true; }
    void Release(int virtualKey) { down[virtualKey] = false; }
    void ReleaseAll() { down.fill(false); }

private:
    std::array<bool, 256> down{};
};

}  // namespace testing_support
