/*
 * Compiles a vertex and a fragment stage, links them into one program and owns it. Build drops any
 * earlier program first, so after a failure the object holds none. Building and releasing a
 * program need a current GL context.
 */
#include "frontend/GlShader.h"

#include <vector>

#include "engine/core/Debug.h"

namespace frontend {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so an empty log still reads as a terminated string.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
  if (program) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
  const GLuint s = glCreateShader(stage);
  // With null lengths, GL reads the source up to its terminating zero.
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    engine::Debug::LogError(std::string("Shader ") + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                            ": " + InfoLog(s, false));
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlShader::~GlShader() { Release(); }

void GlShader::Release() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
}

bool GlShader::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
  Release();
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  // Skipped when the vertex stage failed, so only vs can be left to delete below.
  const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only flagged here; GL frees them once the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    // The log must be read before Release deletes the program.
    engine::Debug::LogError(std::string("Shader ") + name + " (link): " + InfoLog(program_, true));
    Release();
    return false;
  }
  return true;
}

}  // namespace frontend
