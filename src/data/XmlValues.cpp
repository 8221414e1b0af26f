#include "data/XmlValues.h"

#include <cstdio>
#include <cstring>

namespace TovaskEngine {

void WriteFloat(tinyxml2::XMLElement& element, const char* name, float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.8g", static_cast<double>(value));
    element.SetAttribute(name, text);
}

void WriteInt(tinyxml2::XMLElement& element, const char* name, int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    element.SetAttribute(name, text);
}

void WriteUnsigned(tinyxml2::XMLElement& element, const char* name, unsigned value) {
    char text[32];
    std::snprintf(text, sizeof text, "%u", value);
    element.SetAttribute(name, text);
}

void WriteBool(tinyxml2::XMLElement& element, const char* name, bool value) {
    element.SetAttribute(name, value ? "1" : "0");
}

float ReadFloat(const tinyxml2::XMLElement& element, const char* name, float fallback) {
    const char* text = element.Attribute(name);
    float value = 0.0f;
    if (!text || std::sscanf(text, "%f", &value) != 1) return fallback;
    return value;
}

int ReadInt(const tinyxml2::XMLElement& element, const char* name, int fallback) {
    const char* text = element.Attribute(name);
    int value = 0;
    if (!text || std::sscanf(text, "%d", &value) != 1) return fallback;
    return value;
}

unsigned ReadUnsigned(const tinyxml2::XMLElement& element, const char* name, unsigned fallback) {
    const char* text = element.Attribute(name);
    unsigned value = 0;
    if (!text || std::sscanf(text, "%u", &value) != 1) return fallback;
    return value;
}

bool ReadBool(const tinyxml2::XMLElement& element, const char* name, bool fallback) {
    const char* text = element.Attribute(name);
    if (!text) return fallback;
    if (std::strcmp(text, "true") == 0) return true;
    if (std::strcmp(text, "false") == 0) return false;
    int value = 0;
    if (std::sscanf(text, "%d", &value) != 1) return fallback;
    return value != 0;
}

bool ReadString(const tinyxml2::XMLElement& element, const char* name, std::string& out) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    out = text;
    return true;
}

tinyxml2::XMLElement* WriteXY(tinyxml2::XMLElement& parent, const char* name, float x, float y) {
    tinyxml2::XMLElement* child = parent.GetDocument()->NewElement(name);
    WriteFloat(*child, "X", x);
    WriteFloat(*child, "Y", y);
    parent.InsertEndChild(child);
    return child;
}

tinyxml2::XMLElement* WriteXY(tinyxml2::XMLElement& parent, const char* name, const Vec2& v) {
    return WriteXY(parent, name, v.x, v.y);
}

tinyxml2::XMLElement* WriteXYZ(tinyxml2::XMLElement& parent, const char* name, const Vec3& v) {
    tinyxml2::XMLElement* child = WriteXY(parent, name, v.x, v.y);
    WriteFloat(*child, "Z", v.z);
    return child;
}

void ReadXY(const tinyxml2::XMLElement& element, float& x, float& y) {
    x = ReadFloat(element, "X");
    y = ReadFloat(element, "Y");
}

}  // namespace TovaskEngine
