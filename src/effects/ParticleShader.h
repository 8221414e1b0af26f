// The shader program the particle pass draws every particle with: it reads
// the 36-byte particle vertex and tints the particle sheet by the vertex colour.
#pragma once

#include <glm/mat4x4.hpp>

namespace TovaskEngine {

class ParticleShader {
public:
    static constexpr const char* kVertexFile = "particle.vs.glsl";
    static constexpr const char* kPixelFile = "particle.ps.glsl";

    ParticleShader() = default;
    ~ParticleShader();
    ParticleShader(const ParticleShader&) = delete;
    ParticleShader& operator=(const ParticleShader&) = delete;

    // Compiles and links the two shader files of the working folder (a GL
    // context must be current). A file that is missing or does not compile
    // shows "Missing Shader File" with its name and returns false.
    bool Initialize();
    // Draws `indexCount` indices of the bound particle buffers as triangles
    // with clip = projection * view * world * position, sampling `glTexture`
    // at unit 0, then unbinds the vertex array. False when the matrices
    // cannot be uploaded or the shader is not initialised.
    bool Render(int indexCount, const glm::mat4& world, const glm::mat4& view, const glm::mat4& projection,
                unsigned glTexture);
    void Shutdown();

private:
    unsigned program = 0;
    unsigned matrixBuffer = 0;      // 192 bytes: world, view, projection
    unsigned trilinearSampler = 0;  // for sheets with mipmaps
    unsigned bilinearSampler = 0;   // for sheets without, which trilinear sampling would leave black
    unsigned lastTexture = 0;
    bool lastTextureHasMips = false;
};

}  // namespace TovaskEngine
