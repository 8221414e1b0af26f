// The texture list file: maps each texture alias to its image file and frame grid.
#pragma once

#include <map>
#include <string>

#include "data/TextureEntry.h"
#include "data/XMLfile.h"

namespace TovaskEngine {

class XML_texpath : public XMLfile {
public:
    // Status codes of ReadTextures.
    static constexpr int kTexturesRead = 0;
    static constexpr int kNoFirstNode = 5;
    static constexpr int kNoTextureGroup = 7;
    static constexpr int kMissingAttribute = 8;

    XML_texpath(const std::string& path, bool read) : XMLfile(path, read) {}

    // Adds one entry per Texture element of the first TextureGroup1 under the
    // document's first node. An alias already in `textures` keeps its entry.
    // Stops at the first Texture without NAME, keeping what was read before.
    // ROW and COL outside 0 to kMaxSheetSide read as 0. Every status but
    // kTexturesRead, and a list without any Texture, is reported on one
    // console line naming the file and the reason.
    int ReadTextures(std::map<std::string, TextureEntry>& textures);
};

}  // namespace TovaskEngine
