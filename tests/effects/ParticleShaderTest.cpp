// The particle buffers and shader on a real GL context (offscreen): the
// shader files of the working folder compile, the vertex layout and the
// matrix block reach the GPU as laid out, and the zeroed quads past the live
// particles draw nothing.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "effects/ParticleShader.h"
#include "effects/ParticleSystem.h"
#include "platform/Window.h"

namespace TovaskEngine {
namespace {

constexpr int kSize = 64;

class ParticleShaderOnGpu : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform::InitPlatform()) GTEST_SKIP() << "no video platform";
        window = platform::CreateGameWindow("particles", kSize, kSize);
        if (!window || !window->CreateGLContext()) GTEST_SKIP() << "no OpenGL context";
        glViewport(0, 0, kSize, kSize);
    }

    void TearDown() override {
        if (texture) glDeleteTextures(1, &texture);
        shader.Shutdown();
        system.Shutdown();
        window.reset();
    }

    // A 1 × 1 white texture: the drawn colour is then the particle colour.
    unsigned WhiteTexture() {
        const unsigned char white[4] = {255, 255, 255, 255};
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glBindTexture(GL_TEXTURE_2D, 0);
        return texture;
    }

    // The colour at pixel (x, y), counted from the bottom-left.
    static glm::u8vec4 PixelAt(int x, int y) {
        glm::u8vec4 pixel{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }

    std::unique_ptr<platform::Window> window;
    ParticleSystem system;
    ParticleShader shader;
    unsigned texture = 0;
};

TEST_F(ParticleShaderOnGpu, OneParticleIsDrawnWhereTheMatricesPutItInItsColour) {
    ASSERT_TRUE(shader.Initialize());
    ASSERT_TRUE(system.Initialize(true));

    // A red square half a unit wide, centred on x = 0.5 in world space.
    SubEmitterCircle* emitter = system.CreateCircle("");
    emitter->scale = Vec3(0, 0, 0);
    emitter->position = Vec3(0.5f, 0, 0);
    emitter->startSizeMin = emitter->startSizeMax = Vec2(0.25f, 0.25f);
    emitter->endSizeMin = emitter->endSizeMax = Vec2(0.25f, 0.25f);
    emitter->colourStartMin = emitter->colourStartMax = Vec3(0.5f, 0, 0);
    emitter->colourEndMin = emitter->colourEndMax = Vec3(0.5f, 0, 0);
    emitter->lifetime = 10.0f;
    emitter->emitRate = 100.0f;
    emitter->maxParticles = 2;
    system.Update(0.016f);
    ASSERT_EQ(system.LiveCount(), 1);
    ASSERT_TRUE(system.LastUploadSucceeded());

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The world doubles it to x 0.5 .. 1.5 and the view shifts it to 0 .. 1
    // (y -0.5 .. 0.5); in any other order of the matrices it lands elsewhere.
    const glm::mat4 world = glm::scale(glm::mat4(1.0f), glm::vec3(2, 2, 1));
    const glm::mat4 view = glm::translate(glm::mat4(1.0f), glm::vec3(-0.5f, 0, 0));
    const glm::mat4 projection(1.0f);
    system.BindBuffers();
    ASSERT_TRUE(shader.Render(system.IndexCount(), world, view, projection, WhiteTexture()));
    glBindVertexArray(0);
    glFinish();

    // Clip x 0 .. 1 is pixels 32 .. 64 of 64; y -0.5 .. 0.5 is 16 .. 48.
    const glm::u8vec4 inside = PixelAt(56, 40);
    EXPECT_NEAR(inside.r, 255, 2);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(inside.b, 0);
    for (const auto& [x, y] : {std::pair{16, 32}, std::pair{28, 32}, std::pair{48, 8}, std::pair{2, 2}}) {
        const glm::u8vec4 outside = PixelAt(x, y);
        EXPECT_EQ(outside.r, 0) << x << ", " << y;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ParticleShaderOnGpu, AMissingShaderFileIsRefused) {
    // From a working folder without the shader files. The error box must not
    // wait for a click, so it is given no display to open on.
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "pellmire-no-shaders";
    std::filesystem::create_directories(empty);
    std::filesystem::current_path(empty);
    std::map<std::string, std::string> hidden;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name)) hidden[name] = value;
        unsetenv(name);
    }
    ::testing::internal::CaptureStdout();
    const bool ok = shader.Initialize();
    const std::string console = ::testing::internal::GetCapturedStdout();
    for (const auto& [name, value] : hidden) setenv(name.c_str(), value.c_str(), 1);
    std::filesystem::current_path(home);

    EXPECT_FALSE(ok);
    EXPECT_NE(console.find(ParticleShader::kVertexFile), std::string::npos) << console;
    EXPECT_FALSE(shader.Render(6, glm::mat4(1.0f), glm::mat4(1.0f), glm::mat4(1.0f), 0));
}

}  // namespace
}  // namespace TovaskEngine
