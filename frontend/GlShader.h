#pragma once
// One linked OpenGL program from vertex and fragment source, with its uniforms looked up
// by name.
#include <epoxy/gl.h>

#include <string>

namespace frontend {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // False (logged with the driver's message) when a stage does not compile or link.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
  void Release();

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  GLuint id() const { return program_; }

 private:
  GLuint program_ = 0;
};

}  // namespace frontend
