// Image loading and upload to OpenGL textures.
#include "graphics/GlTexture.h"

#include <epoxy/gl.h>
#include <stb_image.h>

namespace TovaskEngine {

namespace {

std::shared_ptr<Texture> Upload(const unsigned char* rgba, int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Every texture carries mipmaps, so trilinear samplers never see an
    // incomplete texture.
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    auto* texture = new Texture{name, width, height, TextureOpacity(rgba, width, height)};
    return std::shared_ptr<Texture>(texture, [](Texture* t) {
        // The owner (the registry, released by Graphics) lets go while the
        // context is still current.
        if (t->glName) glDeleteTextures(1, &t->glName);
        delete t;
    });
}

}  // namespace

std::shared_ptr<Texture> LoadGlTexture(const std::string& path, std::string& problem) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        problem = reason ? reason : "unreadable image";
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Upload(pixels, width, height);
    stbi_image_free(pixels);
    return texture;
}

std::shared_ptr<Texture> CreateSolidGlTexture(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    const unsigned char pixel[4] = {r, g, b, a};
    return Upload(pixel, 1, 1);
}

}  // namespace TovaskEngine
