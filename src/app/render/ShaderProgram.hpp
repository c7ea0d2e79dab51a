#pragma once

#include <string>

#include "app/render/Gl.hpp"

// A linked vertex and fragment shader. Shaders are part of the program, so one that does not
// compile is a start-up failure (std::runtime_error with the driver's message).
class ShaderProgram {
public:
    ShaderProgram(GlApi api, std::string name, const char* vertexBody, const char* fragmentBody);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // -1 for a name the program does not use (the driver may drop unused uniforms).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint Compile(GLenum stage, const char* header, const char* body) const;

    std::string name_;
    GLuint program_ = 0;
};
