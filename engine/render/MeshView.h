#pragma once
// Turns every drawn MeshRenderer into lit screen triangles, far to near, for a frontend to
// fill in that order (painter's order; no depth buffer needed).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What the view needs of a camera, so this module does not depend on the UI one.
struct ViewParams {
  Vector3 position;
  Vector3 right = Vector3::right, up = Vector3::up, forward = Vector3::forward;
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height
  float nearClip = 0.3f, farClip = 1000.0f;
  int width = 1280, height = 720;  // display dots
};

// Screen points in display dots, origin bottom-left, as the camera maps them.
struct ScreenTriangle {
  Vector2 p[3];
  float depth = 0.0f;  // mean distance in front of the camera
  Color color;
};

class MeshView {
 public:
  // Light travels along lightDirection (pointing from the light into the scene).
  void Collect(const ViewParams& view, const Vector3& lightDirection);
  const std::vector<ScreenTriangle>& triangles() const { return triangles_; }

  static constexpr float kAmbient = 0.35f;

 private:
  std::vector<Vector3> local_;
  std::vector<Vector3> world_;
  std::vector<ScreenTriangle> triangles_;
};

}  // namespace engine
