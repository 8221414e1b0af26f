// OpenGL pipeline state, geometry and shaders of the sprite and debug passes.
#include "graphics/GlRenderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "graphics/GlShader.h"
#include "graphics/GlTexture.h"
#include "graphics/Sprite.h"

namespace TovaskEngine {

namespace {

// Uniform buffer binding points shared by the programs.
constexpr GLuint kObjectBinding = 0;
// BindBlocks points each program's "SpriteMaterial" block here, and BeginSpritePass binds
// materialConstants to this point.
constexpr GLuint kMaterialBinding = 1;

// The layout must match the attributes 0 to 3 set in CreateSpriteGeometry; 12 floats give the 48
// bytes checked below.
struct SpriteVertex {
    float position[3];
    float normal[3];
    float texCoord[2];
    float colour[4];
};
static_assert(sizeof(SpriteVertex) == 48);

// Only position (attribute 0 at byte 0) and colour (attribute 1 at byte 12) are read; the padding
// rounds the stride to 32 bytes.
struct DebugVertex {
    float position[3];
    float colour[4];
    float padding;
};
static_assert(sizeof(DebugVertex) == 32);

// The unit quad. World y points down the screen, so vertex 0 (-1, 1) is the
// bottom-left corner as seen and texture row 0 (v = 0) lands on the top edge.
constexpr SpriteVertex kQuad[4] = {
    {{-1, 1, 0}, {0, 0, 1}, {0, 1}, {1, 1, 1, 1}},
    {{1, 1, 0}, {0, 0, 1}, {1, 1}, {1, 1, 1, 1}},
    {{1, -1, 0}, {0, 0, 1}, {1, 0}, {1, 1, 1, 1}},
    {{-1, -1, 0}, {0, 0, 1}, {0, 0}, {1, 1, 1, 1}},
};
// Two triangles, 0-3-1 and 1-3-2, sharing the diagonal from vertex 1 to 3; drawn as six unsigned
// shorts.
constexpr std::uint16_t kQuadIndices[6] = {0, 3, 1, 1, 3, 2};

// Debug outlines sit slightly in front of the world plane.
constexpr float kDebugZ = 1.1f;

// Reads one error flag; Initialize calls ClearErrors first so older errors are not reported
// against its steps.
bool Failed() { return glGetError() != GL_NO_ERROR; }

// Loops because GL may hold several error flags at once, and each call returns only one.
void ClearErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

void Report(const char* line) {
    std::printf("%s", line);
    std::fflush(stdout);
}

void ReportShader(const char* file, const std::string& problem) {
    std::printf("Shader %s: %s; what it draws is left out\n", file, problem.c_str());
    std::fflush(stdout);
}

// The backdrop copy's shaders belong to the renderer, not to the game's
// data: a quad over the whole viewport whose texture coordinates land on
// texel centres, read without filtering, upside down (see DrawSprite).
constexpr const char* kBackdropVertexSource = R"(#version 330 core
out vec2 texCoord;
void main() {
    // Two triangles over the viewport: corners 0 1 2 and 0 2 3 of the square.
    const vec2 corners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
    vec2 corner = corners[gl_VertexID];
    texCoord = vec2(corner.x * 0.5 + 0.5, 0.5 - corner.y * 0.5);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";
// Reads the picture from texture unit 0, which CreateBackdropCopy assigns to the "backdrop"
// uniform.
constexpr const char* kBackdropPixelSource = R"(#version 330 core
uniform sampler2D backdrop;
in vec2 texCoord;
out vec4 outColour;
void main() {
    outColour = texture(backdrop, texCoord);
}
)";

// Wraps in u and v, clamps in w; `minFilter` decides whether mipmaps are read.
GLuint CreateSampler(GLint minFilter) {
    // Magnification is always linear; only minification differs. The LOD range is left unbounded,
    // so a trilinear sampler can reach every mipmap level.
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, 0.0f);
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, -std::numeric_limits<float>::max());
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, std::numeric_limits<float>::max());
    const float border[4] = {1, 1, 1, 1};
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
    return sampler;
}

// A program that lacks a block gets GL_INVALID_INDEX for it and is left alone, so either program
// may use only one of them.
void BindBlocks(GLuint program) {
    const GLuint object = glGetUniformBlockIndex(program, "ObjectConstants");
    if (object != GL_INVALID_INDEX) glUniformBlockBinding(program, object, kObjectBinding);
    const GLuint material = glGetUniformBlockIndex(program, "SpriteMaterial");
    if (material != GL_INVALID_INDEX) glUniformBlockBinding(program, material, kMaterialBinding);
}

}  // namespace

// Release zeroes every name it deletes, so this is harmless after an explicit Release.
GlRenderer::~GlRenderer() { Release(); }

// CreateStates must run first: it reads the window's depth bits and type, which MakeBackdropTarget
// later matches.
void GlRenderer::Initialize(int width, int height) {
    ClearErrors();
    CreateStates();
    SetViewport(width, height);
    CreateDebugGeometry();
    CreateSpriteGeometry();
    CreateShaders();

    trilinearSampler = CreateSampler(GL_LINEAR_MIPMAP_LINEAR);
    bilinearSampler = CreateSampler(GL_LINEAR);
    if (Failed()) Report("Fail to make the texture samplers (OpenGL error); sprites draw with the default filtering\n");

    // DrawSprite binds this texture in place of a missing one.
    emptyTexture = CreateSolidGlTexture(0, 0, 0, 0);
    // Start and end timestamps for MarkFrameStart, MarkFrameEnd and ReadFrameMs.
    glGenQueries(2, timestampQueries);
    CreateBackdropCopy();
}

// The pixel shader is compiled only when the vertex shader succeeded, so `problem` holds the first
// failure. A failure leaves backdropProgram at 0, and MakeBackdropTarget then refuses to build a
// target.
void GlRenderer::CreateBackdropCopy() {
    std::string problem;
    const GLuint vertex = CompileShaderSource(kBackdropVertexSource, GL_VERTEX_SHADER, "backdrop copy vertex shader", problem);
    const GLuint pixel = vertex ? CompileShaderSource(kBackdropPixelSource, GL_FRAGMENT_SHADER, "backdrop copy pixel shader", problem) : 0;
    if (vertex && pixel) backdropProgram = LinkShaderProgram(vertex, pixel, "backdrop copy", problem);
    else if (vertex) glDeleteShader(vertex);
    if (!backdropProgram) {
        // Only a cost: every frame draws all of its sprites.
        std::printf("Backdrop copy unavailable: %s\n", problem.c_str());
        std::fflush(stdout);
        return;
    }
    // Set once: the uniform keeps unit 0, which DrawBackdrop activates before binding the picture.
    glUseProgram(backdropProgram);
    glUniform1i(glGetUniformLocation(backdropProgram, "backdrop"), 0);
    glUseProgram(0);
    // The copy reads no vertex attributes (corners come from gl_VertexID), but a core profile
    // draws only with a vertex array bound.
    glGenVertexArrays(1, &backdropVertexArray);
}

// Kept while the viewport size is unchanged; a resize rebuilds the texture, depth buffer and
// framebuffer. Example: a 24-bit integer window depth gives GL_DEPTH_COMPONENT24, while a float
// depth of other than 32 bits has no format and the target is refused.
bool GlRenderer::MakeBackdropTarget() {
    if (backdropFramebuffer && backdropWidth == viewportWidth && backdropHeight == viewportHeight) return true;
    ReleaseBackdropTarget();
    // The picture's depth buffer must round exactly as the screen's does:
    // the same bits, the same kind of number.
    GLenum depthFormat = 0;
    if (depthFloat) depthFormat = depthBits == 32 ? GL_DEPTH_COMPONENT32F : 0;
    else if (depthBits == 16) depthFormat = GL_DEPTH_COMPONENT16;
    else if (depthBits == 24) depthFormat = GL_DEPTH_COMPONENT24;
    else if (depthBits == 32) depthFormat = GL_DEPTH_COMPONENT32;
    if (!backdropProgram || depthFormat == 0 || viewportWidth <= 0 || viewportHeight <= 0) return false;

    glGenTextures(1, &backdropTexture);
    glBindTexture(GL_TEXTURE_2D, backdropTexture);
    // Colour only with no alpha: the copy is drawn unblended, so alpha would never be read.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, viewportWidth, viewportHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    // Nearest filtering on a single level, so each screen pixel takes exactly one texel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &backdropDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, backdropDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, viewportWidth, viewportHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &backdropFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, backdropFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backdropTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, backdropDepth);
    // The driver may give a different depth size than asked; any mismatch with the window's bits
    // releases everything, since the picture's depth must round like the screen's.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    GLint bits = 0;
    if (complete) glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete || bits != depthBits || Failed()) {
        ReleaseBackdropTarget();
        return false;
    }
    backdropWidth = viewportWidth;
    backdropHeight = viewportHeight;
    return true;
}

// Sizes are zeroed as well, so the next MakeBackdropTarget builds anew.
void GlRenderer::ReleaseBackdropTarget() {
    if (backdropFramebuffer) glDeleteFramebuffers(1, &backdropFramebuffer);
    if (backdropTexture) glDeleteTextures(1, &backdropTexture);
    if (backdropDepth) glDeleteRenderbuffers(1, &backdropDepth);
    backdropFramebuffer = backdropTexture = backdropDepth = 0;
    backdropWidth = backdropHeight = 0;
}

// Later draws go into the picture, cleared as the screen is, and DrawSprite flips them upside down
// until EndBackdrop.
bool GlRenderer::BeginBackdrop() {
    if (!MakeBackdropTarget()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, backdropFramebuffer);
    Clear();
    drawingBackdrop = true;
    return true;
}

// The viewport is left unchanged, since the picture has the viewport's own size.
void GlRenderer::EndBackdrop() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawingBackdrop = false;
}

// Draws nothing when either the program or a picture is missing. Scissoring stays off afterwards.
void GlRenderer::DrawBackdrop() {
    if (!backdropProgram || !backdropTexture) return;
    glUseProgram(backdropProgram);
    glBindVertexArray(backdropVertexArray);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);  // also leaves the depth buffer unwritten
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, viewportWidth, viewportHeight);
    glActiveTexture(GL_TEXTURE0);
    // Sampler 0 lets the texture's own nearest filtering apply; boundSampler is reset so the next
    // DrawSprite binds its sampler again.
    glBindSampler(0, 0);
    boundSampler = 0;
    glBindTexture(GL_TEXTURE_2D, backdropTexture);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Blending and the depth test return on, as the sprite draws that follow expect.
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// A failed query or zero bits leaves depthBits as it was.
void GlRenderer::CreateStates() {
    // A default framebuffer without depth bits cannot sort sprites by depth.
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    if (Failed() || bits == 0)
        Report("Fail to find a depth buffer in the window; sprites overlap in drawing order, not by depth\n");
    else depthBits = bits;
    GLint type = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &type);
    // MakeBackdropTarget needs to know whether the window's depth is float, to choose a matching
    // format.
    depthFloat = !Failed() && type == GL_FLOAT;

    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colour: straight alpha over the background. Alpha: src.a * (1 - src.a).
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (Failed()) Report("Fail to set up blending (OpenGL error); see-through sprites may draw solid\n");

    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_CLAMP);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_MULTISAMPLE);
    glDisable(GL_LINE_SMOOTH);
    if (Failed()) Report("Fail to set up the drawing state (OpenGL error); the picture may be drawn wrongly\n");

    // With GL_LESS, a later sprite at exactly the same depth fails the test, so the one drawn
    // first shows.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

// The size is kept because the passes reset glViewport from it and MakeBackdropTarget compares the
// picture's size with it.
void GlRenderer::SetViewport(int width, int height) {
    viewportWidth = width;
    viewportHeight = height;
    glViewport(0, 0, width, height);
    glDepthRange(0.0, 1.0);
}

void GlRenderer::CreateDebugGeometry() {
    // Five corners with the first repeated at the end, so a line strip closes the square in four
    // segments.
    DebugVertex box[5];
    const float corners[5][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int i = 0; i < 5; ++i) box[i] = {{corners[i][0], corners[i][1], kDebugZ}, {1, 0, 0, 1}, 0};
    DebugVertex circle[36];
    // Angles 0 to 340 degrees in 10-degree steps; entry 35 repeats entry 0 so the strip closes.
    for (int i = 0; i < 35; ++i) {
        const float angle = static_cast<float>(i) * 10.0f * 3.14159265f / 180.0f;
        circle[i] = {{std::cos(angle), std::sin(angle), kDebugZ}, {1, 0, 0, 1}, 0};
    }
    circle[35] = circle[0];
    // A unit segment along x from the origin; the world matrix gives its length and direction.
    const DebugVertex line[2] = {{{0, 0, kDebugZ}, {1, 0, 0, 1}, 0}, {{1, 0, kDebugZ}, {1, 0, 0, 1}, 0}};

    // DrawDebugShape indexes these arrays by the shape's integer value, so this order (box,
    // circle, line) must match it.
    const DebugVertex* data[3] = {box, circle, line};
    const int counts[3] = {5, 36, 2};
    glGenVertexArrays(3, debugVertexArrays);
    glGenBuffers(3, debugVertexBuffers);
    for (int kind = 0; kind < 3; ++kind) {
        debugVertexCounts[kind] = counts[kind];
        glBindVertexArray(debugVertexArrays[kind]);
        glBindBuffer(GL_ARRAY_BUFFER, debugVertexBuffers[kind]);
        glBufferData(GL_ARRAY_BUFFER, counts[kind] * sizeof(DebugVertex), data[kind], GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DebugVertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(DebugVertex), reinterpret_cast<void*>(12));
    }
    glBindVertexArray(0);
    // A buffer of its own for outlines; BeginDebugPass binds it at the object binding in place of
    // the sprite one.
    glGenBuffers(1, &debugConstants);
    glBindBuffer(GL_UNIFORM_BUFFER, debugConstants);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ObjectConstants), nullptr, GL_DYNAMIC_DRAW);
    if (Failed()) Report("Fail to make the debug outline buffers (OpenGL error); outlines may not be drawn\n");
}

void GlRenderer::CreateSpriteGeometry() {
    glGenVertexArrays(1, &quadVertexArray);
    glBindVertexArray(quadVertexArray);
    glGenBuffers(1, &quadVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kQuad), kQuad, GL_STATIC_DRAW);
    if (Failed()) Report("Fail to make a sprite buffer (OpenGL error); sprites may not be drawn\n");
    glGenBuffers(1, &quadIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kQuadIndices), kQuadIndices, GL_STATIC_DRAW);
    if (Failed()) Report("Fail to make a sprite buffer (OpenGL error); sprites may not be drawn\n");

    // Attributes 0 to 3 are position, normal, texture coordinate and colour; the sprite shaders
    // must read them at these locations.
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, texCoord)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, colour)));
    glBindVertexArray(0);
    if (Failed()) Report("Fail to set up the sprite vertex layout (OpenGL error); sprites may not be drawn\n");

    // Allocated without data; DrawSprite overwrites both before each draw.
    glGenBuffers(1, &objectConstants);
    glBindBuffer(GL_UNIFORM_BUFFER, objectConstants);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ObjectConstants), nullptr, GL_DYNAMIC_DRAW);
    if (Failed()) Report("Fail to make a sprite buffer (OpenGL error); sprites may not be drawn\n");
    glGenBuffers(1, &materialConstants);
    glBindBuffer(GL_UNIFORM_BUFFER, materialConstants);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(SpriteMaterial), nullptr, GL_DYNAMIC_DRAW);
    if (Failed()) Report("Fail to make a sprite buffer (OpenGL error); sprites may not be drawn\n");
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

// `problem` is reused, so each report follows its own call. A program is linked only when both
// halves compiled; otherwise the compiled half is deleted and the program stays 0, and DrawSprite
// or DrawDebugShape then draws nothing.
void GlRenderer::CreateShaders() {
    std::string problem;
    const GLuint spriteVertex = CompileShaderFile(kSpriteVertexShaderFile, GL_VERTEX_SHADER, problem);
    if (!spriteVertex) ReportShader(kSpriteVertexShaderFile, problem);

    const GLuint debugVertex = CompileShaderFile(kDebugVertexShaderFile, GL_VERTEX_SHADER, problem);
    if (!debugVertex) {
        ReportShader(kDebugVertexShaderFile, problem);
    }

    const GLuint spritePixel = CompileShaderFile(kSpritePixelShaderFile, GL_FRAGMENT_SHADER, problem);
    if (!spritePixel) ReportShader(kSpritePixelShaderFile, problem);

    const GLuint debugPixel = CompileShaderFile(kDebugPixelShaderFile, GL_FRAGMENT_SHADER, problem);
    if (!debugPixel) {
        ReportShader(kDebugPixelShaderFile, problem);
    }

    if (spriteVertex && spritePixel) {
        spriteProgram = LinkShaderProgram(spriteVertex, spritePixel, "sprite program", problem);
        if (!spriteProgram) {
            // A link failure is reported under the pixel shader's file name.
            ReportShader(kSpritePixelShaderFile, problem);
        }
    } else {
        if (spriteVertex) glDeleteShader(spriteVertex);
        if (spritePixel) glDeleteShader(spritePixel);
    }
    if (debugVertex && debugPixel) {
        debugProgram = LinkShaderProgram(debugVertex, debugPixel, "debug program", problem);
        if (!debugProgram) {
            ReportShader(kDebugPixelShaderFile, problem);
        }
    } else {
        if (debugVertex) glDeleteShader(debugVertex);
        if (debugPixel) glDeleteShader(debugPixel);
    }

    if (spriteProgram) {
        BindBlocks(spriteProgram);
        glUseProgram(spriteProgram);
        // The sprite texture is read from unit 0, where DrawSprite binds it.
        glUniform1i(glGetUniformLocation(spriteProgram, "spriteTexture"), 0);
        glUseProgram(0);
    }
    if (debugProgram) BindBlocks(debugProgram);
}

void GlRenderer::Clear() {
    // Depth writes may be off after the particle pass, and a scissor on after
    // a sprite drawn in pieces; clearing honours both.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kClearGrey, kClearGrey, kClearGrey, 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Sets every state the sprites need, since the particle, debug and backdrop passes change
// blending, depth, scissor, program and sampler. Binding the trilinear sampler here and recording
// it lets DrawSprite skip rebinding.
void GlRenderer::BeginSpritePass() {
    glBindVertexArray(quadVertexArray);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO);
    glBlendColor(0.75f, 0.75f, 0.75f, 1.0f);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, viewportWidth, viewportHeight);
    glUseProgram(spriteProgram);
    glBindBufferBase(GL_UNIFORM_BUFFER, kObjectBinding, objectConstants);
    glBindBufferBase(GL_UNIFORM_BUFFER, kMaterialBinding, materialConstants);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, trilinearSampler);
    boundSampler = trilinearSampler;
}

// Returns the draw calls made: 0 without a program, 1 for a whole sprite, one per piece otherwise
// (three pieces give 3).
int GlRenderer::DrawSprite(const glm::mat4& worldViewProjection, Sheet sheet, int frame, const SpriteMaterial& material,
                           const Texture* texture, bool minified, std::span<const PixelRect> pieces) {
    if (!spriteProgram) return 0;
    ObjectConstants constants{};
    // The window's own framebuffer is stored top row first, a texture bottom
    // row first. Drawn the right way up, the backdrop's picture would have its
    // texture coordinates interpolated from the other edge, and bilinear
    // filtering would round a few hundred pixels one level differently; drawn
    // upside down (and copied back), every pixel equals the screen's.
    glm::mat4 placed = worldViewProjection;
    if (drawingBackdrop) placed = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f)) * worldViewProjection;
    std::memcpy(constants.worldViewProjection, glm::value_ptr(placed), sizeof(constants.worldViewProjection));
    // A negative sheet size is passed as 0.
    constants.sheetCols = static_cast<std::uint32_t>(sheet.cols < 0 ? 0 : sheet.cols);
    constants.sheetRows = static_cast<std::uint32_t>(sheet.rows < 0 ? 0 : sheet.rows);
    constants.frame = frame;
    // Both buffers stay bound at their binding points from BeginSpritePass, so overwriting them in
    // place changes what the next draw reads.
    glBindBuffer(GL_UNIFORM_BUFFER, materialConstants);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(SpriteMaterial), &material);
    glBindBuffer(GL_UNIFORM_BUFFER, objectConstants);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(ObjectConstants), &constants);
    // The sprite's texture, else the empty texture, else no texture.
    const GLuint name = (texture && texture->glName) ? texture->glName : (emptyTexture ? emptyTexture->glName : 0);
    glBindTexture(GL_TEXTURE_2D, name);
    // Minified sprites read mipmaps; others use plain bilinear. The sampler is rebound only when
    // it changes.
    const GLuint wanted = minified ? trilinearSampler : bilinearSampler;
    if (wanted != boundSampler) {
        glBindSampler(0, wanted);
        boundSampler = wanted;
    }
    if (pieces.empty()) {
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        return 1;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& piece : pieces) {
        // GL counts scissor rows from the bottom; the backdrop's picture is
        // drawn upside down, so there they count from the top.
        glScissor(piece.x0, drawingBackdrop ? piece.y0 : viewportHeight - piece.y1, piece.x1 - piece.x0, piece.y1 - piece.y0);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    }
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(pieces.size());
}

// Sampler 0 lets each particle texture use its own filtering.
void GlRenderer::BeginParticlePass() {
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, viewportWidth, viewportHeight);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO);
    glBlendColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Particles are tested against the sprites but never hide each other.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glBindSampler(0, 0);
}

void GlRenderer::EndParticlePass() {
    // Clears the blend colour the passes set.
    glBlendColor(0.0f, 0.0f, 0.0f, 0.0f);
    glBindVertexArray(0);
}

// Replaces the sprite constants at the object binding; BeginSpritePass binds them again.
void GlRenderer::BeginDebugPass() {
    glUseProgram(debugProgram);
    glBindBufferBase(GL_UNIFORM_BUFFER, kObjectBinding, debugConstants);
    // Outlines are a diagnostic: they must show even behind nearer sprites.
    glDisable(GL_DEPTH_TEST);
}

// The inverse transpose is taken only when the world matrix can be inverted; a shape scaled to
// zero on one axis has determinant 0 and gets the identity.
void GlRenderer::DrawDebugShape(DebugShape shape, const glm::mat4& world, const glm::mat4& viewProjection) {
    if (!debugProgram) return;
    const int kind = static_cast<int>(shape);
    ObjectConstants constants{};
    std::memcpy(constants.world, glm::value_ptr(world), sizeof(constants.world));
    const glm::mat4 derived = std::fabs(glm::determinant(world)) > 1e-12f ? glm::transpose(glm::inverse(world)) : glm::mat4(1.0f);
    std::memcpy(constants.worldInverseTranspose, glm::value_ptr(derived), sizeof(constants.worldInverseTranspose));
    const glm::mat4 worldViewProjection = viewProjection * world;
    std::memcpy(constants.worldViewProjection, glm::value_ptr(worldViewProjection), sizeof(constants.worldViewProjection));
    glBindBuffer(GL_UNIFORM_BUFFER, debugConstants);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(ObjectConstants), &constants);
    glBindVertexArray(debugVertexArrays[kind]);
    // Drawn as a line strip: the box's 5 vertices make 4 edges, the line's 2 make one.
    glDrawArrays(GL_LINE_STRIP, 0, debugVertexCounts[kind]);
}

// Turns the depth test back on after BeginDebugPass turned it off.
void GlRenderer::EndDebugPass() {
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

// Blocks until GL has finished every command issued.
void GlRenderer::Finish() { glFinish(); }

// Does nothing when the queries were not made.
void GlRenderer::MarkFrameStart() {
    if (!timestampQueries[0]) return;
    glQueryCounter(timestampQueries[0], GL_TIMESTAMP);
    timerRunning = true;
}

// Marks the end only for a frame whose start was marked.
void GlRenderer::MarkFrameEnd() {
    if (!timerRunning) return;
    glQueryCounter(timestampQueries[1], GL_TIMESTAMP);
}

// NaN when no frame was timed. Each pair is read once, since timerRunning is cleared. Timestamps
// are nanoseconds: 16,600,000 apart gives 16.6 ms.
float GlRenderer::ReadFrameMs() {
    if (!timerRunning) return std::numeric_limits<float>::quiet_NaN();
    timerRunning = false;
    // Waits for the GPU to reach the second mark.
    GLuint64 start = 0;
    GLuint64 end = 0;
    glGetQueryObjectui64v(timestampQueries[0], GL_QUERY_RESULT, &start);
    glGetQueryObjectui64v(timestampQueries[1], GL_QUERY_RESULT, &end);
    if (end < start) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(static_cast<double>(end - start) / 1.0e6);
}

// Each object is deleted only when its name is nonzero, and every name is zeroed, so a second call
// deletes nothing. The debug arrays are tested and cleared by their first name only.
void GlRenderer::Release() {
    emptyTexture.reset();
    ReleaseBackdropTarget();
    if (backdropProgram) glDeleteProgram(backdropProgram);
    if (backdropVertexArray) glDeleteVertexArrays(1, &backdropVertexArray);
    backdropProgram = backdropVertexArray = 0;
    if (timestampQueries[0]) glDeleteQueries(2, timestampQueries);
    if (trilinearSampler) glDeleteSamplers(1, &trilinearSampler);
    if (bilinearSampler) glDeleteSamplers(1, &bilinearSampler);
    if (spriteProgram) glDeleteProgram(spriteProgram);
    if (debugProgram) glDeleteProgram(debugProgram);
    if (quadVertexArray) glDeleteVertexArrays(1, &quadVertexArray);
    if (quadVertexBuffer) glDeleteBuffers(1, &quadVertexBuffer);
    if (quadIndexBuffer) glDeleteBuffers(1, &quadIndexBuffer);
    if (debugVertexArrays[0]) glDeleteVertexArrays(3, debugVertexArrays);
    if (debugVertexBuffers[0]) glDeleteBuffers(3, debugVertexBuffers);
    if (objectConstants) glDeleteBuffers(1, &objectConstants);
    if (materialConstants) glDeleteBuffers(1, &materialConstants);
    if (debugConstants) glDeleteBuffers(1, &debugConstants);
    timestampQueries[0] = timestampQueries[1] = 0;
    trilinearSampler = bilinearSampler = boundSampler = spriteProgram = debugProgram = 0;
    quadVertexArray = quadVertexBuffer = quadIndexBuffer = 0;
    debugVertexArrays[0] = debugVertexBuffers[0] = 0;
    objectConstants = materialConstants = debugConstants = 0;
}

}  // namespace TovaskEngine
