// One row of the texture list: where an alias's image is and how many frames
// its grid holds.
#pragma once

#include <string>

namespace TovaskEngine {

struct TextureEntry {
    std::wstring path;  // folder + alias + extension, each byte widened
    int cols = 0;
    int rows = 0;
};

}  // namespace TovaskEngine
