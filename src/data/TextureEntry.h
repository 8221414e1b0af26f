// One row of the texture list: where an alias's image is and how many frames
// its grid holds.
#pragma once

#include <string>

namespace TovaskEngine {

// Rows or columns a texture sheet may have. The particle system builds one
// table entry per cell, so the grid must stay small enough to allocate.
inline constexpr int kMaxSheetSide = 256;

struct TextureEntry {
    std::wstring path;  // folder + alias + extension, each byte widened
    int cols = 0;
    int rows = 0;
};

}  // namespace TovaskEngine
