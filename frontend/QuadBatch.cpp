/*
 * Collects coloured, textured triangles in a CPU-side vertex list and sends them to OpenGL in as
 * few calls as the texture changes allow. Open must succeed before anything shows; a frame is then
 * Begin, any mix of texture switches, Tri and Rect, and a closing Flush. The texture and its mode
 * apply to the whole list, so both setters flush before they change either.
 */
#include "frontend/QuadBatch.h"

#include <cstddef>

namespace frontend {
namespace {

// Maps pixels to clip space with y flipped: on a 1280 by 720 screen (320, 0) becomes (-0.5, 1), on
// the top edge.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform bool uAlphaTex;
out vec4 outColor;
void main() {
  vec4 t = texture(uTex, vUV);
  if (uAlphaTex) t = vec4(1.0, 1.0, 1.0, t.r);
  outColor = t * vColor;
}
)";

}  // namespace

bool QuadBatch::Open() {
  if (!shader_.Build("ui", kVertex, kFragment)) return false;
  uScreen_ = shader_.Uniform("uScreen");
  uAlphaTex_ = shader_.Uniform("uAlphaTex");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, r)));
  glBindVertexArray(0);
  return true;
}

void QuadBatch::Close() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  vbo_ = vao_ = 0;
  shader_.Release();
}

void QuadBatch::Begin(int width, int height) {
  // At least 1, since the shader divides by the size.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  // Vertices left from a frame without a final Flush are dropped here.
  verts_.clear();
}

void QuadBatch::SetTexture(GLuint texture) {
  if (texture == texture_ && !alphaTexture_) return;
  // Has to run before the fields change, or the gathered triangles would be drawn with the new
  // texture.
  Flush();
  texture_ = texture;
  alphaTexture_ = false;
}

void QuadBatch::SetAlphaTexture(GLuint texture) {
  if (texture == texture_ && alphaTexture_) return;
  Flush();
  texture_ = texture;
  alphaTexture_ = true;
}

void QuadBatch::Tri(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
  verts_.push_back(a);
  verts_.push_back(b);
  verts_.push_back(c);
}

void QuadBatch::Rect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                     const engine::Color& c) {
  const QuadVertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a};
  const QuadVertex d{x1, y1, u1, v1, c.r, c.g, c.b, c.a}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a};
  // Both triangles share the diagonal from the top left to the bottom right corner.
  Tri(a, b, d);
  Tri(a, d, e);
}

void QuadBatch::Flush() {
  // Without a vertex array the list is still emptied, so it cannot grow from frame to frame.
  if (verts_.empty() || !vao_) {
    verts_.clear();
    return;
  }
  // Flat drawing paints over whatever is there, in order.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha adds up as coverage instead of being scaled twice: 0.5 drawn over 0.5 leaves 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.Use();
  glUniform2f(uScreen_, static_cast<float>(width_), static_cast<float>(height_));
  glUniform1i(uAlphaTex_, alphaTexture_ ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(QuadVertex)), verts_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts_.size()));
  glBindVertexArray(0);
  ++drawCalls_;
  verts_.clear();
}

}  // namespace frontend
