// Reading the texture list. The file's first node must be the root element;
// only the first TextureGroup1 is read, so every texture shares one folder
// and one extension.
#include "data/XML_texpath.h"

#include <cstring>

#include "data/XmlValues.h"

namespace TovaskEngine {

namespace {

// Paths are plain ASCII: every byte becomes one wide character.
std::wstring Widen(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (unsigned char c : text) wide.push_back(static_cast<wchar_t>(c));
    return wide;
}

}  // namespace

int XML_texpath::ReadTextures(std::map<std::string, TextureEntry>& textures) {
    tinyxml2::XMLNode* root = document.FirstChild();
    if (!root) return kNoFirstNode;
    tinyxml2::XMLElement* group = root->FirstChildElement("TextureGroup1");
    if (!group) return kNoTextureGroup;

    std::string folder;
    std::string extension;
    if (!ReadString(*group, "PATH", folder) || !ReadString(*group, "EXTENSION", extension))
        return kMissingAttribute;

    for (tinyxml2::XMLElement* texture = group->FirstChildElement("Texture"); texture;
         texture = texture->NextSiblingElement("Texture")) {
        TextureEntry entry;
        entry.rows = ReadInt(*texture, "ROW");
        entry.cols = ReadInt(*texture, "COL");
        std::string alias;
        if (!ReadString(*texture, "NAME", alias)) return kMissingAttribute;
        entry.path = Widen(folder + alias + extension);
        textures.emplace(alias, std::move(entry));  // keeps the first entry of a repeated alias
    }
    return kTexturesRead;
}

}  // namespace TovaskEngine
