// Fuzz target: a level file is read by the factory with every component kind
// the game knows, and the objects it made live through one frame of
// graphics, physics and the factory before the level is cleared.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzInput.h"
#include "game/flow/GameLogic.h"
#include "game/gameplay/AI.h"
#include "graphics/Graphics.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"

using namespace TovaskEngine;

namespace {

struct Engine {
    Engine() {
        graphics.SetWindow(nullptr, 1280, 720);
        graphics.Initialize();
        RegisterBehaviourNames();
    }
    Graphics graphics;
    Physics physics;
    GameObjectFactory factory;
    GameLogic logic;  // enters the AI component kind
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine* engine = new Engine();
    fuzzing::WriteInput("level.xml", data, size);
    engine->factory.LoadLevel("level.xml", fuzzing::ScratchFolder());
    constexpr float kFrame = 1.0f / 60.0f;
    engine->graphics.Update(kFrame);
    engine->physics.Update(kFrame);
    engine->factory.Update(kFrame);
    engine->factory.ClearLevel();
    return 0;
}
