// The saved form of an edge emitter's own settings.
#include "effects/SubEmitterEdge.h"

#include <tinyxml2.h>

#include "data/XmlValues.h"

namespace TovaskEngine {

void SubEmitterEdge::WriteSubProperties(tinyxml2::XMLElement& subProperties) const {
    tinyxml2::XMLElement* points = subProperties.InsertNewChildElement("EDGE_POINTS");
    WriteXYZ(*points, "START", edgeStart);
    WriteXYZ(*points, "END", edgeEnd);
}

}  // namespace TovaskEngine
