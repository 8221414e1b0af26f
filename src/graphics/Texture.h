// A loaded texture as the renderer sees it. The registry hands out pointers
// to these as texture handles; null means "no texture".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "graphics/TextureImage.h"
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

// A texture file read and decoded, not yet on the graphics card: the part of
// loading that may run on any thread. Null pixels, with the reason in
// `problem`, when the file cannot be used.
struct DecodedTexture {
    TextureImage image;
    TextureOpacity opacity;
    std::string problem;
};

// Loading in two steps: `decode` may run on a worker thread; `upload` runs on
// the thread that owns the GL context and, like TextureLoader, gives null
// with `problem` set when it fails.
struct TextureLoadSteps {
    std::function<DecodedTexture(const std::string& path)> decode;
    std::function<std::shared_ptr<Texture>(DecodedTexture& decoded, std::string& problem)> upload;
};

}  // namespace TovaskEngine
