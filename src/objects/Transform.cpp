// TRANSFORM element: ROTATION, then SCALE and POSITION children.
#include "objects/Transform.h"

#include <tinyxml2.h>

#include "data/XmlValues.h"

namespace TovaskEngine {

tinyxml2::XMLNode* Transform::Serialize(tinyxml2::XMLNode* parent) {
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement("TRANSFORM");
    WriteFloat(*element, "ROTATION", rotation);
    WriteXY(*element, "SCALE", scale.x, scale.y);
    WriteXY(*element, "POSITION", position.x, position.y);
    parent->InsertEndChild(element);
    return element;
}

Component* Transform::Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const {
    const tinyxml2::XMLElement* scaleElement = element.FirstChildElement("SCALE");
    if (!scaleElement) {
        problem = "TRANSFORM has no SCALE";
        return nullptr;
    }
    auto* t = new Transform();
    t->rotation = ReadFloat(element, "ROTATION", 0.0f, kWorldValue);
    // A refused size falls back to one unit, so the object stays visible.
    t->scale.x = ReadFloat(*scaleElement, "X", 1.0f, kHalfSize);
    t->scale.y = ReadFloat(*scaleElement, "Y", 1.0f, kHalfSize);
    // POSITION is looked for after SCALE only; a missing one leaves (0, 0).
    if (const tinyxml2::XMLElement* positionElement = scaleElement->NextSiblingElement("POSITION"))
        ReadXY(*positionElement, t->position.x, t->position.y);
    return t;
}

}  // namespace TovaskEngine
