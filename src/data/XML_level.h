// A level file: one root element named after the level, holding GAMEOBJECTS,
// which holds one element per game object, each preceded by a comment.
#pragma once

#include <string>
#include <string_view>

#include "data/XMLfile.h"

namespace TovaskEngine {

class GameObject;

class XML_level : public XMLfile {
public:
    // When reading, the root is the document's first node; a file that starts
    // with anything else (an XML declaration, a comment) has no objects.
    XML_level(const std::string& path, bool read);

    // The GAMEOBJECTS element under the root, or null when there is none.
    tinyxml2::XMLElement* GetObjectsElement() { return objectsElement; }
    // The root node read from the file or begun with BeginLevel (may be null).
    tinyxml2::XMLNode* GetRoot() { return root; }

    // Starts an empty level: a root element named `levelName` (characters an
    // XML name cannot hold become '_'; the root's name is never read back)
    // with an empty GAMEOBJECTS inside.
    void BeginLevel(const std::string& levelName);
    // Appends the comment "<typeName> object" and then the object element
    // named `typeName` with COUNT and NAME; returns the element so ALIVE and
    // the component elements can be added to it.
    tinyxml2::XMLElement* AddObjectElement(std::string_view typeName, const GameObject& object, int count);

private:
    tinyxml2::XMLNode* root = nullptr;
    tinyxml2::XMLElement* objectsElement = nullptr;
};

// Turns `name` into a valid XML element name by replacing what an XML name
// may not hold with '_' (an empty name becomes "Level").
std::string ToXmlName(std::string_view name);

}  // namespace TovaskEngine
