// Header check, then decode, through stb_image.
#include "graphics/TextureImage.h"

#include <stb_image.h>

#include "platform/FileProblem.h"

namespace TovaskEngine {

TextureImage DecodeTextureImage(const std::string& path, int largestSide, std::string& problem) {
    TextureImage image;
    // An unreadable file is reported with the platform's reason rather than stb_image's; an empty
    // `problem` means the file can be read.
    problem = platform::DescribeUnreadableFile(path);
    if (!problem.empty()) return image;
    int width = 0;
    int height = 0;
    int channels = 0;
    // stbi_info reads only the header, so the size check below runs before any pixel memory is
    // allocated.
    if (!stbi_info(path.c_str(), &width, &height, &channels)) {
        const char* reason = stbi_failure_reason();
        problem = reason ? reason : "unreadable image";
        return image;
    }
    // A side exactly `largestSide` long is accepted; 4096 x 4097 is refused.
    if (width > largestSide || height > largestSide) {
        problem = std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the largest texture (" +
                  std::to_string(largestSide) + " pixels a side)";
        return image;
    }
    // Asking for 4 channels makes the pixels RGBA whatever the file holds.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        problem = reason ? reason : "unreadable image";
        return image;
    }
    image.width = width;
    image.height = height;
    // stbi_image_free releases the pixels when the image is dropped.
    image.rgba = {pixels, &stbi_image_free};
    return image;
}

}  // namespace TovaskEngine
