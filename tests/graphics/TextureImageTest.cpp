// Texture files are sized from their header before any pixel is decoded: an
// image past the largest texture is refused with its size, and only images
// that will be uploaded are decoded.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/TestFiles.h"
#include "graphics/TextureImage.h"

using namespace TovaskEngine;
using TovaskEngine::testing_files::ScratchFolder;

namespace {

std::string WritePng(const ScratchFolder& folder, const std::string& name, int width, int height) {
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4, 200);
    const std::string path = folder.PathOf(name);
    EXPECT_TRUE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4));
    return path;
}

void AppendBigEndian(std::string& bytes, unsigned value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The signature and a header claiming `width` x `height` RGBA pixels, and no
// image data at all: a reader that decoded before checking the size would
// stop at a decoding error instead of naming the size.
std::string WriteHeaderOnlyPng(const ScratchFolder& folder, unsigned width, unsigned height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    AppendBigEndian(bytes, 13);
    bytes += "IHDR";
    AppendBigEndian(bytes, width);
    AppendBigEndian(bytes, height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    AppendBigEndian(bytes, 0);  // checksum, not checked by the reader
    return folder.Write("header-only.png", bytes);
}

TEST(TextureImage, DecodesAnImageWithinTheLimit) {
    ScratchFolder folder;
    std::string problem;
    const TextureImage image = DecodeTextureImage(WritePng(folder, "small.png", 3, 2), kLargestTextureSide, problem);
    ASSERT_NE(image.rgba, nullptr) << problem;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba.get()[0], 200);
}

TEST(TextureImage, RefusesImagesPastTheLargestSideWithTheirSize) {
    struct Case {
        int width;
        int height;
        int largestSide;
        const char* problem;
    };
    const Case cases[] = {
        {kLargestTextureSide + 1, 1, kLargestTextureSide, "4097 x 1 pixels, more than the largest texture (4096 pixels a side)"},
        {1, kLargestTextureSide + 1, kLargestTextureSide, "1 x 4097 pixels, more than the largest texture (4096 pixels a side)"},
        // A card whose own limit is smaller than the game's.
        {64, 32, 32, "64 x 32 pixels, more than the largest texture (32 pixels a side)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        ScratchFolder folder;
        std::string problem;
        const TextureImage image =
            DecodeTextureImage(WritePng(folder, "big.png", c.width, c.height), c.largestSide, problem);
        EXPECT_EQ(image.rgba, nullptr);
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(TextureImage, AHugeImageIsRefusedFromItsHeaderWithoutDecoding) {
    ScratchFolder folder;
    std::string problem;
    const TextureImage image = DecodeTextureImage(WriteHeaderOnlyPng(folder, 16384, 16384), kLargestTextureSide, problem);
    EXPECT_EQ(image.rgba, nullptr);
    EXPECT_EQ(problem, "16384 x 16384 pixels, more than the largest texture (4096 pixels a side)");
    // Within the limit the same file gets as far as decoding, and fails there.
    const TextureImage small = DecodeTextureImage(WriteHeaderOnlyPng(folder, 8, 8), kLargestTextureSide, problem);
    EXPECT_EQ(small.rgba, nullptr);
    EXPECT_EQ(problem.find("pixels"), std::string::npos) << problem;
}

TEST(TextureImage, FilesThatCannotBeReadSayWhy) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.PathOf("folder.png"));
    const struct {
        std::string path;
        const char* problem;
    } cases[] = {
        {folder.PathOf("missing.png"), "not found"},
        {folder.PathOf("folder.png"), "is a folder"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(DecodeTextureImage(c.path, kLargestTextureSide, problem).rgba, nullptr);
        EXPECT_EQ(problem, c.problem) << c.path;
    }
}

}  // namespace
