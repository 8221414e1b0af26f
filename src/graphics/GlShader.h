// Compiling GLSL files of the working folder (and the few built-in shaders). Compiler and linker messages go
// to "shader-error.txt" so a broken shader can be read after the run.
#pragma once

#include <string>

namespace TovaskEngine {

inline constexpr const char* kShaderErrorFile = "shader-error.txt";

// Reads and compiles one shader stage (GL_VERTEX_SHADER, GL_FRAGMENT_SHADER).
// 0 on failure, with `problem` saying whether the file was unreadable or did
// not compile.
unsigned CompileShaderFile(const std::string& path, unsigned stage, std::string& problem);
// The same for source text built into the program; `name` heads its log.
unsigned CompileShaderSource(const std::string& source, unsigned stage, const std::string& name, std::string& problem);

// Links two compiled stages into a program (the stages are deleted); 0 on failure.
unsigned LinkShaderProgram(unsigned vertexShader, unsigned fragmentShader, const std::string& name, std::string& problem);

}  // namespace TovaskEngine
