/*
 * Implements the attribute readers and writers: each writer formats its value with snprintf and
 * sets it as text, and each reader fetches the text, parses the whole of it with strtoll or
 * strtod, then checks finiteness and the caller's range. Any refusal goes through Refuse, which
 * prints one line naming the file, line, element, attribute and fallback. FileNameOf finds the
 * file by casting the element's document back to FileDocument.
 */
#include "data/XmlValues.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/FileDocument.h"

namespace TovaskEngine {

std::string FileNameOf(const tinyxml2::XMLElement& element) {
    // The cast gives null when the element belongs to a plain tinyxml2 document instead of a
    // FileDocument.
    const auto* document = dynamic_cast<const FileDocument*>(element.GetDocument());
    if (!document || document->path.empty()) return "XML text";
    return document->path;
}

namespace {

// The attribute's text as it may be shown on one console line: control
// characters (an attribute can hold a line feed) become '?', and a very long
// text is cut.
std::string Printable(const char* text) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    // A 50-character text shows its first 40 characters followed by "...".
    for (const char* c = text; *c && shown.size() < kShown; ++c)
        shown.push_back(static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f ? '?' : *c);
    if (std::strlen(text) > kShown) shown += "...";
    return shown;
}

std::string Number(double value) {
    char text[64];
    // "%.15g" prints bounds compactly: 0.001 stays "0.001", and FLT_MAX becomes
    // "3.40282346638529e+38".
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

void Refuse(const tinyxml2::XMLElement& element, const char* name, const char* text, const std::string& reason,
            const std::string& fallback) {
    std::printf("%s line %d: %s %s=\"%s\" %s; %s used instead\n", FileNameOf(element).c_str(), element.GetLineNum(),
                element.Name(), name, Printable(text).c_str(), reason.c_str(), fallback.c_str());
    // Flushing makes the line appear at once, even when stdout is buffered.
    std::fflush(stdout);
}

std::string OutsideRange(const ValueRange& range) {
    std::string reason = "is outside " + Number(range.min) + " to " + Number(range.max);
    // For example, the sheet range gives "is outside 0 to 256 (the largest sheet grid)".
    if (range.why) reason += std::string(" (") + range.why + ")";
    return reason;
}

// Trailing whitespace is allowed, so "12 " parses and "12x" does not; strtoll and strtod skip
// leading whitespace themselves.
bool OnlySpaceLeft(const char* end) {
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    return *end == '\0';
}

// Parses the whole text as a decimal integer into `value`; false when it is
// not one. A text too long for any integer still parses, with `overflow` set,
// so the caller can tell "not a number" from "too big".
bool ParseInteger(const char* text, long long& value, bool& overflow) {
    // strtoll sets errno on overflow but never clears it, so it is reset first.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    overflow = errno == ERANGE;
    // `end == text` means no digits were read, which refuses "" and "abc".
    return end != text && OnlySpaceLeft(end);
}

template <typename T>
T ReadInteger(const tinyxml2::XMLElement& element, const char* name, T fallback, const ValueRange& range) {
    const char* text = element.Attribute(name);
    if (!text) return fallback;
    long long value = 0;
    bool overflow = false;
    if (!ParseInteger(text, value, overflow)) {
        Refuse(element, name, text, "is not a whole number", Number(fallback));
        return fallback;
    }
    // The range is compared as double before casting, so "-1" read as unsigned is refused as
    // outside 0 to 4294967295 instead of wrapping; the final cast is exact only while the caller's
    // range lies within T.
    if (overflow || static_cast<double>(value) < range.min || static_cast<double>(value) > range.max) {
        Refuse(element, name, text, OutsideRange(range), Number(fallback));
        return fallback;
    }
    return static_cast<T>(value);
}

}  // namespace

void WriteFloat(tinyxml2::XMLElement& element, const char* name, float value) {
    char text[64];
    // For example, 0.1f is written as "0.1".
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

float ReadFloat(const tinyxml2::XMLElement& element, const char* name, float fallback, const ValueRange& range) {
    const char* text = element.Attribute(name);
    if (!text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || !OnlySpaceLeft(end)) {
        Refuse(element, name, text, "is not a number", Number(fallback));
        return fallback;
    }
    // strtod reads "nan" and "inf"; overflow gives infinity too.
    if (!std::isfinite(value) || !std::isfinite(static_cast<float>(value))) {
        Refuse(element, name, text, "is not a finite number", Number(fallback));
        return fallback;
    }
    if (value < range.min || value > range.max) {
        Refuse(element, name, text, OutsideRange(range), Number(fallback));
        return fallback;
    }
    return static_cast<float>(value);
}

int ReadInt(const tinyxml2::XMLElement& element, const char* name, int fallback, const ValueRange& range) {
    return ReadInteger<int>(element, name, fallback, range);
}

unsigned ReadUnsigned(const tinyxml2::XMLElement& element, const char* name, unsigned fallback,
                      const ValueRange& range) {
    return ReadInteger<unsigned>(element, name, fallback, range);
}

bool ReadBool(const tinyxml2::XMLElement& element, const char* name, bool fallback) {
    const char* text = element.Attribute(name);
    if (!text) return fallback;
    // Only these exact lowercase words count; "True" falls through to the integer parse and is
    // refused.
    if (std::strcmp(text, "true") == 0) return true;
    if (std::strcmp(text, "false") == 0) return false;
    long long value = 0;
    bool overflow = false;
    if (!ParseInteger(text, value, overflow)) {
        Refuse(element, name, text, "is not 1, 0, true or false", fallback ? "true" : "false");
        return fallback;
    }
    // Overflow is not checked here, so any nonzero integer, even one too long for long long, reads
    // as true.
    return value != 0;
}

bool ReadString(const tinyxml2::XMLElement& element, const char* name, std::string& out) {
    const char* text = element.Attribute(name);
    if (!text) return false;
    // `out` keeps its old value when the attribute is absent.
    out = text;
    return true;
}

tinyxml2::XMLElement* WriteXY(tinyxml2::XMLElement& parent, const char* name, float x, float y) {
    // The child is made by the parent's own document, so it can be inserted under `parent`.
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
    // WriteXYZ reuses WriteXY, so the attributes appear in the order X, Y, Z.
    tinyxml2::XMLElement* child = WriteXY(parent, name, v.x, v.y);
    WriteFloat(*child, "Z", v.z);
    return child;
}

void ReadXY(const tinyxml2::XMLElement& element, float& x, float& y, const ValueRange& range) {
    // Each coordinate falls back to 0 on its own, even when 0 lies outside `range`.
    x = ReadFloat(element, "X", 0.0f, range);
    y = ReadFloat(element, "Y", 0.0f, range);
}

}  // namespace TovaskEngine
