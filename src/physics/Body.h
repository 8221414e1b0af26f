// The component that gives a game object motion and a collision shape.
// There is no mass, friction or gravity: a body only integrates its velocity
// and acceleration, and the components told about a contact decide what it
// means.
#pragma once

#include <memory>

#include "engine/Vector.h"
#include "objects/Component.h"
#include "physics/Shape.h"

namespace TovaskEngine {

class GameObject;

class Body : public Component {
public:
    // Takes ownership of `shape`; a null shape becomes an empty box so that a
    // body always has one. Velocity in world units per second.
    explicit Body(std::unique_ptr<Shape> shape_, float velocityX = 0.0f, float velocityY = 0.0f);
    Body(const Body& other);
    ~Body() override;

    // Needs the owner's transform: binds the shape to this body, places it at
    // the transform position and fits its size to the transform scale.
    void Initialize() override;
    // BODY with SHAPE ("AABB", "BC" or "LINE"), a VELOCITY child (X, Y) and,
    // for a segment, a DISTANCE child (X, Y) holding its half vector.
    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override;
    Component* Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const override;
    Component* Clone() const override { return new Body(*this); }

    Vec2 GetVelocity() const { return velocity; }
    Shape& GetShape() const { return *shape; }

    std::unique_ptr<Shape> shape;
    Vec2 velocity;      // world units per second
    Vec2 acceleration;  // world units per second squared; set by code only
};

// The file name of each shape kind, indexed by ShapeKind.
inline constexpr const char* kShapeNames[kShapeKindCount] = {"AABB", "BC", "LINE"};

// Builds a body with `shape` (a null shape becomes an empty box) and a
// velocity in world units per second, adds it to `object` and hands it to
// physics through the factory. Returns the body, owned by the object, or null
// for a null object. The object still needs InitializeComponents.
Body* CreateBody(GameObject* object, std::unique_ptr<Shape> shape, float velocityX = 0.0f, float velocityY = 0.0f);

}  // namespace TovaskEngine
