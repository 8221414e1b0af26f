// The OpenGL back end of the graphics system: pipeline state, the sprite
// quad, the debug line shapes, the sprite and debug shaders and the GPU frame
// timer. Graphics decides what is drawn and in which order; this class only
// knows how. Every call needs the GL context current.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <glm/mat4x4.hpp>

#include "graphics/Occlusion.h"
#include "graphics/Texture.h"
#include "graphics/TextureRegistry.h"

namespace TovaskEngine {

struct SpriteMaterial;

// Shader file names in the working folder.
inline constexpr const char* kSpriteVertexShaderFile = "SimpleVertexShader.glsl";
inline constexpr const char* kSpritePixelShaderFile = "TexturedLitPixelShader.glsl";
inline constexpr const char* kDebugVertexShaderFile = "DebugShader.vert.glsl";
inline constexpr const char* kDebugPixelShaderFile = "DebugShader.frag.glsl";

// Outline kinds of the debug pass, numbered like the collision shape kinds.
enum class DebugShape : int { Box = 0, Circle = 1, Segment = 2 };

// The 208-byte constant block of the sprite and debug vertex shaders (std140).
struct ObjectConstants {
    float world[16];                  // debug shapes only
    float worldInverseTranspose[16];  // debug shapes only
    float worldViewProjection[16];
    std::uint32_t sheetCols;
    std::uint32_t sheetRows;
    std::int32_t frame;
    std::uint32_t padding;
};
static_assert(sizeof(ObjectConstants) == 208);

class GlRenderer {
public:
    // Clear colour of every frame, 0..255 per channel.
    static constexpr float kClearGrey = 245.0f / 255.0f;

    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds every GL object. A failing step prints its line and the rest
    // still runs; a missing shader leaves its pass drawing nothing.
    void Initialize(int width, int height);
    void SetViewport(int width, int height);

    // Clears colour to light grey and depth to 1.
    void Clear();

    // Depth test LESS with writes, straight alpha blending, no culling.
    void BeginSpritePass();
    // One quad; `texture` null draws nothing visible (a transparent texel).
    // `minified`: the texture is drawn clearly smaller than its own size,
    // which needs mipmaps (trilinear filtering); otherwise it is filtered
    // bilinearly from its full-size image, which looks the same there and
    // costs the software rasteriser a fifth less. Given `pieces`, the quad is drawn
    // only inside them (one scissored draw each); otherwise whole. Returns
    // the number of draws that reached GL (0 without a sprite program).
    int DrawSprite(const glm::mat4& worldViewProjection, Sheet sheet, int frame, const SpriteMaterial& material,
                   const Texture* texture, bool minified, std::span<const PixelRect> pieces = {});
    // Bits of the depth buffer (24 unless the window got another).
    int DepthBits() const { return depthBits; }

    // The still backdrop (see BackdropCache.h). Begin sends the sprite
    // draws that follow to an off-screen picture of the viewport's size,
    // cleared as the screen is; false, with nothing changed, when that
    // picture cannot be made. End sends draws to the screen again.
    bool BeginBackdrop();
    void EndBackdrop();
    // Copies the picture onto the screen pixel for pixel, unblended, leaving
    // the depth buffer as it is. The sprite pass must be begun again after it.
    void DrawBackdrop();

    // Depth test without writes, for the particle shader's own draw.
    void BeginParticlePass();
    void EndParticlePass();

    // Red line strips over everything (no depth test).
    void BeginDebugPass();
    void DrawDebugShape(DebugShape shape, const glm::mat4& world, const glm::mat4& viewProjection);
    void EndDebugPass();

    // Returns once everything drawn so far is on the back buffer.
    void Finish();

    // GPU time between the two marks, in milliseconds; NaN when unknown.
    void MarkFrameStart();
    void MarkFrameEnd();
    float ReadFrameMs();

    bool HasSpriteShaders() const { return spriteProgram != 0; }
    bool HasDebugShaders() const { return debugProgram != 0; }

private:
    void CreateStates();
    void CreateSpriteGeometry();
    void CreateDebugGeometry();
    void CreateShaders();
    void CreateBackdropCopy();
    bool MakeBackdropTarget();
    void ReleaseBackdropTarget();
    void Release();

    int viewportWidth = 0;
    int depthBits = 24;
    bool depthFloat = false;  // the depth buffer holds floats, not fixed-point steps
    int viewportHeight = 0;
    unsigned spriteProgram = 0;
    unsigned debugProgram = 0;
    unsigned quadVertexArray = 0;
    unsigned quadVertexBuffer = 0;
    unsigned quadIndexBuffer = 0;
    unsigned debugVertexArrays[3] = {0, 0, 0};
    unsigned debugVertexBuffers[3] = {0, 0, 0};
    int debugVertexCounts[3] = {0, 0, 0};
    unsigned objectConstants = 0;  // sprite pass
    unsigned materialConstants = 0;
    unsigned debugConstants = 0;
    unsigned trilinearSampler = 0;
    unsigned bilinearSampler = 0;
    unsigned boundSampler = 0;  // on texture unit 0 during the sprite pass
    unsigned timestampQueries[2] = {0, 0};
    bool timerRunning = false;
    std::shared_ptr<Texture> emptyTexture;  // stands in for a missing texture
    unsigned backdropProgram = 0;
    unsigned backdropVertexArray = 0;  // empty: the copy's corners come from the vertex index
    unsigned backdropFramebuffer = 0;
    unsigned backdropTexture = 0;
    unsigned backdropDepth = 0;
    int backdropWidth = 0;
    int backdropHeight = 0;
    bool drawingBackdrop = false;
};

}  // namespace TovaskEngine
