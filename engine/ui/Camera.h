#pragma once
// A scene camera: where the view is (its Transform), perspective or orthographic, and the
// mappings between screen points (display dots, origin bottom-left) and the world.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  };

  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float aspectOverride = 0.0f;    // 0: the screen's width / height
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  float aspect() const;
  static int pixelWidth();
  static int pixelHeight();

  // The enabled camera tagged "MainCamera" (first in creation order), or null.
  static Camera* main();

  // z of the screen point: distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // z of the result: distance in front of the camera (negative behind it).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Ray ScreenPointToRay(const Vector3& screen) const;
  // Where the ray through a screen point meets the plane y = groundY; false when it never does.
  bool ScreenToGround(Vector2 screen, Vector3& out, float groundY = 0.0f) const;
};

}  // namespace engine
