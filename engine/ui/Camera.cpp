/*
 * Maps points between the screen and the world using the camera's Transform and the current Screen
 * size. Both directions pass through offsets of -1 to 1 from the screen centre, scaled by
 * orthographicSize or by the tangent of half the field of view, with aspect() widening x.
 * ScreenToGround builds on ScreenPointToRay.
 */
#include "engine/ui/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace engine {

int Camera::pixelWidth() { return Screen::width; }
int Camera::pixelHeight() { return Screen::height; }

float Camera::aspect() const {
  if (aspectOverride > 0.0f) return aspectOverride;
  return Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 1.0f;
}

Camera* Camera::main() {
  for (GameObject* go : FindGameObjectsWithTag("MainCamera"))
    for (Camera* c : go->GetComponents<Camera>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

namespace {
// The screen point as offsets -1..1 from the centre.
Vector2 ToView(const Vector3& s) {
  // A screen without size counts as one dot, which avoids a division by zero. On a 1280 wide
  // screen x = 960 becomes 0.5.
  const float w = Screen::width > 0 ? static_cast<float>(Screen::width) : 1.0f;
  const float h = Screen::height > 0 ? static_cast<float>(Screen::height) : 1.0f;
  return {s.x / w * 2.0f - 1.0f, s.y / h * 2.0f - 1.0f};
}
}  // namespace

Camera::Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  const Transform& t = transform();
  const Vector3 f = t.forward(), r = t.right(), u = t.up();
  const Vector2 v = ToView(screen);
  if (orthographic) {
    const Vector3 o = t.position() + r * (v.x * orthographicSize * aspect()) + u * (v.y * orthographicSize);
    return {o + f * nearClipPlane, f};
  }
  const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  const Vector3 dir = (f + r * (v.x * tanHalf * aspect()) + u * (v.y * tanHalf)).normalized();
  // The ray starts on the near plane, not at a fixed distance from the eye: with a near distance
  // of 0.3 and a ray 60 degrees off forward, it starts 0.3 / 0.5 = 0.6 along.
  return {t.position() + dir * (nearClipPlane / std::max(Vector3::Dot(dir, f), 1e-6f)), dir};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Transform& t = transform();
  const Vector3 f = t.forward(), r = t.right(), u = t.up();
  const Vector2 v = ToView(screen);
  if (orthographic)
    return t.position() + f * screen.z + r * (v.x * orthographicSize * aspect()) + u * (v.y * orthographicSize);
  const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // Depth is measured along forward, so the sideways offsets grow with it; at z = 0 every screen
  // point gives the camera's own position.
  return t.position() + f * screen.z + r * (v.x * tanHalf * aspect() * screen.z) +
         u * (v.y * tanHalf * screen.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Transform& t = transform();
  const Vector3 d = world - t.position();
  const float z = Vector3::Dot(d, t.forward());
  const float x = Vector3::Dot(d, t.right()), y = Vector3::Dot(d, t.up());
  float vx, vy;
  if (orthographic) {
    vx = x / (orthographicSize * aspect());
    vy = y / orthographicSize;
  } else {
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Keeps the sign of z, so a point behind the camera comes out mirrored; callers must check the
    // returned z before using x and y.
    const float zz = std::fabs(z) > 1e-6f ? z : 1e-6f;
    vx = x / (zz * tanHalf * aspect());
    vy = y / (zz * tanHalf);
  }
  return {(vx + 1.0f) * 0.5f * Screen::width, (vy + 1.0f) * 0.5f * Screen::height, z};
}

bool Camera::ScreenToGround(Vector2 screen, Vector3& out, float groundY) const {
  const Ray ray = ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
  if (std::fabs(ray.direction.y) < 1e-6f) return false;
  // From height 10 with direction.y = -0.5, ground 0 is 20 along the ray. A negative distance
  // means the plane lies behind the start, and out is left untouched.
  const float d = (groundY - ray.origin.y) / ray.direction.y;
  if (d < 0.0f) return false;
  out = ray.GetPoint(d);
  return true;
}

}  // namespace engine
