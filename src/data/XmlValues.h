// How values are spelled in every XML data file: floats written with "%.8g",
// integers in decimal, bools written as "1"/"0" and read as an integer or the
// words "true"/"false".
//
// Reading is strict, because a number from a file ends up in transforms,
// particle buffers and allocation sizes: an attribute whose whole text is not
// a number of the expected kind, that is not finite, or that lies outside the
// range the caller allows is refused with one console line naming the file,
// the line, the element and the attribute, and the fallback is used instead.
// An absent attribute silently gives the fallback.
#pragma once

#include <tinyxml2.h>

#include <cfloat>
#include <climits>
#include <string>

#include "engine/Vector.h"

namespace TovaskEngine {

// The values a reader accepts, both ends included. `why`, when given, is
// added to the console line of a refused value ("the largest sheet grid").
struct ValueRange {
    double min;
    double max;
    const char* why = nullptr;
};

inline constexpr ValueRange kAnyFloat{-FLT_MAX, FLT_MAX};
inline constexpr ValueRange kAnyInt{INT_MIN, INT_MAX};
inline constexpr ValueRange kAnyUnsigned{0, UINT_MAX};
// Positions, sizes, speeds and depths in world units: the playing field spans
// about ±20, so anything past a million is a broken file, and keeping values
// this small keeps every product of them finite.
inline constexpr ValueRange kWorldValue{-1.0e6, 1.0e6, "the largest world value"};
// Half sizes (a transform's scale): a size of zero or below draws nothing and
// gives collision shapes with no inside; nothing in a level is wider than a
// thousand units.
inline constexpr ValueRange kHalfSize{0.001, 1000.0, "the sizes an object may have"};

void WriteFloat(tinyxml2::XMLElement& element, const char* name, float value);
void WriteInt(tinyxml2::XMLElement& element, const char* name, int value);
void WriteUnsigned(tinyxml2::XMLElement& element, const char* name, unsigned value);
void WriteBool(tinyxml2::XMLElement& element, const char* name, bool value);

float ReadFloat(const tinyxml2::XMLElement& element, const char* name, float fallback = 0.0f,
                const ValueRange& range = kAnyFloat);
int ReadInt(const tinyxml2::XMLElement& element, const char* name, int fallback = 0,
            const ValueRange& range = kAnyInt);
unsigned ReadUnsigned(const tinyxml2::XMLElement& element, const char* name, unsigned fallback = 0,
                      const ValueRange& range = kAnyUnsigned);
bool ReadBool(const tinyxml2::XMLElement& element, const char* name, bool fallback = false);
// False when the attribute is absent.
bool ReadString(const tinyxml2::XMLElement& element, const char* name, std::string& out);

// Writes an element named `name` with X and Y children attributes under `parent`.
tinyxml2::XMLElement* WriteXY(tinyxml2::XMLElement& parent, const char* name, float x, float y);
tinyxml2::XMLElement* WriteXY(tinyxml2::XMLElement& parent, const char* name, const Vec2& v);
// The same with a Z attribute as well.
tinyxml2::XMLElement* WriteXYZ(tinyxml2::XMLElement& parent, const char* name, const Vec3& v);
// Reads X and Y of `element` (0 when missing or refused), within `range`.
void ReadXY(const tinyxml2::XMLElement& element, float& x, float& y, const ValueRange& range = kWorldValue);

}  // namespace TovaskEngine
