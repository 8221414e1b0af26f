// The sprite, text and debug passes on a real GL context (SDL's offscreen
// driver, or an X display): small scenes of solid-colour textures are
// rendered, read back through the screenshot path and checked pixel by pixel.
#include <gtest/gtest.h>

#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/GamePaused.h"
#include "graphics/BackdropCache.h"
#include "graphics/Graphics.h"
#include "graphics/GraphicsTestObjects.h"
#include "graphics/Screenshot.h"
#include "graphics/Sprite.h"
#include "objects/ComponentKinds.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Shape.h"
#include "platform/Window.h"

using namespace TovaskEngine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kGrey = 245;  // the clear colour

using Rgb = std::array<int, 3>;
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kClear{kGrey, kGrey, kGrey};

// Writes `width` x `height` RGBA pixels chosen by `colourAt(x, y)` as a PNG.
template <class F>
void WritePng(const std::filesystem::path& path, int width, int height, F colourAt) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = colourAt(x, y);
            pixels.insert(pixels.end(), {static_cast<unsigned char>(c[0]), static_cast<unsigned char>(c[1]),
                                         static_cast<unsigned char>(c[2]), 255});
        }
    ASSERT_TRUE(stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4));
}

// 128 x 128: white, 32 texels wide round a transparent middle.
void WriteFramePng(const std::filesystem::path& path) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool border = x < 32 || y < 32 || x >= 96 || y >= 96;
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<unsigned char>(border ? 255 : 0)});
        }
    ASSERT_TRUE(stbi_write_png(path.string().c_str(), 128, 128, 4, pixels.data(), 128 * 4));
}

class RenderedScene : public ::testing::Test {
protected:
    void SetUp() override {
        GamePaused() = false;
        // The process id keeps concurrent runs of the suite apart.
        folder = std::filesystem::temp_directory_path() /
                 ("pellmire-render-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        WriteTextures();

        if (!platform::InitPlatform()) GTEST_SKIP() << "no video platform: GL rendering cannot be tested here";
        window = platform::CreateGameWindow("Pellmire render test", kWidth, kHeight);
        if (!window) GTEST_SKIP() << "no window could be created: GL rendering cannot be tested here";

        graphics = std::make_unique<Graphics>();
        graphics->textures = TextureRegistry((folder / "TexturePath.xml").string());
        graphics->SetWindow(window.get(), kWidth, kHeight);
        graphics->fullscreen = false;
        testing::internal::CaptureStdout();
        graphics->Initialize();
        startUpLog = testing::internal::GetCapturedStdout();
        if (graphics->IsHeadless()) GTEST_SKIP() << "no OpenGL context could be created: GL rendering cannot be tested here";
        window->Show();
    }

    void TearDown() override {
        Graphics::SetDebugDraw(false);
        graphics.reset();
        window.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void WriteTextures() {
        WritePng(folder / "white.png", 4, 4, [](int, int) { return kWhite; });
        WritePng(folder / "red.png", 4, 4, [](int, int) { return kRed; });
        WritePng(folder / "blue.png", 4, 4, [](int, int) { return kBlue; });
        // Two by two cells of 32 pixels: red, green on top; blue, yellow below.
        WritePng(folder / "sheet.png", 64, 64, [](int x, int y) {
            if (y < 32) return x < 32 ? kRed : kGreen;
            return x < 32 ? kBlue : kYellow;
        });
        // The first image rows red, the last ones blue.
        WritePng(folder / "updown.png", 16, 16, [](int, int y) { return y < 8 ? kRed : kBlue; });
        // Black and white pixels in turn: any size smaller than its own must
        // come out an even grey.
        WritePng(folder / "checker.png", 64, 64, [](int x, int y) { return (x + y) % 2 == 0 ? kWhite : Rgb{0, 0, 0}; });
        WriteFramePng(folder / "frame.png");
        // Every texel a different colour: filtered, it has pixels of every
        // shade, where any difference in rounding shows.
        WritePng(folder / "noise.png", 301, 211, [](int x, int y) {
            const unsigned hash = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
            return Rgb{static_cast<int>(hash % 256), static_cast<int>((hash >> 8) % 256), static_cast<int>((hash >> 16) % 256)};
        });
        std::ofstream(folder / "TexturePath.xml")
            << "<Textures>\n  <TextureGroup1 PATH=\"" << folder.string() << "/\" EXTENSION=\".png\">\n"
            << "    <Texture NAME=\"white\" ROW=\"1\" COL=\"1\"/>\n"
            << "    <Texture NAME=\"red\" ROW=\"1\" COL=\"1\"/>\n"
            << "    <Texture NAME=\"blue\" ROW=\"1\" COL=\"1\"/>\n"
            << "    <Texture NAME=\"sheet\" ROW=\"2\" COL=\"2\"/>\n"
            << "    <Texture NAME=\"updown\" ROW=\"1\" COL=\"1\"/>\n"
            << "    <Texture NAME=\"checker\" ROW=\"1\" COL=\"1\"/>\n"
            << "    <Texture NAME=\"frame\" ROW=\"1\" COL=\"1\"/>\n"
            << "    <Texture NAME=\"noise\" ROW=\"1\" COL=\"1\"/>\n"
            << "  </TextureGroup1>\n</Textures>\n";
    }

    // Renders and presents one frame, reading it back as a PNG on the way.
    RgbImage RenderFrame() {
        const std::string path = (folder / "frame.png").string();
        std::filesystem::remove(path);
        graphics->RequestScreenshot(path);
        graphics->Update(1.0f / 60.0f);
        RgbImage image;
        int channels = 0;
        unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
        if (!pixels) {
            ADD_FAILURE() << "no screenshot at " << path;
            return image;
        }
        image.pixels.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * 3);
        stbi_image_free(pixels);
        return image;
    }

    static Rgb At(const RgbImage& image, int x, int y) {
        const unsigned char* p = image.At(x, y);
        return {p[0], p[1], p[2]};
    }

    // The pixel at which a world point on the plane z = 1 appears.
    Rgb AtWorld(const RgbImage& image, float x, float y) const {
        float px = 0, py = 0;
        graphics->WorldToScreen(x, y, px, py);
        return At(image, static_cast<int>(px), static_cast<int>(py));
    }

    static void ExpectColour(const Rgb& actual, const Rgb& expected, const std::string& what) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 3) << what;
    }

    std::filesystem::path folder;
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<Graphics> graphics;
    graphics_testing::SpriteScene scene;
    std::string startUpLog;
};

TEST_F(RenderedScene, AnEmptySceneShowsTheClearColourAndTheScreenshotHasTheWindowSize) {
    const RgbImage image = RenderFrame();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    ExpectColour(At(image, 0, 0), kClear, "corner");
    ExpectColour(At(image, kWidth / 2, kHeight / 2), kClear, "centre");
    EXPECT_EQ(graphics->PresentedFrames(), 1);
    EXPECT_EQ(startUpLog.find("Fail"), std::string::npos) << startUpLog;
    EXPECT_EQ(startUpLog.find("skipped"), std::string::npos) << startUpLog;
}

TEST_F(RenderedScene, ASpriteAtTheOriginCoversTheCentreAndNotTheCorners) {
    scene.Add(*graphics, "white", 1.0f);
    const RgbImage image = RenderFrame();
    ExpectColour(At(image, kWidth / 2, kHeight / 2), kWhite, "centre");
    ExpectColour(At(image, 2, 2), kClear, "corner");
}

TEST_F(RenderedScene, MaterialDecidesTheColour) {
    const struct {
        const char* name;
        const char* texture;
        std::array<float, 4> tint;
        float transparency;
        Rgb expected;
    } cases[] = {
        {"plain white", "white", {1, 1, 1, 1}, 1.0f, kWhite},
        {"invisible", "white", {1, 1, 1, 1}, 0.0f, kClear},
        {"half visible", "white", {1, 1, 1, 1}, 0.5f, {250, 250, 250}},
        {"red tint", "white", {1, 0, 0, 1}, 1.0f, kRed},
        {"red tint restored", "white", {1, 1, 1, 1}, 1.0f, kWhite},
        {"tint on a colour", "blue", {1, 0, 0, 1}, 1.0f, {0, 0, 0}},
        {"unlisted texture", "nothing", {1, 1, 1, 1}, 1.0f, kClear},
    };
    for (const auto& c : cases) {
        graphics->ClearRenderLists();
        Sprite* sprite = scene.Add(*graphics, c.texture, 1.0f, 0.0f, 0.0f, 3.0f, 3.0f);
        for (int i = 0; i < 4; ++i) sprite->material.tint[i] = c.tint[i];
        sprite->material.transparency = c.transparency;
        ExpectColour(At(RenderFrame(), kWidth / 2, kHeight / 2), c.expected, c.name);
    }
}

TEST_F(RenderedScene, SpritesThatCannotShowNeverReachTheRasteriser) {
    scene.Add(*graphics, "white", 1.0f, -3.0f, 0.0f);
    scene.Add(*graphics, "white", 1.0f, 3.0f, 0.0f)->material.transparency = 0.01f;  // faint, but there
    scene.Add(*graphics, "white", 1.0f, 0.0f, 3.0f)->material.transparency = 0.0f;
    scene.Add(*graphics, "white", 1.0f, 0.0f, -3.0f)->material.tint[3] = 0.0f;
    scene.Add(*graphics, "nothing", 1.0f, 0.0f, 0.0f, 20.0f, 20.0f);  // no such texture
    const RgbImage image = RenderFrame();
    EXPECT_EQ(graphics->Stats().drawCalls, 2);
    EXPECT_EQ(graphics->Stats().spriteCount, 5);
    ExpectColour(AtWorld(image, -3.0f, 0.0f), kWhite, "the visible sprite");
    // Two quads of 2 x 2 world units on a screen about 33 x 25 units wide.
    EXPECT_NEAR(graphics->Stats().spriteLayers, 2 * 4.0f / (24.85f * 24.85f * kWidth / kHeight), 0.002f);
}

TEST_F(RenderedScene, WhatANearerOpaqueSpriteHidesIsNotRasterisedAndThePictureStaysTheSame) {
    // Blue behind, red in front; the red one hides the blue one where it can.
    struct Case {
        const char* what;
        float blueScale;
        float redDepth;
        float redTransparency;
        float redRotation;
        int draws;
        Rgb centre;
    };
    const Case cases[] = {
        {"blue wholly behind red", 3.0f, 1.5f, 1.0f, 0.0f, 1, kRed},
        {"blue around red: drawn in pieces around it", 10.0f, 1.5f, 1.0f, 0.0f, 5, kRed},
        {"red at the same depth, drawn later, loses", 3.0f, 1.0f, 1.0f, 0.0f, 2, kBlue},
        {"red not quite opaque", 3.0f, 1.5f, 0.99f, 0.0f, 2, {255, 0, 3}},
        {"red turned", 3.0f, 1.5f, 1.0f, 0.3f, 2, kRed},
    };
    for (const Case& c : cases) {
        graphics->ClearRenderLists();
        scene.Add(*graphics, "blue", 1.0f, 0.0f, 0.0f, c.blueScale, c.blueScale);
        Sprite* red = scene.Add(*graphics, "red", c.redDepth, 0.0f, 0.0f, 6.0f, 6.0f);
        red->material.transparency = c.redTransparency;
        red->owner->Get<Transform>(CT_TRANSFORM)->rotation = c.redRotation;
        const RgbImage image = RenderFrame();
        EXPECT_EQ(graphics->Stats().drawCalls, c.draws) << c.what;
        ExpectColour(AtWorld(image, 0.0f, 0.0f), c.centre, c.what);
        if (c.blueScale > 6.0f) {
            // Blue still shows all round, up to red's edges.
            ExpectColour(AtWorld(image, 8.0f, 0.0f), kBlue, c.what);
            ExpectColour(AtWorld(image, 0.0f, -8.0f), kBlue, c.what);
            ExpectColour(AtWorld(image, -6.2f, 6.2f), kBlue, c.what);
            ExpectColour(AtWorld(image, 5.8f, 5.8f), kRed, c.what);
        }
    }
}

// An opaque sprite over the whole screen (the black overlay behind the
// round-end display) leaves nothing behind it to draw: the steady scene under
// it is neither drawn nor copied from the backdrop's picture, and what lies
// in front still shows. One a little short of the screen's edges changes
// nothing.
TEST_F(RenderedScene, EverythingUnderAnOpaqueSpriteOverTheWholeScreenIsLeftOut) {
    struct Case {
        const char* what;
        float coverScale;
        bool underneathWorkedOn;  // the blue field and the noise cost layers
        Rgb corner;
    };
    const Case cases[] = {
        {"the cover reaches past every edge", 60.0f, false, kWhite},
        {"the cover leaves the corners", 8.0f, true, kBlue},
    };
    for (const Case& c : cases) {
        graphics->ClearRenderLists();
        scene.Add(*graphics, "blue", 0.5f, 0.0f, 0.0f, 60.0f, 60.0f);
        scene.Add(*graphics, "noise", 0.8f, 3.0f, 2.0f, 4.0f, 4.0f);
        scene.Add(*graphics, "white", 1.5f, 0.0f, 0.0f, c.coverScale, c.coverScale);
        Transform* mover = scene.Add(*graphics, "red", 1.8f, 0.0f, 0.0f, 1.0f, 1.0f)->owner->Get<Transform>(CT_TRANSFORM);
        for (int frame = 0; frame <= BackdropCache::kSteadyFrames + 2; ++frame) {
            mover->position.x = 0.05f * static_cast<float>(frame);
            graphics->cacheBackdrop = true;
            const RgbImage image = RenderFrame();
            // The white cover alone is a whole layer; the blue field one more.
            const float layers = graphics->Stats().backdropLayers + graphics->Stats().spriteLayers;
            graphics->cacheBackdrop = false;
            const RgbImage drawnAfresh = RenderFrame();
            EXPECT_EQ(image.pixels, drawnAfresh.pixels) << c.what << ", frame " << frame;
            if (frame < BackdropCache::kSteadyFrames + 2) continue;
            EXPECT_EQ(layers > 1.1f, c.underneathWorkedOn) << c.what << ": " << layers << " layers";
            ExpectColour(AtWorld(image, mover->position.x, 0.0f), kRed, c.what);
            ExpectColour(AtWorld(image, 3.0f, 0.0f), kWhite, c.what);
            ExpectColour(At(image, 2, 2), c.corner, c.what);
        }
    }
}

TEST_F(RenderedScene, TheTransparentMiddleOfAFrameIsNotRasterised) {
    // A white frame two blocks wide round a transparent middle, over blue.
    scene.Add(*graphics, "blue", 1.0f, 0.0f, 0.0f, 8.0f, 8.0f);
    scene.Add(*graphics, "frame", 1.5f, 0.0f, 0.0f, 8.0f, 8.0f);
    const RgbImage image = RenderFrame();
    // Blue in four pieces round the frame's opaque top band, which hides it
    // there; the frame in four pieces round its empty middle.
    EXPECT_EQ(graphics->Stats().drawCalls, 4 + 4);
    ExpectColour(AtWorld(image, 0.0f, 0.0f), kBlue, "the middle");
    ExpectColour(AtWorld(image, 7.5f, 0.0f), kWhite, "the frame");
    ExpectColour(AtWorld(image, 4.0f, 4.0f), kBlue, "near the frame's inner corner");
}

TEST_F(RenderedScene, ASpriteDrawnSmallerThanItsTextureIsFilteredFromItsMipmaps) {
    // About 3.3 texels to a pixel: sampling the full-size image alone would
    // leave a pattern of light and dark pixels instead of an even grey.
    scene.Add(*graphics, "checker", 1.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    const RgbImage image = RenderFrame();
    float centreX = 0, centreY = 0;
    graphics->WorldToScreen(0.0f, 0.0f, centreX, centreY);
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
            const Rgb c = At(image, static_cast<int>(centreX) + dx, static_cast<int>(centreY) + dy);
            EXPECT_NEAR(c[0], 128, 16) << dx << ", " << dy;
        }
}

TEST_F(RenderedScene, TheNearerOfTwoOverlappingSpritesWinsWhateverTheOrderAdded) {
    for (bool nearFirst : {true, false}) {
        graphics->ClearRenderLists();
        if (nearFirst) {
            scene.Add(*graphics, "red", 1.5f, 0.0f, 0.0f, 2.0f, 2.0f);
            scene.Add(*graphics, "blue", 1.0f, 0.5f, 0.5f, 2.0f, 2.0f);
        } else {
            scene.Add(*graphics, "blue", 1.0f, 0.5f, 0.5f, 2.0f, 2.0f);
            scene.Add(*graphics, "red", 1.5f, 0.0f, 0.0f, 2.0f, 2.0f);
        }
        const RgbImage image = RenderFrame();
        ExpectColour(AtWorld(image, 0.25f, 0.25f), kRed, nearFirst ? "near added first" : "near added last");
        // Where only the farther one lies, it shows.
        ExpectColour(AtWorld(image, 2.3f, 2.3f), kBlue, "farther sprite outside the overlap");
    }
}

TEST_F(RenderedScene, AHiddenSpriteLeavesNoHoleInWhatIsDrawnAfterIt) {
    // Same depth, hidden one first: had it written depth, the second would
    // fail the depth test where they overlap.
    Sprite* hidden = scene.Add(*graphics, "red", 1.2f, 0.0f, 0.0f, 3.0f, 3.0f);
    hidden->material.transparency = 0.0f;
    scene.Add(*graphics, "blue", 1.2f, 0.0f, 0.0f, 3.0f, 3.0f);
    ExpectColour(At(RenderFrame(), kWidth / 2, kHeight / 2), kBlue, "sprite behind a hidden one");
}

TEST_F(RenderedScene, TheStillBackdropComesFromItsPictureAndEveryFrameLooksAsIfDrawnAfresh) {
    // A filtered background, a half-transparent plate and a frame stand
    // still; a sprite moves at the frame's depth (where the first drawn wins)
    // and another one moves in front of everything. Halfway the plate fades.
    scene.Add(*graphics, "noise", 0.5f, 0.0f, 0.0f, 20.0f, 20.0f);
    Sprite* plate = scene.Add(*graphics, "sheet", 0.8f, -6.0f, 0.0f, 4.0f, 4.0f);
    plate->material.transparency = 0.6f;
    scene.Add(*graphics, "noise", 0.9f, 9.0f, -7.0f, 0.6f, 0.4f);  // drawn from its mipmaps
    scene.Add(*graphics, "frame", 1.0f, 6.0f, 0.0f, 4.0f, 4.0f);
    Transform* tie = scene.Add(*graphics, "blue", 1.0f, 0.0f, 0.0f, 2.0f, 2.0f)->owner->Get<Transform>(CT_TRANSFORM);
    Transform* mover = scene.Add(*graphics, "red", 1.5f, 0.0f, 0.0f, 1.0f, 1.0f)->owner->Get<Transform>(CT_TRANSFORM);

    int copied = 0;
    int copiedAfterFading = 0;
    constexpr int kFadeFrame = 25;
    for (int frame = 0; frame < 45; ++frame) {
        tie->position.x = -8.0f + 0.4f * static_cast<float>(frame);
        mover->position.y = -6.0f + 0.3f * static_cast<float>(frame);
        if (frame == kFadeFrame) plate->material.transparency = 0.3f;

        graphics->cacheBackdrop = true;
        const RgbImage withBackdrop = RenderFrame();
        const bool fromPicture = graphics->Stats().backdropLayers > 0.0f;
        graphics->cacheBackdrop = false;
        const RgbImage drawnAfresh = RenderFrame();

        ASSERT_EQ(withBackdrop.pixels.size(), drawnAfresh.pixels.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < withBackdrop.pixels.size(); ++i) differing += withBackdrop.pixels[i] != drawnAfresh.pixels[i];
        EXPECT_EQ(differing, 0u) << "frame " << frame << (fromPicture ? ", backdrop copied" : ", all drawn");
        copied += fromPicture;
        copiedAfterFading += fromPicture && frame > kFadeFrame;
    }
    // Not a vacuous pass: once steady, the backdrop was copied, before the
    // fade and again after it.
    EXPECT_GE(copied, 20);
    EXPECT_GE(copiedAfterFading, 5);
}

TEST_F(RenderedScene, TheFrameSelectsSheetCellsRowMajorFromTheTopLeft) {
    const Rgb expected[4] = {kRed, kGreen, kBlue, kYellow};
    for (int frame = 0; frame < 4; ++frame) {
        graphics->ClearRenderLists();
        Sprite* sprite = scene.Add(*graphics, "sheet", 1.0f, 0.0f, 0.0f, 4.0f, 4.0f);
        sprite->frame = frame;
        ExpectColour(At(RenderFrame(), kWidth / 2, kHeight / 2), expected[frame], "frame " + std::to_string(frame));
    }
}

TEST_F(RenderedScene, TexturesStandUprightAndWorldYGrowsDownTheScreen) {
    scene.Add(*graphics, "updown", 1.0f, 0.0f, 0.0f, 3.0f, 3.0f);
    scene.Add(*graphics, "white", 1.0f, 0.0f, 8.0f, 1.0f, 1.0f);
    const RgbImage image = RenderFrame();
    // The image's first rows are at the sprite's top edge on screen.
    ExpectColour(At(image, kWidth / 2, kHeight / 2 - 15), kRed, "upper half");
    ExpectColour(At(image, kWidth / 2, kHeight / 2 + 15), kBlue, "lower half");
    // y = 8 lies below the centre.
    float px = 0, py = 0;
    graphics->WorldToScreen(0.0f, 8.0f, px, py);
    EXPECT_GT(py, kHeight / 2.0f);
    ExpectColour(At(image, static_cast<int>(px), static_cast<int>(py)), kWhite, "sprite at y = 8");
    ExpectColour(AtWorld(image, 0.0f, -8.0f), kClear, "mirror position y = -8");
}

TEST_F(RenderedScene, DeadSpritesAreNotDrawn) {
    Sprite* sprite = scene.Add(*graphics, "white", 1.0f, 0.0f, 0.0f, 3.0f, 3.0f);
    sprite->owner->alive = false;
    ExpectColour(At(RenderFrame(), kWidth / 2, kHeight / 2), kClear, "dead owner");
    EXPECT_TRUE(graphics->Sprites().empty());
}

TEST_F(RenderedScene, QueuedTextIsDrawnInBlackForOneFrame) {
    auto darkPixelsNear = [](const RgbImage& image, int left, int top) {
        int dark = 0;
        for (int y = top; y < top + 40; ++y)
            for (int x = left; x < left + 120; ++x)
                if (image.At(x, y)[0] < 80 && image.At(x, y)[1] < 80 && image.At(x, y)[2] < 80) ++dark;
        return dark;
    };
    graphics->QueueText("MMMM", Vec2(20.0f, 20.0f));
    const RgbImage withText = RenderFrame();
    EXPECT_GT(darkPixelsNear(withText, 20, 20), 30);
    EXPECT_EQ(darkPixelsNear(withText, 20, 150), 0);
    const RgbImage after = RenderFrame();
    EXPECT_EQ(darkPixelsNear(after, 20, 20), 0);
}

TEST_F(RenderedScene, DebugShapesOutlineBodiesOnlyWhileSwitchedOn) {
    Sprite* sprite = scene.Add(*graphics, "white", 1.0f, 0.0f, 0.0f, 3.0f, 3.0f);
    GameObject& object = *sprite->owner;
    object.AddComponent(CT_BODY, new Body(std::make_unique<ShapeAABB>()));
    object.InitializeComponents();

    auto redOnCentreRow = [](const RgbImage& image) {
        int red = 0;
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.At(x, image.height / 2);
            if (p[0] > 200 && p[1] < 100 && p[2] < 100) ++red;
        }
        return red;
    };
    EXPECT_EQ(redOnCentreRow(RenderFrame()), 0);
    Graphics::SetDebugDraw(true);
    const RgbImage outlined = RenderFrame();
    // The left and right sides of the box cross the centre row.
    EXPECT_GE(redOnCentreRow(outlined), 2);
}

}  // namespace
