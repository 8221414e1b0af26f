// Position, scale and rotation of a game object. Scale is half the drawn size;
// rotation is in radians.
#pragma once

#include "engine/Vector.h"
#include "objects/Component.h"

namespace TovaskEngine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(float x, float y, float scaleX, float scaleY, float rotation_)
        : position(x, y), scale(scaleX, scaleY), rotation(rotation_) {}

    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override;
    Component* Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const override;
    Component* Clone() const override { return new Transform(*this); }

    Vec2 position;
    Vec2 scale;
    float rotation = 0.0f;
};

}  // namespace TovaskEngine
