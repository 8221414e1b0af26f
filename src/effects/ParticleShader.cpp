// The GL program of the particle pass: compiled from two GLSL files of the
// working folder, fed three matrices through a uniform block.
#include "effects/ParticleShader.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "effects/ParticleSystem.h"
#include "graphics/GlShader.h"
#include "platform/Window.h"

namespace TovaskEngine {

namespace {

constexpr GLuint kMatrixBinding = 3;  // uniform block binding point of the matrices
constexpr GLsizeiptr kMatrixBytes = 3 * sizeof(glm::mat4);

// Compiles one stage of the working folder; 0 with its console line on failure.
GLuint LoadStage(GLenum stage, const char* fileName) {
    std::string problem;
    const GLuint shader = CompileShaderFile(fileName, stage, problem);
    if (!shader) std::printf("Shader %s: %s\n", fileName, problem.c_str());
    return shader;
}

GLuint MakeSampler(GLint minFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, GL_REPEAT);
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, 0.0f);
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, 0.0f);
    const float border[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
    return sampler;
}

}  // namespace

ParticleShader::~ParticleShader() {
    Shutdown();
}

bool ParticleShader::Initialize() {
    Shutdown();
    const GLuint vertex = LoadStage(GL_VERTEX_SHADER, kVertexFile);
    if (!vertex) {
        platform::ShowErrorBox("Missing Shader File", kVertexFile);
        return false;
    }
    const GLuint pixel = LoadStage(GL_FRAGMENT_SHADER, kPixelFile);
    if (!pixel) {
        glDeleteShader(vertex);
        platform::ShowErrorBox("Missing Shader File", kPixelFile);
        return false;
    }

    // The vertex shader declares the attribute locations of the particle
    // system's vertex array (position 0, texture coordinate 1, colour 2).
    std::string problem;
    program = LinkShaderProgram(vertex, pixel, "particle program", problem);
    if (!program) {
        std::printf("Shader %s: %s\n", kPixelFile, problem.c_str());
        return false;
    }

    const GLuint block = glGetUniformBlockIndex(program, "ParticleMatrices");
    if (block == GL_INVALID_INDEX) {
        std::printf("%s: has no uniform block ParticleMatrices\n", kVertexFile);
        Shutdown();
        return false;
    }
    glUniformBlockBinding(program, block, kMatrixBinding);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "sheet"), 0);
    glUseProgram(0);

    glGenBuffers(1, &matrixBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, matrixBuffer);
    glBufferData(GL_UNIFORM_BUFFER, kMatrixBytes, nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);

    trilinearSampler = MakeSampler(GL_LINEAR_MIPMAP_LINEAR);
    bilinearSampler = MakeSampler(GL_LINEAR);
    if (!matrixBuffer || !trilinearSampler || !bilinearSampler) {
        Shutdown();
        return false;
    }
    return true;
}

bool ParticleShader::Render(int indexCount, const glm::mat4& world, const glm::mat4& view,
                            const glm::mat4& projection, unsigned glTexture) {
    if (!program) return false;

    glBindBuffer(GL_UNIFORM_BUFFER, matrixBuffer);
    void* target = glMapBufferRange(GL_UNIFORM_BUFFER, 0, kMatrixBytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!target) {
        glBindBuffer(GL_UNIFORM_BUFFER, 0);
        return false;
    }
    // glm stores columns, which is what a std140 mat4 expects: no transposing.
    auto* bytes = static_cast<unsigned char*>(target);
    std::memcpy(bytes, glm::value_ptr(world), sizeof(glm::mat4));
    std::memcpy(bytes + sizeof(glm::mat4), glm::value_ptr(view), sizeof(glm::mat4));
    std::memcpy(bytes + 2 * sizeof(glm::mat4), glm::value_ptr(projection), sizeof(glm::mat4));
    const bool intact = glUnmapBuffer(GL_UNIFORM_BUFFER) == GL_TRUE;
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    if (!intact) return false;
    glBindBufferBase(GL_UNIFORM_BUFFER, kMatrixBinding, matrixBuffer);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glTexture);
    // Trilinear filtering reads mip levels; a sheet without them would sample
    // as black, so such a sheet is filtered bilinearly.
    if (glTexture != lastTexture) {
        GLint width = 0;
        if (glTexture) glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &width);
        lastTexture = glTexture;
        lastTextureHasMips = width > 0;
    }
    glBindSampler(0, lastTextureHasMips ? trilinearSampler : bilinearSampler);
    glUseProgram(program);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    // Leave texture unit 0 to the texture's own filtering, and the particle
    // vertex array out of reach of later passes.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    return true;
}

void ParticleShader::Shutdown() {
    if (program) glDeleteProgram(program);
    if (matrixBuffer) glDeleteBuffers(1, &matrixBuffer);
    if (trilinearSampler) glDeleteSamplers(1, &trilinearSampler);
    if (bilinearSampler) glDeleteSamplers(1, &bilinearSampler);
    program = matrixBuffer = trilinearSampler = bilinearSampler = 0;
    lastTexture = 0;
    lastTextureHasMips = false;
}

}  // namespace TovaskEngine
