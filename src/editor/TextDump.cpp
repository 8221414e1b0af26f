// Writing and reading the text object dump. Reading parses the whole file
// before it makes a single object: a refused file must leave the running
// level exactly as it was.
#include "editor/TextDump.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "data/AtomicWrite.h"
#include "editor/EchoLine.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"

namespace TovaskEngine {

namespace {

// Four text lines ("GameObject", type, alias, sprite name) plus eight numbers, in the order
// DumpLines writes them and ParseDump reads them.
constexpr int kLinesPerObject = 12;
constexpr std::string_view kGroupStart = "GameObject";
// Types up to ENEMY3 have a line of their own in the format; later types
// were added to the game after it and have no texture alias by position.
constexpr int kLastDumpedType = ENEMY3;
// The cursor objects exist only while the game runs; a snapshot never holds them.
constexpr std::string_view kCursorName = "mouse";

// What one group of lines describes, ready to be made into an object.
struct DumpedObject {
    int type = 0;
    std::string name;
    std::string texture;
    float depth = 0.0f;
    float x = 0.0f, y = 0.0f, scaleX = 0.0f, scaleY = 0.0f, rotation = 0.0f;
    float velocityX = 0.0f, velocityY = 0.0f;
};

// std::to_chars without a format writes the shortest text that reads back to the same float, so a
// save followed by a load gives the same values. The shortest form of a float fits easily in 32
// characters.
std::string FloatText(float value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string TypeText(int type) {
    // Types with no name in GOTypeNames print as "type 42" in messages.
    return GOTypeNames.contains(type) ? std::string(GOTypeNames.at(type)) : "type " + std::to_string(type);
}

bool IsDumpedType(int type) { return type >= 0 && type <= kLastDumpedType; }

bool IsTextureAlias(std::string_view alias) {
    for (const char* known : TextureAliases)
        if (alias == known) return true;
    return false;
}

// The twelve lines of `object`, or why the dump cannot describe it.
std::optional<std::array<std::string, kLinesPerObject>> DumpLines(const GameObject& object, const Sprite& sprite,
                                                                  std::string& problem) {
    // The type check comes first: it keeps the GOTypeNames lookup and the TextureAliases index
    // below within the types the format has lines for.
    if (!IsDumpedType(object.type)) {
        problem = "the dump holds only types BACKGROUND to ENEMY3";
        return std::nullopt;
    }
    const auto* transform = object.Get<Transform>(CT_TRANSFORM);
    const auto* body = object.Get<Body>(CT_BODY);
    if (!transform || !body) {
        problem = transform ? "it has no body" : "it has no transform";
        return std::nullopt;
    }
    // A line break inside the name would split it across lines and shift every later line of the
    // group, so the file would no longer load.
    if (sprite.name.find_first_of("\r\n") != std::string::npos) {
        problem = "its sprite name holds a line break";
        return std::nullopt;
    }
    // This order must match the pointer array in ParseDump: depth, x, y, scale x, scale y,
    // rotation, velocity x, velocity y.
    const std::array<float, 8> numbers{sprite.depth,     transform->position.x, transform->position.y,
                                       transform->scale.x, transform->scale.y,  transform->rotation,
                                       body->velocity.x,  body->velocity.y};
    for (float number : numbers) {
        // NaN or infinity would be written, but ReadFloat refuses them, so one such object would
        // make the whole file fail to load.
        if (!std::isfinite(number)) {
            problem = "one of its numbers is not finite";
            return std::nullopt;
        }
    }
    std::array<std::string, kLinesPerObject> lines;
    lines[0] = kGroupStart;
    lines[1] = GOTypeNames.at(object.type);
    // The alias is found by the type's position in the alias table, not by the texture the sprite
    // is using now.
    lines[2] = TextureAliases[static_cast<std::size_t>(object.type)];
    lines[3] = sprite.name;
    for (std::size_t i = 0; i < numbers.size(); ++i) lines[4 + i] = FloatText(numbers[i]);
    return lines;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    // For "  1.5\t", first is 2 and last is 4, so the substring is "1.5". A line holding only
    // blanks gives an empty view.
    return text.substr(first, last - first + 1);
}

bool ReadFloat(std::string_view text, float& value) {
    text = Trimmed(text);
    if (text.empty()) return false;
    // from_chars accepts no leading blanks or '+', so the text is trimmed first. A match must use
    // up the whole text, so "1.5x" is refused. isfinite refuses "inf" and "nan", which from_chars
    // would otherwise accept.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

// Every line of the file, without line ends ("\r\n" included), and without
// the empty lines at its end: a group never ends in an empty line.
std::vector<std::string> ReadLines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The file is opened in binary mode, so a Windows line end leaves a '\r' that has to be
        // removed here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    while (!lines.empty() && Trimmed(lines.back()).empty()) lines.pop_back();
    return lines;
}

// The objects of a whole dump. A file that is not a dump is refused: false,
// with why in `problem`. Groups the dump cannot make an object of are left
// out with a line each.
bool ParseDump(const std::string& path, const std::vector<std::string>& lines, std::vector<DumpedObject>& objects,
               std::string& problem) {
    // 25 lines give 25 % 12 = 1, which is reported as the last object having 1 of its 12 lines.
    if (lines.size() % kLinesPerObject != 0) {
        problem = "cut short: its last object has " + std::to_string(lines.size() % kLinesPerObject) + " of its " +
                  std::to_string(kLinesPerObject) + " lines";
        return false;
    }
    for (std::size_t first = 0; first < lines.size(); first += kLinesPerObject) {
        const auto line = [&](int index) -> const std::string& { return lines[first + index]; };
        const std::size_t lineNumber = first + 1;
        if (Trimmed(line(0)) != kGroupStart) {
            problem = "line " + std::to_string(lineNumber) + " should be \"GameObject\" but is \"" +
                      EchoLine(line(0)) + "\"";
            return false;
        }
        DumpedObject object;
        std::array<float*, 8> numbers{&object.depth,  &object.x,        &object.y,        &object.scaleX,
                                      &object.scaleY, &object.rotation, &object.velocityX, &object.velocityY};
        // The numbers are checked before the type and alias: a bad number refuses the whole file,
        // while a bad type or alias skips only that group.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (!ReadFloat(line(4 + static_cast<int>(i)), *numbers[i])) {
                problem = "line " + std::to_string(lineNumber + 4 + i) + " should be a finite number but is \"" +
                          EchoLine(line(4 + static_cast<int>(i))) + "\"";
                return false;
            }
        }
        const std::string_view typeName = Trimmed(line(1));
        // The alias is compared without trimming, so blanks around it make it unknown. The type
        // name is trimmed.
        const std::string_view alias = line(2);
        // A known type beyond ENEMY3 and a name that is not a type at all get different messages;
        // both skip the group.
        if (!GOTypeValues.contains(typeName) || !IsDumpedType(GOTypeValues.at(typeName))) {
            std::printf("%s line %zu: object type \"%s\" %s; object skipped\n", path.c_str(), lineNumber + 1,
                        EchoLine(line(1)).c_str(),
                        GOTypeValues.contains(typeName) ? "has no place in the dump" : "is unknown");
            continue;
        }
        if (!IsTextureAlias(alias)) {
            std::printf("%s line %zu: \"%s\" is no texture alias; object skipped\n", path.c_str(), lineNumber + 2,
                        EchoLine(alias).c_str());
            continue;
        }
        object.type = GOTypeValues.at(typeName);
        object.texture = alias;
        object.name = line(3);
        objects.push_back(std::move(object));
    }
    return true;
}

void MakeObject(GameObjectFactory& factory, const DumpedObject& dumped) {
    // The components are made in order (transform, sprite, body), and Start runs only after all of
    // them exist on the object.
    GameObject* object = factory.CreateObject(dumped.type, dumped.name);
    factory.CreateTransform(object, dumped.x, dumped.y, dumped.scaleX, dumped.scaleY, dumped.rotation);
    CreateSprite(object, dumped.name, dumped.texture, dumped.depth);
    // The body always gets a default box shape, since the dump stores no shape.
    CreateBody(object, std::make_unique<ShapeAABB>(), dumped.velocityX, dumped.velocityY);
    object->Start();
}

}  // namespace

bool SaveTextDump(const std::string& path) {
    std::printf("Serializing...\n");
    const Graphics* graphics = Graphics::Instance();
    if (!graphics) {
        std::printf("%s: there is no graphics system to list the objects; nothing written\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    for (const Sprite* sprite : graphics->Sprites()) {
        const GameObject* object = sprite->owner;
        // The draw list lets go of dead objects only at its next walk.
        if (!object || !object->alive) continue;
        // The cursor is left out if either its name or its type matches, and this happens before
        // DumpLines, so it prints no "not saved" line.
        if (object->name == kCursorName || object->type == MOUSE) continue;
        std::string problem;
        const auto lines = DumpLines(*object, *sprite, problem);
        if (!lines) {
            std::printf("%s: %s \"%s\" not saved: %s\n", path.c_str(), TypeText(object->type).c_str(),
                        EchoLine(object->name).c_str(), problem.c_str());
            continue;
        }
        // Each line goes both into the buffer and to standard output, so the console shows exactly
        // what was written.
        for (const std::string& line : *lines) {
            text << line << '\n';
            std::printf("%s\n", line.c_str());
        }
    }
    std::string problem;
    int errorNumber = 0;
    // The whole text is built first and handed over in one call, so nothing touches the file until
    // every object has been turned into text.
    if (!WriteFileAtomically(path, text.str(), problem, errorNumber)) {
        std::printf("Error: %i could not save %s (%s); the old file is unchanged\n", errorNumber, path.c_str(),
                    problem.c_str());
        return false;
    }
    std::printf("Serialized\n");
    return true;
}

bool LoadTextDump(const std::string& path) {
    std::printf("unserializing... \n");
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) {
        std::printf("%s: there is no object factory; nothing loaded\n", path.c_str());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::printf("fail to open file\n");
        return false;
    }
    std::printf("file is opened\n");
    const std::vector<std::string> lines = ReadLines(in);
    // getline ends by setting eof and fail at the normal end of the file; only badbit means a real
    // read error, so that is the flag saved before closing.
    const bool readFailed = in.bad();
    in.close();
    std::printf("file is closed\n");
    if (readFailed) {
        std::printf("%s: could not be read to the end; nothing loaded\n", path.c_str());
        return false;
    }
    std::vector<DumpedObject> objects;
    std::string problem;
    if (!ParseDump(path, lines, objects, problem)) {
        std::printf("%s is no object dump: %s; nothing loaded\n", path.c_str(), problem.c_str());
        return false;
    }
    // Objects are made only after the whole file has parsed, so a refused file adds nothing to the
    // level.
    for (const DumpedObject& object : objects) MakeObject(*factory, object);
    std::printf("unserialized\n");
    return true;
}

}  // namespace TovaskEngine
