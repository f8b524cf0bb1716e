#pragma once
// Flat 2D drawing for the UI and text: textured, tinted triangles in the pixels of the
// game's screen (origin top-left), gathered until the texture changes or Flush, then drawn
// with one call.
#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Math.h"
#include "frontend/GlShader.h"

namespace frontend {

struct QuadVertex {
  float x, y;
  float u, v;
  float r, g, b, a;
};

class QuadBatch {
 public:
  bool Open();
  void Close();

  // Starts a frame for a screen of this many pixels.
  void Begin(int width, int height);
  // Switching texture draws what was gathered with the previous one.
  void SetTexture(GLuint texture);
  // textureIsAlpha: the texture holds coverage in its red channel (glyphs).
  void SetAlphaTexture(GLuint texture);
  void Tri(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c);
  // An axis-aligned rectangle x0,y0 (top-left) to x1,y1 with its texture square.
  void Rect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
            const engine::Color& c);
  void Flush();

  int drawCalls() const { return drawCalls_; }
  void ResetDrawCalls() { drawCalls_ = 0; }

 private:
  GlShader shader_;
  GLuint vao_ = 0, vbo_ = 0;
  GLint uScreen_ = -1, uAlphaTex_ = -1;
  GLuint texture_ = 0;
  bool alphaTexture_ = false;
  int width_ = 1, height_ = 1;
  std::vector<QuadVertex> verts_;
  int drawCalls_ = 0;
};

}  // namespace frontend
