// Reading the rendered frame back from the GPU, for tests and tools. Read
// after rendering and before presenting: the back buffer is undefined after.
#pragma once

#include <string>
#include <vector>

namespace TovaskEngine {

// An image in memory: rows from the top, 3 bytes (r, g, b) per pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    // Colour at pixel (x, y) counted from the top-left corner.
    const unsigned char* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// Reads the back buffer of the current GL context (width x height from the
// bottom-left origin of GL, returned top-down).
RgbImage ReadBackBuffer(int width, int height);

// Writes the image as a PNG file; false with one console line on failure.
bool SavePng(const std::string& path, const RgbImage& image);

}  // namespace TovaskEngine
