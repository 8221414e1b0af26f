// Body component: start-up against the transform, copying, and the BODY
// element of level files.
#include "physics/Body.h"

#include <tinyxml2.h>

#include <cstdio>
#include <string_view>

#include "data/XmlValues.h"
#include "engine/EchoText.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"

namespace TovaskEngine {

Body::Body(std::unique_ptr<Shape> shape_, float velocityX, float velocityY)
    : shape(shape_ ? std::move(shape_) : std::make_unique<ShapeAABB>()), velocity(velocityX, velocityY) {
    // The shape points back to its body so that ReachOf and the pair tests can read this body's
    // velocity; a shape without that pointer is treated as resting.
    shape->body = this;
}

Body::Body(const Body& other)
    : Component(other), shape(other.shape->Clone()), velocity(other.velocity), acceleration(other.acceleration) {
    // The copy's shape belongs to the copy from the start, so it never points
    // at a body that may be deleted before the copy is initialised.
    shape->body = this;
}

Body::~Body() = default;

void Body::Initialize() {
    // The shape member is public and may have been swapped since construction, so the back pointer
    // is set again before the shape is used.
    shape->body = this;
    // A body without an owner takes the same path as one whose owner lacks a transform, and its
    // message names the object with an empty string.
    const Transform* transform = owner ? owner->Get<Transform>(CT_TRANSFORM) : nullptr;
    if (!transform) {
        std::printf("Body of object \"%s\" has no TRANSFORM: its shape keeps its old place and size\n",
                    owner ? owner->name.c_str() : "");
        return;
    }
    shape->position = transform->position;
    shape->Fit(*transform);
}

tinyxml2::XMLNode* Body::Serialize(tinyxml2::XMLNode* parent) {
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement("BODY");
    // The shape kind indexes kShapeNames, so it must be below kShapeKindCount.
    element->SetAttribute("SHAPE", kShapeNames[shape->kind]);
    WriteXY(*element, "VELOCITY", velocity.x, velocity.y);
    // DISTANCE is written right after VELOCITY, which is the first place Deserialize looks for it.
    if (shape->kind == SHAPE_LINE) {
        const auto& segment = static_cast<const ShapeLineSegment&>(*shape);
        WriteXY(*element, "DISTANCE", segment.halfVector.x, segment.halfVector.y);
    }
    parent->InsertEndChild(element);
    return element;
}

// Builds a fresh body with new and leaves this one untouched; on any failure it fills problem and
// returns null.
Component* Body::Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const {
    std::string shapeName;
    if (!ReadString(element, "SHAPE", shapeName)) {
        problem = "BODY has no SHAPE";
        return nullptr;
    }
    Vec2 v;
    const tinyxml2::XMLElement* velocityElement = element.FirstChildElement("VELOCITY");
    // VELOCITY is optional; without it v keeps its default-constructed value.
    if (velocityElement) ReadXY(*velocityElement, v.x, v.y);

    std::unique_ptr<Shape> newShape;
    // Names must match kShapeNames exactly, so case and spacing count.
    if (shapeName == kShapeNames[SHAPE_AABB]) {
        newShape = std::make_unique<ShapeAABB>();
    } else if (shapeName == kShapeNames[SHAPE_BC]) {
        newShape = std::make_unique<ShapeBC>();
    } else if (shapeName == kShapeNames[SHAPE_LINE]) {
        // DISTANCE follows VELOCITY; without a VELOCITY any DISTANCE child will do.
        const tinyxml2::XMLElement* distance = velocityElement ? velocityElement->NextSiblingElement("DISTANCE")
                                                               : element.FirstChildElement("DISTANCE");
        // Unlike velocity, a segment has no fallback: without its half vector the body is
        // rejected.
        if (!distance) {
            problem = "BODY with SHAPE \"LINE\" has no DISTANCE";
            return nullptr;
        }
        Vec2 half;
        ReadXY(*distance, half.x, half.y);
        newShape = std::make_unique<ShapeLineSegment>(half);
    } else {
        problem = "BODY has unknown SHAPE \"" + EchoText(shapeName) + "\" (expected AABB, BC or LINE)";
        return nullptr;
    }
    return new Body(std::move(newShape), v.x, v.y);
}

Body* CreateBody(GameObject* object, std::unique_ptr<Shape> shape, float velocityX, float velocityY) {
    // A null object returns before anything is allocated.
    if (!object) return nullptr;
    auto* body = new Body(std::move(shape), velocityX, velocityY);
    // With a factory, adding and registering happen in one call; otherwise the body is added to
    // the object first and then attached to its system.
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) {
        factory->AddComponentAndRegister(object, CT_BODY, body);
    } else {
        object->AddComponent(CT_BODY, body);
        AttachToSystem(*body);
    }
    return body;
}

}  // namespace TovaskEngine
