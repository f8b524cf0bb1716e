/*
 * Keeps the battle camera behind its target and thins out the walls that hide the fighter. Start
 * widens the limits and loads the stored view, then each LateUpdate runs Follow first and
 * FadeWalls second, so the sight rays start from the camera's new place. The views, the scroll
 * wheel and the limits all work on the same distance and height. faded_ remembers the alpha of
 * each thinned wall until it is clear again.
 */
#include "battle/Cam_Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"

void Cam_Player::Awake() { instance = this; }

void Cam_Player::CoverPresets() {
  // Every preset must fit inside the limits, or the first frame's clamp would undo it.
  minDistance = std::min(minDistance, 6.56f);
  maxDistance = std::max(maxDistance, 10.0f);
  minHeight = std::min(minHeight, 6.41f);
  maxHeight = std::max(maxHeight, 10.0f);
}

void Cam_Player::OnDestroy() {
  // Clears the shared reference only while it still points here, so a camera that woke later keeps
  // its place.
  if (instance.get() == this) instance.reset();
}

const engine::MessageTable& Cam_Player::Messages() const {
  static const engine::MessageTable t{{kMsgSetCam_View, &Cam_Player::SetCam_View}};
  return t;
}

void Cam_Player::Start() {
  if (!target) target = engine::FindWithTag("Player");
  CoverPresets();
  SetCam_View();
}

// Overwrites any zoom made with the wheel. The new distance applies on the next Follow, while the
// height is eased in. An unknown stored value leaves both as they are.
void Cam_Player::SetCam_View() {
  switch (engine::PlayerPrefs::GetInt(kPrefCamView, 0)) {
    case 0:
      distance = 8.5f;
      height = 8.5f;
      break;
    case 1:
      distance = 10.0f;
      height = 10.0f;
      break;
    case 2:
      distance = 6.56f;
      height = 6.41f;
      break;
    default:
      break;
  }
}

void Cam_Player::LateUpdate() {
  Follow(engine::Time::deltaTime, engine::Input::GetAxis("Mouse ScrollWheel") * kAxisPerNotch);
  FadeWalls();
}

void Cam_Player::FadeWalls() {
  std::vector<engine::MeshRenderer*> blocking;
  if (engine::GameObject* t = target.get()) {
    // The body's middle and the head: the fighter shows when neither is hidden.
    for (float up : {1.0f, 1.8f}) {
      const engine::Vector3 eye = transform().position();
      const engine::Vector3 aim = t->transform().position() + engine::Vector3::up * up;
      const engine::Vector3 dir = (aim - eye).normalized();
      float left = (aim - eye).magnitude();
      engine::Vector3 from = eye;
      // Looks through at most six colliders per ray. A hit at 3 of 10 units moves the start on by
      // 3.05 and leaves 6.95 to search.
      for (int i = 0; i < 6 && left > 0.0f; ++i) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, dir, hit, left, engine::Physics::DefaultRaycastLayers,
                                      engine::QueryTriggerInteraction::Ignore, t)) {
          break;
        }
        if (hit.collider->CompareTag("Wall") || hit.collider->CompareTag("Wall_Range")) {
          if (auto* r = hit.collider->gameObject()->GetComponent<engine::MeshRenderer>()) blocking.push_back(r);
        }
        // On through what was hit: a ray that starts inside a collider does not see it.
        const float step = hit.distance + 0.05f;
        from += dir * step;
        left -= step;
      }
    }
  }
  auto isBlocking = [&](const engine::MeshRenderer* r) {
    return std::find(blocking.begin(), blocking.end(), r) != blocking.end();
  };
  // Walls that no longer block get their alpha back before new ones are added, and entries whose
  // renderer is gone are dropped. Without a target nothing blocks, so every remembered wall is
  // restored.
  std::erase_if(faded_, [&](Faded& f) {
    engine::MeshRenderer* r = f.renderer.get();
    if (!r) return true;
    if (isBlocking(r)) return false;
    r->material.color.a = f.alpha;
    return true;
  });
  for (engine::MeshRenderer* r : blocking) {
    // Both rays can report the same wall. Storing it twice would record the faded alpha as the
    // original, and the wall would stay thin.
    const bool known = std::any_of(faded_.begin(), faded_.end(), [r](const Faded& f) { return f.renderer.get() == r; });
    if (known) continue;
    faded_.push_back({engine::Ref<engine::MeshRenderer>(r), r->material.color.a});
    // The minimum keeps a wall that is already fainter than wallFadeAlpha from becoming more
    // solid.
    r->material.color.a = std::min(r->material.color.a, wallFadeAlpha);
  }
}

void Cam_Player::Follow(float dt, float scroll) {
  engine::GameObject* t = target.get();
  if (!t) return;
  // The step scales with the height itself: at 8.5, a scroll * dt * zoomRate of 0.1 lowers it by
  // 0.85 to 7.65.
  height -= scroll * dt * zoomRate * std::abs(height);
  height = engine::Mathf::Clamp(height, minHeight, maxHeight);

  engine::Vector3 tp = t->transform().position();
  // A limit of 0 switches this off. With a limit of 20, a target at x = 25 is followed and looked
  // at as if it stood at 20.
  if (arenaLimit > 0.0f) {
    tp.x = engine::Mathf::Clamp(tp.x, -arenaLimit, arenaLimit);
    tp.z = engine::Mathf::Clamp(tp.z, -arenaLimit, arenaLimit);
  }
  float wantedYaw = t->transform().eulerAngles().y;
  float wantedHeight = tp.y + height;
  engine::Vector3 here = transform().position();
  // LerpAngle turns the short way round, so going from 350 to 10 degrees passes through 0 instead
  // of swinging back 340.
  float yaw = engine::Mathf::LerpAngle(transform().eulerAngles().y, wantedYaw, rotationDamping * dt);
  float camHeight = engine::Mathf::Lerp(here.y, wantedHeight, heightDamping * dt);

  distance -= scroll * dt * zoomRate * std::abs(distance);
  distance = engine::Mathf::Clamp(distance, minDistance, maxDistance);

  engine::Quaternion rot = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
  // distance is measured along the ground, since only yaw turns the offset and y is replaced next.
  // With distance and height both 8.5, the camera settles about 12 units from the target.
  engine::Vector3 pos = tp - (rot * engine::Vector3::forward) * distance;
  pos.y = camHeight;
  transform().SetPosition(pos);
  transform().LookAt(tp);
}
