// A loaded texture as the renderer sees it. The registry hands out pointers
// to these as texture handles; null means "no texture".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "graphics/TextureOpacity.h"

namespace TovaskEngine {

struct Texture {
    unsigned glName = 0;  // 0 when no GPU copy exists (headless loading)
    int width = 0;
    int height = 0;
    TextureOpacity opacity;  // empty when unknown: then nothing counts as opaque
};

// Loads one image file; null when it cannot be loaded, with the reason in
// `problem`. The returned handle frees its GPU copy when the last owner lets go.
using TextureLoader = std::function<std::shared_ptr<Texture>(const std::string& path, std::string& problem)>;

}  // namespace TovaskEngine
