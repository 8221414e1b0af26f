// GLSL file compilation with the compiler log kept on disk.
#include "graphics/GlShader.h"

#include <epoxy/gl.h>

#include <fstream>
#include <sstream>

namespace TovaskEngine {

namespace {

// Opens in append mode, so every failure of a run stays in the file, each headed by the shader's
// name or path and followed by the driver's log.
void AppendErrorLog(const std::string& what, const std::string& log) {
    std::ofstream out(kShaderErrorFile, std::ios::app);
    out << what << "\n" << log << "\n";
}

}  // namespace

// Binary mode keeps the bytes as they are on disk; the whole file becomes one string, compiled
// like built-in source with the path heading any log.
unsigned CompileShaderFile(const std::string& path, unsigned stage, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot read the file";
        return 0;
    }
    std::stringstream text;
    text << in.rdbuf();
    return CompileShaderSource(text.str(), stage, path, problem);
}

unsigned CompileShaderSource(const std::string& source, unsigned stage, const std::string& name, std::string& problem) {
    const char* sources[] = {source.c_str()};

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, sources, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // On failure the shader object is deleted here, so the caller only gets 0 and has nothing to
    // release.
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one byte, so the buffer handed to the driver is never empty even when it
        // reports a log length of 0.
        std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        AppendErrorLog(name, log);
        glDeleteShader(shader);
        problem = std::string("does not compile (see ") + kShaderErrorFile + ")";
        return 0;
    }
    return shader;
}

unsigned LinkShaderProgram(unsigned vertexShader, unsigned fragmentShader, const std::string& name, std::string& problem) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    // Both stages are deleted whether or not the link succeeds; GL keeps attached shaders until
    // the program goes, so callers must not reuse the two names.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        AppendErrorLog(name, log);
        glDeleteProgram(program);
        problem = std::string("does not link (see ") + kShaderErrorFile + ")";
        return 0;
    }
    return program;
}

}  // namespace TovaskEngine
