// Back-buffer read-back and PNG output through stb_image_write.
#include "graphics/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>

namespace TovaskEngine {

// Non-positive sizes give an empty image (0 x 0, no pixels). Pixels are read into a separate
// bottom-up buffer and then copied row by row in reverse.
RgbImage ReadBackBuffer(int width, int height) {
    RgbImage image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 3);
    std::vector<unsigned char> bottomUp(image.pixels.size());
    glReadBuffer(GL_BACK);
    // Rows must be packed with no padding: with the default alignment of 4, a width of 5 gives
    // 15-byte rows padded to 16, which overruns a buffer sized width·height·3.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; images count them from the top.
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.pixels[y * row], &bottomUp[(height - 1 - y) * row], row);
    return image;
}

// A stride of width·3 matches the packed rows. An empty image and a zero return from
// stbi_write_png both print the line and return false.
bool SavePng(const std::string& path, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 3, image.pixels.data(), image.width * 3)) {
        std::printf("Screenshot could not be written: %s\n", path.c_str());
        std::fflush(stdout);
        return false;
    }
    return true;
}

}  // namespace TovaskEngine
