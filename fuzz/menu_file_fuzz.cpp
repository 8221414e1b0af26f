// Fuzz target: the menu description, built into a menu of game objects from
// a type-0 template as a level builds it, then torn down with the level.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzInput.h"
#include "effects/TweenEffects.h"
#include "game/flow/Menu.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Physics.h"

using namespace TovaskEngine;

namespace {

struct Engine {
    Engine() { graphics.SetWindow(nullptr, 1280, 720); }
    Graphics graphics;
    Physics physics;
    GameObjectFactory factory;
    TweenEffects tweens;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine* engine = new Engine();
    const std::string path = fuzzing::WriteInput("MenuPath.txt", data, size);

    GameObject* prototype = engine->factory.CreateObject(BACKGROUND, "button");
    engine->factory.CreateTransform(prototype, -12.0f, 2.0f, 3.0f, 2.0f, 0.0f);
    CreateSprite(prototype, "button", "button", 1.6f);
    CreateBody(prototype, std::make_unique<ShapeAABB>());
    prototype->InitializeComponents();

    auto menu = std::make_unique<Menu>(path);
    constexpr float kFrame = 1.0f / 60.0f;
    engine->graphics.Update(kFrame);
    engine->physics.Update(kFrame);
    engine->tweens.Update(kFrame);
    menu.reset();
    engine->factory.ClearLevel();
    return 0;
}
