// Reading the shape of a level file and writing its skeleton; the objects'
// and components' own elements are written by the factory and the components.
#include "data/XML_level.h"

#include <cctype>

#include "data/XmlValues.h"
#include "objects/GameObject.h"

namespace TovaskEngine {

// When writing, `root` and `objectsElement` stay null until BeginLevel, so AddObjectElement
// returns null before it.
XML_level::XML_level(const std::string& path_, bool read) : XMLfile(path_, read) {
    if (!read) return;
    root = document.FirstChild();
    if (root) objectsElement = root->FirstChildElement("GAMEOBJECTS");
}

// For example, "2nd level" becomes "_nd_level": the leading '2' is a later-only character with
// nothing before it, and the space is never allowed; the unsigned char cast keeps isalpha and
// isdigit defined for bytes above 127.
std::string ToXmlName(std::string_view name) {
    std::string result;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool letter = std::isalpha(u) || c == '_' || c == ':';
        const bool later = std::isdigit(u) || c == '-' || c == '.';
        result.push_back(letter || (later && !result.empty()) ? c : '_');
    }
    return result.empty() ? "Level" : result;
}

void XML_level::BeginLevel(const std::string& levelName) {
    // Clear frees every node read or built before, so both stored pointers are replaced here.
    document.Clear();
    tinyxml2::XMLElement* rootElement = document.NewElement(ToXmlName(levelName).c_str());
    document.InsertEndChild(rootElement);
    root = rootElement;
    objectsElement = document.NewElement("GAMEOBJECTS");
    rootElement->InsertEndChild(objectsElement);
}

tinyxml2::XMLElement* XML_level::AddObjectElement(std::string_view typeName, const GameObject& object, int count) {
    if (!objectsElement) return nullptr;
    const std::string type(typeName);
    // The comment is inserted first so it sits directly above the element it names.
    objectsElement->InsertEndChild(document.NewComment((type + " object").c_str()));
    tinyxml2::XMLElement* element = document.NewElement(type.c_str());
    WriteInt(*element, "COUNT", count);
    element->SetAttribute("NAME", object.name.c_str());
    objectsElement->InsertEndChild(element);
    return element;
}

}  // namespace TovaskEngine
