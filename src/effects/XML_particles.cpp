// Reading and writing the particle template file.
#include "effects/XML_particles.h"

#include <cstdio>
#include <cstring>

#include "data/XmlValues.h"
#include "data/TextureEntry.h"
#include "effects/Emitter.h"
#include "effects/ParticleSystem.h"
#include "engine/EchoText.h"

namespace TovaskEngine {

namespace {

// Every setting of a template is a world-sized value; a few have tighter
// limits, since they decide how long particles live and how many there are.
constexpr ValueRange kSetting = kWorldValue;
// The lifetime, emission rate, particle count and sheet cell are read against these ranges instead
// of kSetting; a missing attribute still gives zero.
constexpr ValueRange kLifetime{0, 3600, "an hour, the longest particle life"};
constexpr ValueRange kEmitRate{0, 10000, "the highest emission rate per second"};
constexpr ValueRange kMaxParticles{0, ParticleSystem::kCapacity, "the particle system's capacity"};
// Cells of a square sheet are numbered row after row from 0, so a sheet 4 cells a side holds cells
// 0 to 15; the bound is the last cell of the largest sheet.
constexpr ValueRange kUvIndex{0, kMaxSheetSide * kMaxSheetSide - 1, "the cells of the largest sheet"};

// A missing vector element reads as zero, as does a missing attribute.
Vec3 ReadXYZ(const tinyxml2::XMLElement& parent, const char* name) {
    // Only the first child of that name is read; any later child with the same name is ignored.
    const tinyxml2::XMLElement* element = parent.FirstChildElement(name);
    if (!element) return {};
    return {ReadFloat(*element, "X", 0.0f, kSetting), ReadFloat(*element, "Y", 0.0f, kSetting),
            ReadFloat(*element, "Z", 0.0f, kSetting)};
}

// The two-component form of ReadXYZ, with the same first-child and zero rules.
Vec2 ReadXY(const tinyxml2::XMLElement& parent, const char* name) {
    const tinyxml2::XMLElement* element = parent.FirstChildElement(name);
    if (!element) return {};
    return {ReadFloat(*element, "X", 0.0f, kSetting), ReadFloat(*element, "Y", 0.0f, kSetting)};
}

// Plain scalar settings: zero when the attribute is missing, checked against the world-sized
// range.
float ReadSetting(const tinyxml2::XMLElement& element, const char* name) {
    return ReadFloat(element, name, 0.0f, kSetting);
}

}  // namespace

void XML_particles::WriteEmitter(tinyxml2::XMLElement& element, const Emitter& emitter) {
    // SUB_PROPERTIES is always written, and written first, through the emitter's own override;
    // ReadTemplates skips an E_CIRCLE without it, so every template written here passes that check
    // when read back.
    tinyxml2::XMLElement* sub = element.InsertNewChildElement("SUB_PROPERTIES");
    emitter.WriteSubProperties(*sub);
    WriteXYZ(element, "EMITTER_SCALE", emitter.scale);
    WriteXYZ(element, "OVERALL_VELOCITY", emitter.velocity);
    WriteXYZ(element, "FORCE", emitter.force);
    WriteXY(element, "STARTSIZE_MIN", emitter.startSizeMin);
    WriteXY(element, "STARTSIZE_MAX", emitter.startSizeMax);
    WriteXY(element, "ENDSIZE_MIN", emitter.endSizeMin);
    WriteXY(element, "ENDSIZE_MAX", emitter.endSizeMax);

    // The emitter's rotation and its particles' spin range share one ROTATION element.
    tinyxml2::XMLElement* rotation = element.InsertNewChildElement("ROTATION");
    WriteFloat(*rotation, "EMITTER", emitter.rotation);
    WriteFloat(*rotation, "MIN", emitter.spinMin);
    WriteFloat(*rotation, "MAX", emitter.spinMax);

    WriteXYZ(element, "COLOURSTART_MIN", emitter.colourStartMin);
    WriteXYZ(element, "COLOURSTART_MAX", emitter.colourStartMax);
    WriteXYZ(element, "COLOUREND_MIN", emitter.colourEndMin);
    WriteXYZ(element, "COLOUREND_MAX", emitter.colourEndMax);

    tinyxml2::XMLElement* alpha = element.InsertNewChildElement("ALPHA");
    WriteFloat(*alpha, "START", emitter.alphaStart);
    WriteFloat(*alpha, "END", emitter.alphaEnd);

    tinyxml2::XMLElement* speed = element.InsertNewChildElement("SPEED");
    WriteFloat(*speed, "MIN", emitter.speedMin);
    WriteFloat(*speed, "MAX", emitter.speedMax);

    tinyxml2::XMLElement* details = element.InsertNewChildElement("DETAILS");
    WriteFloat(*details, "LIFETIME", emitter.lifetime);
    // The particle count and sheet cell are written as integers, matching the ReadInt calls in
    // ReadCircle.
    WriteInt(*details, "MAX_PARTICLES", emitter.maxParticles);
    WriteFloat(*details, "EMIT_RATE", emitter.emitRate);
    WriteInt(*details, "UV_INDEX", emitter.uvIndex);

    tinyxml2::XMLElement* details2 = element.InsertNewChildElement("DETAILS_2");
    WriteFloat(*details2, "DEPTH_OFFSET", emitter.depthOffset);
}

void XML_particles::ReadCircle(const tinyxml2::XMLElement& element, SubEmitterCircle& emitter) {
    // Without SUB_PROPERTIES the radius keeps the value it had before this call.
    if (const tinyxml2::XMLElement* sub = element.FirstChildElement("SUB_PROPERTIES"))
        emitter.radius = ReadSetting(*sub, "RADIUS");

    // Vector settings are always assigned. For a NAME met twice, a second element lacking FORCE
    // sets force to zero, while a second element lacking ALPHA leaves the first element's alphas
    // in place.
    emitter.scale = ReadXYZ(element, "EMITTER_SCALE");
    emitter.velocity = ReadXYZ(element, "OVERALL_VELOCITY");
    emitter.force = ReadXYZ(element, "FORCE");
    emitter.startSizeMin = ReadXY(element, "STARTSIZE_MIN");
    emitter.startSizeMax = ReadXY(element, "STARTSIZE_MAX");
    emitter.endSizeMin = ReadXY(element, "ENDSIZE_MIN");
    emitter.endSizeMax = ReadXY(element, "ENDSIZE_MAX");

    // The scalar groups below keep their values when their element is absent.
    if (const tinyxml2::XMLElement* rotation = element.FirstChildElement("ROTATION")) {
        emitter.SetRotation(ReadSetting(*rotation, "EMITTER"));
        emitter.spinMin = ReadSetting(*rotation, "MIN");
        emitter.spinMax = ReadSetting(*rotation, "MAX");
    }

    emitter.colourStartMin = ReadXYZ(element, "COLOURSTART_MIN");
    emitter.colourStartMax = ReadXYZ(element, "COLOURSTART_MAX");
    emitter.colourEndMin = ReadXYZ(element, "COLOUREND_MIN");
    emitter.colourEndMax = ReadXYZ(element, "COLOUREND_MAX");

    if (const tinyxml2::XMLElement* alpha = element.FirstChildElement("ALPHA")) {
        emitter.alphaStart = ReadSetting(*alpha, "START");
        emitter.alphaEnd = ReadSetting(*alpha, "END");
    }
    if (const tinyxml2::XMLElement* speed = element.FirstChildElement("SPEED")) {
        emitter.speedMin = ReadSetting(*speed, "MIN");
        emitter.speedMax = ReadSetting(*speed, "MAX");
    }
    // DETAILS is read as one group: when it is present, all four fields are assigned, and each
    // missing attribute gives zero.
    if (const tinyxml2::XMLElement* details = element.FirstChildElement("DETAILS")) {
        emitter.lifetime = ReadFloat(*details, "LIFETIME", 0.0f, kLifetime);
        emitter.maxParticles = ReadInt(*details, "MAX_PARTICLES", 0, kMaxParticles);
        emitter.emitRate = ReadFloat(*details, "EMIT_RATE", 0.0f, kEmitRate);
        emitter.uvIndex = ReadInt(*details, "UV_INDEX", 0, kUvIndex);
    }
    if (const tinyxml2::XMLElement* details2 = element.FirstChildElement("DETAILS_2"))
        emitter.depthOffset = ReadSetting(*details2, "DEPTH_OFFSET");
}

int XML_particles::ReadTemplates(std::map<std::string, SubEmitterCircle>& templates) {
    // The root is taken whatever its name; WriteTemplates names it EMITTER_PROPERTIES, but reading
    // does not check that.
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (!root) {
        // A file that could not be read has been reported by the file layer.
        if (IsLoaded()) std::printf("%s: no root element; no particle templates loaded\n", path.c_str());
        return 0;
    }

    // Counts elements read, not distinct names: two E_CIRCLE elements both named spark return 2
    // while adding one map entry.
    int read = 0;
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        // Children with any other element name are passed over without a message.
        if (std::strcmp(element->Name(), "E_CIRCLE") != 0) continue;

        const char* name = element->Attribute("NAME");
        if (!name) {
            std::printf("%s: an E_CIRCLE on line %d has no NAME; skipped\n", path.c_str(), element->GetLineNum());
            continue;
        }
        if (!element->FirstChildElement("SUB_PROPERTIES")) {
            std::printf("%s: E_CIRCLE \"%s\" has no SUB_PROPERTIES; skipped\n", path.c_str(), EchoText(name).c_str());
            continue;
        }
        // A new template starts from the emitter defaults.
        auto [entry, inserted] = templates.try_emplace(name);
        // Only a new entry needs its name set; an existing entry keeps the name it already has.
        if (inserted) entry->second.name = name;
        ReadCircle(*element, entry->second);
        ++read;
    }
    // Also reached when the root has children but each one was skipped or was not an E_CIRCLE.
    if (read == 0)
        std::printf("%s: the root element holds no usable E_CIRCLE; no particle templates loaded\n", path.c_str());
    return read;
}

void XML_particles::WriteTemplates(const std::map<std::string, SubEmitterCircle>& templates) {
    // Clearing drops the document's earlier contents, so only what the map holds is written.
    document.Clear();
    tinyxml2::XMLElement* root = document.NewElement("EMITTER_PROPERTIES");
    document.InsertEndChild(root);
    // std::map iterates in key order, which gives the file its name order.
    for (const auto& [name, emitter] : templates) {
        root->InsertEndChild(document.NewComment((name + " emitter").c_str()));
        tinyxml2::XMLElement* element = root->InsertNewChildElement("E_CIRCLE");
        element->SetAttribute("NAME", name.c_str());
        WriteEmitter(*element, emitter);
    }
}

}  // namespace TovaskEngine
