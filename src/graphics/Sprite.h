// The sprite component: the picture of a game object. It names a texture by
// alias, gives the drawing depth, picks one cell of the texture's sheet and
// carries the material block the sprite pixel shader receives unchanged.
#pragma once

#include <cstddef>
#include <cstddef>
#include <cstdint>
#include <string>

#include "objects/Component.h"

namespace TovaskEngine {

// 80 bytes, copied verbatim into the shader's material block; the layout is
// the std140 layout of that block, so the offsets below are fixed.
struct SpriteMaterial {
    float colourA[4] = {1, 1, 1, 1};
    float colourB[4] = {1, 1, 1, 1};
    float tint[4] = {1, 1, 1, 1};  // multiplies the texel: (1, 0, 0, a) shows the sprite red
    float colourD[4] = {1, 1, 1, 1};
    float intensity = 1.0f;
    std::int32_t flagA = 1;
    std::int32_t flagB = 0;
    float transparency = 1.0f;  // 1 fully visible, 0 invisible
};
static_assert(sizeof(SpriteMaterial) == 80);
static_assert(offsetof(SpriteMaterial, tint) == 32);
static_assert(offsetof(SpriteMaterial, transparency) == 76);

// True when the sprite shader shows no texel of a sprite with this material:
// its opacity (tint alpha times transparency) is below one step of an 8-bit
// channel, the threshold under which the shader discards a texel.
inline bool IsHidden(const SpriteMaterial& material) {
    return !(material.tint[3] * material.transparency >= 1.0f / 255.0f);
}

class GameObject;

class Sprite : public Component {
public:
    Sprite() = default;
    Sprite(std::string name_, std::string texture_, float depth_)
        : name(std::move(name_)), texture(std::move(texture_)), depth(depth_) {}

    // SPRITE with TEXTURE, NAME and DEPTH; frame and material are not saved.
    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override;
    // NAME and TEXTURE are required; DEPTH is 0 when absent.
    Component* Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const override;
    // Copies everything, the current frame and material included.
    Component* Clone() const override { return new Sprite(*this); }

    std::string name;     // display name shown by the editor
    std::string texture;  // alias in the texture registry
    float depth = 0.0f;   // z plane of the quad and the draw-order key; larger is nearer
    std::int32_t frame = 0;  // sheet cell, counted row-major from the top-left
    // The quad is drawn this many times the transform's size about its
    // centre; the body keeps the transform's size, so a small body can carry
    // a picture large enough to read. Not saved.
    float drawScale = 1.0f;
    SpriteMaterial material;
};

// Builds a sprite and adds it to `object` through the factory, which also
// hands it to the graphics draw list. Returns the sprite (owned by the object).
Sprite* CreateSprite(GameObject* object, const std::string& name, const std::string& texture, float depth);

}  // namespace TovaskEngine
