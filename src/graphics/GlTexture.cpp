// Image loading and upload to OpenGL textures.
#include "graphics/GlTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "graphics/TextureImage.h"

namespace TovaskEngine {

namespace {

const char* GlErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return "an OpenGL error";
    }
}

// Null with `problem` set when OpenGL refuses the pixels or their mipmaps; a
// texture it refused would draw black with no other sign.
std::shared_ptr<Texture> Upload(const unsigned char* rgba, int width, int height, TextureOpacity opacity,
                                std::string& problem) {
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Every texture carries mipmaps, so trilinear samplers never see an
    // incomplete texture.
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        problem = std::string("OpenGL refused the upload (") + GlErrorName(error) + ")";
        glDeleteTextures(1, &name);
        return nullptr;
    }
    auto* texture = new Texture{name, width, height, std::move(opacity)};
    return std::shared_ptr<Texture>(texture, [](Texture* t) {
        // The owner (the registry, released by Graphics) lets go while the
        // context is still current.
        if (t->glName) glDeleteTextures(1, &t->glName);
        delete t;
    });
}

// The card's own limit, or the game's, whichever is smaller.
int LargestUploadSide() {
    GLint cardLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &cardLimit);
    return cardLimit > 0 ? std::min<int>(cardLimit, kLargestTextureSide) : kLargestTextureSide;
}

}  // namespace

DecodedTexture DecodeTextureFile(const std::string& path, int largestSide) {
    DecodedTexture decoded;
    decoded.image = DecodeTextureImage(path, largestSide, decoded.problem);
    if (decoded.image.rgba)
        decoded.opacity = TextureOpacity(decoded.image.rgba.get(), decoded.image.width, decoded.image.height);
    return decoded;
}

std::shared_ptr<Texture> UploadGlTexture(DecodedTexture& decoded, std::string& problem) {
    if (!decoded.image.rgba) {
        problem = decoded.problem;
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Upload(decoded.image.rgba.get(), decoded.image.width, decoded.image.height,
                                              std::move(decoded.opacity), problem);
    // The pixels are on the card (or refused); the memory goes now.
    decoded.image.rgba.reset();
    return texture;
}

TextureLoadSteps GlTextureLoadSteps() {
    const int largestSide = LargestUploadSide();
    return TextureLoadSteps{[largestSide](const std::string& path) { return DecodeTextureFile(path, largestSide); },
                            &UploadGlTexture};
}

std::shared_ptr<Texture> LoadGlTexture(const std::string& path, std::string& problem) {
    static const int largestSide = LargestUploadSide();
    DecodedTexture decoded = DecodeTextureFile(path, largestSide);
    return UploadGlTexture(decoded, problem);
}

std::shared_ptr<Texture> CreateSolidGlTexture(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    const unsigned char pixel[4] = {r, g, b, a};
    std::string problem;
    std::shared_ptr<Texture> texture = Upload(pixel, 1, 1, TextureOpacity(pixel, 1, 1), problem);
    if (!texture) std::printf("A one-colour texture could not be made: %s; what uses it shows nothing\n", problem.c_str());
    return texture;
}

}  // namespace TovaskEngine
