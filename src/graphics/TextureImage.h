// Decoding a texture file into RGBA pixels, with the image's size read from
// its header first: an image too large to upload is refused before a single
// pixel is decoded (a 16384 x 16384 picture would take gigabytes).
#pragma once

#include <memory>
#include <string>

namespace TovaskEngine {

// Textures are never wider or taller than this, even where the graphics card
// takes more: no level needs more, and every texture is decoded at start-up.
inline constexpr int kLargestTextureSide = 4096;

struct TextureImage {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> rgba{nullptr, nullptr};  // width * height * 4 bytes
};

// Decodes `path` (PNG or another format stb_image reads) as RGBA when neither
// side exceeds `largestSide` pixels. Null pixels and `problem` set otherwise.
TextureImage DecodeTextureImage(const std::string& path, int largestSide, std::string& problem);

}  // namespace TovaskEngine
