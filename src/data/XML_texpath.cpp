// Reading the texture list. The file's first node must be the root element;
// only the first TextureGroup1 is read, so every texture shares one folder
// and one extension.
#include "data/XML_texpath.h"

#include <cstdio>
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

constexpr ValueRange kSheetSide{0, kMaxSheetSide, "the largest sheet grid"};

}  // namespace

int XML_texpath::ReadTextures(std::map<std::string, TextureEntry>& textures) {
    // A file that could not be read has already been reported by the file layer.
    if (!IsLoaded()) return kNoFirstNode;
    tinyxml2::XMLNode* root = document.FirstChild();
    if (!root) {
        std::printf("%s: the file is empty; no textures loaded\n", path.c_str());
        return kNoFirstNode;
    }
    tinyxml2::XMLElement* group = root->FirstChildElement("TextureGroup1");
    if (!group) {
        if (!root->ToElement())
            std::printf("%s: the root element must come first (no XML declaration or comment before it); "
                        "no textures loaded\n", path.c_str());
        else
            std::printf("%s: no TextureGroup1 under the root element; no textures loaded\n", path.c_str());
        return kNoTextureGroup;
    }

    std::string folder;
    std::string extension;
    for (const char* attribute : {"PATH", "EXTENSION"}) {
        if (group->Attribute(attribute)) continue;
        std::printf("%s line %d: TextureGroup1 has no %s; no textures loaded\n", path.c_str(), group->GetLineNum(),
                    attribute);
        return kMissingAttribute;
    }
    ReadString(*group, "PATH", folder);
    ReadString(*group, "EXTENSION", extension);

    int read = 0;
    for (tinyxml2::XMLElement* texture = group->FirstChildElement("Texture"); texture;
         texture = texture->NextSiblingElement("Texture")) {
        std::string alias;
        if (!ReadString(*texture, "NAME", alias)) {
            std::printf("%s line %d: a Texture has no NAME; the list stops here, %d textures loaded\n", path.c_str(),
                        texture->GetLineNum(), read);
            return kMissingAttribute;
        }
        TextureEntry entry;
        entry.rows = ReadInt(*texture, "ROW", 0, kSheetSide);
        entry.cols = ReadInt(*texture, "COL", 0, kSheetSide);
        entry.path = Widen(folder + alias + extension);
        textures.emplace(alias, std::move(entry));  // keeps the first entry of a repeated alias
        ++read;
    }
    if (read == 0)
        std::printf("%s line %d: TextureGroup1 holds no Texture; no textures loaded\n", path.c_str(),
                    group->GetLineNum());
    return kTexturesRead;
}

}  // namespace TovaskEngine
