/*
 * Builds a GL program from two shader bodies, with the version line that suits the API in front of
 * each. The constructor compiles the vertex shader, then the fragment shader, then links them; a
 * failure at any step frees the GL objects made so far and throws with the driver's log. A
 * constructed object therefore holds a linked program, which its destructor deletes.
 */
#include "app/render/ShaderProgram.hpp"

#include <stdexcept>

const char* ShaderHeader(GlApi api) {
    return api == GlApi::Es30 ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
                              : "#version 330 core\n";
}

namespace {
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    // The reported length counts the closing zero; going through c_str() ends the string before
    // it.
    return log.c_str();
}
}  // namespace

GLuint ShaderProgram::Compile(GLenum stage, const char* header, const char* body) const {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {header, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log has to be read before the shader is deleted, since its name is invalid
        // afterwards.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("the " + name_ + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

ShaderProgram::ShaderProgram(GlApi api, std::string name, const char* vertexBody, const char* fragmentBody)
    : name_(std::move(name)) {
    const char* header = ShaderHeader(api);
    const GLuint vertex = Compile(GL_VERTEX_SHADER, header, vertexBody);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, header, fragmentBody);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // While attached, the shaders are only marked for deletion; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program_, true);
        // The destructor does not run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(program_);
        throw std::runtime_error("the " + name_ + " shaders do not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }
