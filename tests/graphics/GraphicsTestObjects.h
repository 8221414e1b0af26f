// Game objects with a transform and a sprite, built without the factory, for
// graphics tests. The objects own their components; the scene owns the objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

namespace graphics_testing {

class SpriteScene {
public:
    // An alive object at (x, y) with half-size (scaleX, scaleY) and a sprite
    // of `texture` at `depth`, added to the graphics sprite list.
    TovaskEngine::Sprite* Add(TovaskEngine::Graphics& graphics, const std::string& texture, float depth, float x = 0.0f,
                              float y = 0.0f, float scaleX = 1.0f, float scaleY = 1.0f) {
        auto object = std::make_unique<TovaskEngine::GameObject>();
        object->name = texture;
        object->AddComponent(TovaskEngine::CT_TRANSFORM, new TovaskEngine::Transform(x, y, scaleX, scaleY, 0.0f));
        auto* sprite = new TovaskEngine::Sprite(texture, texture, depth);
        object->AddComponent(TovaskEngine::CT_SPRITE, sprite);
        object->InitializeComponents();
        object->alive = true;
        graphics.AddSprite(sprite);
        objects.push_back(std::move(object));
        return sprite;
    }

    std::vector<std::unique_ptr<TovaskEngine::GameObject>> objects;
};

}  // namespace graphics_testing
