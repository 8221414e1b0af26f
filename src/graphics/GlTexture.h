// OpenGL textures: image files through stb_image, and one-colour textures.
// A GL context must be current for every call but DecodeTextureFile.
#pragma once

#include <memory>
#include <string>

#include "graphics/Texture.h"

namespace TovaskEngine {

// Loads a PNG (or any format stb_image reads) as an RGBA texture with mipmaps.
// The first image row is texture row 0. Null with `problem` set on failure.
std::shared_ptr<Texture> LoadGlTexture(const std::string& path, std::string& problem);

// The two halves of LoadGlTexture, for loading on worker threads. The largest
// side comes from GlTextureLoadSteps, asked on the GL thread.
DecodedTexture DecodeTextureFile(const std::string& path, int largestSide);
std::shared_ptr<Texture> UploadGlTexture(DecodedTexture& decoded, std::string& problem);
// Decoding on any thread, uploading into the current context.
TextureLoadSteps GlTextureLoadSteps();

// A 1 x 1 texture of one colour (bytes 0..255).
std::shared_ptr<Texture> CreateSolidGlTexture(unsigned char r, unsigned char g, unsigned char b, unsigned char a);

}  // namespace TovaskEngine
