// Screen coverage and texel density of projected sprite quads: the numbers
// behind the render statistics and the sprite pass's choice of filtering.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/ext/matrix_transform.hpp>

#include "graphics/ScreenCoverage.h"
#include "graphics/ViewCamera.h"

using namespace TovaskEngine;

namespace {

constexpr Viewport kViewport{1280.0f, 720.0f};
// Half the world height and width the camera at rest shows on the plane z = 0.
const float kHalfHeight = ViewCamera::kEyeDistance * std::tan(glm::pi<float>() / 8.0f);
const float kHalfWidth = kHalfHeight * 1280.0f / 720.0f;

glm::mat4 Placed(float x, float y, float scaleX, float scaleY, float rotation = 0.0f) {
    const ViewCamera camera;
    glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(x, y, 0.0f));
    world = glm::rotate(world, rotation, glm::vec3(0.0f, 0.0f, 1.0f));
    world = glm::scale(world, glm::vec3(scaleX, scaleY, 1.0f));
    return ViewCamera::Projection(kViewport) * camera.View() * world;
}

TEST(ScreenCoverage, CountsOnlyTheVisiblePartOfAQuad) {
    struct Case { const char* what; glm::mat4 quad; float layers; };
    const float w = kHalfWidth;
    const float h = kHalfHeight;
    const Case cases[] = {
        {"exactly the screen", Placed(0, 0, w, h), 1.0f},
        {"twice the screen, clipped", Placed(0, 0, 2 * w, 2 * h), 1.0f},
        {"half slid off the right", Placed(w, 0, w, h), 0.5f},
        {"a quarter in a corner", Placed(w, h, w, h), 0.25f},
        {"entirely off screen", Placed(3 * w, 0, w, h), 0.0f},
        // A square of side h/2 turned 45 degrees lies wholly inside the screen.
        {"turned, inside", Placed(0, 0, h / 4, h / 4, 0.785398f), (h / 2) * (h / 2) / (4 * w * h)},
        {"turned, poking out of the top", Placed(0, -h, h / 4, h / 4, 0.785398f), (h / 2) * (h / 2) / (8 * w * h)},
    };
    for (const Case& c : cases) EXPECT_NEAR(QuadScreenCoverage(c.quad), c.layers, 1e-4f) << c.what;
}

TEST(ScreenCoverage, CornersGiveTheSameAsThePlacedQuad) {
    const ViewCamera camera;
    const glm::mat4 viewProjection = ViewCamera::Projection(kViewport) * camera.View();
    const glm::vec3 corners[4] = {{-kHalfWidth, kHalfHeight, 0}, {0, kHalfHeight, 0}, {0, -kHalfHeight, 0},
                                  {-kHalfWidth, -kHalfHeight, 0}};
    EXPECT_NEAR(CornersScreenCoverage(viewProjection, corners), 0.5f, 1e-4f);
}

TEST(ScreenCoverage, TexelDensityComparesTheCellWithItsSizeOnScreen) {
    const glm::mat4 fullScreen = Placed(0, 0, kHalfWidth, kHalfHeight);
    EXPECT_NEAR(QuadTexelsPerPixel(fullScreen, kViewport, 1280, 720), 1.0f, 1e-3f);
    EXPECT_NEAR(QuadTexelsPerPixel(fullScreen, kViewport, 640, 360), 0.5f, 1e-3f);
    // The more minified axis decides.
    EXPECT_NEAR(QuadTexelsPerPixel(fullScreen, kViewport, 640, 1440), 2.0f, 1e-3f);
    // Turning the quad does not change how many texels meet a pixel.
    EXPECT_NEAR(QuadTexelsPerPixel(Placed(0, 0, kHalfWidth, kHalfHeight, 0.7f), kViewport, 1280, 720), 1.0f, 1e-3f);
    EXPECT_TRUE(std::isinf(QuadTexelsPerPixel(Placed(0, 0, 0, kHalfHeight), kViewport, 64, 64)));
}

}  // namespace
