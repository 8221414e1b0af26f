// How values are spelled in every XML data file: floats written with "%.8g"
// and read with "%f", integers in decimal, bools written as "1"/"0" and read
// as an integer or the words "true"/"false".
#pragma once

#include <tinyxml2.h>

#include <string>

#include "engine/Vector.h"

namespace TovaskEngine {

void WriteFloat(tinyxml2::XMLElement& element, const char* name, float value);
void WriteInt(tinyxml2::XMLElement& element, const char* name, int value);
void WriteUnsigned(tinyxml2::XMLElement& element, const char* name, unsigned value);
void WriteBool(tinyxml2::XMLElement& element, const char* name, bool value);

// Each reader leaves `fallback` when the attribute is absent or unreadable.
float ReadFloat(const tinyxml2::XMLElement& element, const char* name, float fallback = 0.0f);
int ReadInt(const tinyxml2::XMLElement& element, const char* name, int fallback = 0);
unsigned ReadUnsigned(const tinyxml2::XMLElement& element, const char* name, unsigned fallback = 0);
bool ReadBool(const tinyxml2::XMLElement& element, const char* name, bool fallback = false);
// False when the attribute is absent.
bool ReadString(const tinyxml2::XMLElement& element, const char* name, std::string& out);

// Writes an element named `name` with X and Y children attributes under `parent`.
tinyxml2::XMLElement* WriteXY(tinyxml2::XMLElement& parent, const char* name, float x, float y);
tinyxml2::XMLElement* WriteXY(tinyxml2::XMLElement& parent, const char* name, const Vec2& v);
// The same with a Z attribute as well.
tinyxml2::XMLElement* WriteXYZ(tinyxml2::XMLElement& parent, const char* name, const Vec3& v);
// Reads X and Y (0 when missing) of `element`.
void ReadXY(const tinyxml2::XMLElement& element, float& x, float& y);

}  // namespace TovaskEngine
