// The saved form of an edge emitter's own settings.
#include "effects/SubEmitterEdge.h"

#include <tinyxml2.h>

#include "data/XmlValues.h"

namespace TovaskEngine {

namespace {

void WriteXYZ(tinyxml2::XMLElement& parent, const char* name, const Vec3& v) {
    tinyxml2::XMLElement* element = parent.InsertNewChildElement(name);
    WriteFloat(*element, "X", v.x);
    WriteFloat(*element, "Y", v.y);
    WriteFloat(*element, "Z", v.z);
}

}  // namespace

void SubEmitterEdge::WriteSubProperties(tinyxml2::XMLElement& subProperties) const {
    tinyxml2::XMLElement* points = subProperties.InsertNewChildElement("EDGE_POINTS");
    WriteXYZ(*points, "START", edgeStart);
    WriteXYZ(*points, "END", edgeEnd);
}

}  // namespace TovaskEngine
