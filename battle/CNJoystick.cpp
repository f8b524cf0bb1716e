/*
 * Turns one finger or the keyboard axes into a stick vector. SetUp derives the unit system, the
 * rest place and the base radius; each Update then reads input into the positions of base and
 * knob, and UpdateDisplay publishes the difference between their sprites. Input must come before
 * display, or readers of the marker would lag a frame. The finger id and isTweaking are shared by
 * all handlers, and letting go always runs through ReleaseStick so that they change together.
 */
#include "battle/CNJoystick.h"

#include <cmath>

#include "battle/GameScript.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIWidget.h"

using engine::Vector3;

namespace {

// The run's state; without a run the stick behaves as in play.
int RunState() {
  GameScript* run = GameScript::instance.get();
  return run ? run->GameState : game_state::kPlaying;
}

}  // namespace

engine::Transform* CNJoystick::Base() const {
  engine::GameObject* go = joystickBase.get();
  return go ? &go->transform() : nullptr;
}

engine::Transform* CNJoystick::Knob() const {
  engine::GameObject* go = joystick.get();
  return go ? &go->transform() : nullptr;
}

void CNJoystick::Awake() { SetUp(); }

void CNJoystick::SetUp() {
  engine::Transform* parent = transform().parent();
  if (parent && !CurrentCamera) CurrentCamera = parent->gameObject()->GetComponent<engine::Camera>();
  if (!joystickBase) {
    if (engine::Transform* t = transform().Find("Base")) joystickBase = t->gameObject();
  }
  if (!joystick) {
    if (engine::Transform* t = transform().Find("Joystick")) joystick = t->gameObject();
  }
  engine::Camera* cam = CurrentCamera.get();
  // Without a camera the half height is 360 and the half width 360 * 16 / 9 = 640, which makes a
  // screen of 1280 by 720 units.
  float size = cam ? cam->orthographicSize : 360.0f;
  float aspect = cam ? cam->aspect() : 16.0f / 9.0f;
  halfScreenHeight = size;
  halfScreenWidth = size * aspect;
  screenHeight = halfScreenHeight * 2.0f;
  screenWidth = halfScreenWidth * 2.0f;
  // The bottom-left corner as seen from the screen's middle. With the root placed here, a touch
  // position in units can be used directly as a child's local position.
  cleanPosition = {-halfScreenWidth, -halfScreenHeight, 0.0f};

  // In the corner cases x and y arrive as margins and are then replaced by the zone's real corner,
  // so SetUp must run only once; setUp_ guards the call in Update.
  const float w = tapZone.width, h = tapZone.height, x = tapZone.x, y = tapZone.y;
  const float H = halfScreenHeight, W = halfScreenWidth;
  switch (placementSnap) {
    case PlacementSnap::leftTop:
      snapPosition = {w / 2 - W - x, H - h / 2 - y, 0.0f};
      tapZone.x = 0.0f;
      tapZone.y = screenHeight - h;
      break;
    case PlacementSnap::leftBottom:
      // The rest place is the zone's centre, measured from the screen's middle: a 200 by 200 zone
      // without margins on a 1280 by 720 screen gives (-540, -260).
      snapPosition = {w / 2 - W - x, h / 2 - H - y, 0.0f};
      tapZone.x = 0.0f;
      tapZone.y = 0.0f;
      break;
    case PlacementSnap::rightTop:
      snapPosition = {W - w / 2 - x, H - h / 2 - y, 0.0f};
      tapZone.x = screenWidth - w;
      tapZone.y = screenHeight - h;
      break;
    case PlacementSnap::rightBottom:
      snapPosition = {W - w / 2 - x, h / 2 - H - y, 0.0f};
      tapZone.x = screenWidth - w;
      tapZone.y = 0.0f;
      break;
    case PlacementSnap::bot:
      snapPosition = {0.0f, -3.5f, 0.0f};
      break;
  }
  transform().localPosition = snapPosition;
  // Stays 0 when the base has no widget; the knob then cannot leave the base and a drag gives a
  // zero vector.
  joystickBaseRadius = 0.0f;
  if (engine::GameObject* base = joystickBase.get()) {
    if (auto* wgt = base->GetComponentInChildren<engine::UIWidget>(true)) {
      joystickBaseRadius = wgt->width * 0.5f * std::abs(base->transform().localScale.x);
    }
  }
  setUp_ = true;
}

Vector3 CNJoystick::ScreenPointToUnits(engine::Vector2 screen) const {
  float sw = static_cast<float>(engine::Screen::width);
  float sh = static_cast<float>(engine::Screen::height);
  if (sw <= 0.0f || sh <= 0.0f) return {};
  // Scales by the share of the screen: dot (960, 540) on a 1920 by 1080 display lands at (640,
  // 360) in 1280 by 720 units. The check above keeps an unknown display size from dividing by
  // zero.
  return {screen.x / sw * screenWidth, screen.y / sh * screenHeight, 0.0f};
}

void CNJoystick::ReleaseStick() {
  isTweaking = false;
  transform().localPosition = snapPosition;
  if (engine::Transform* b = Base()) b->localPosition = {};
  if (engine::Transform* k = Knob()) k->localPosition = {};
  myFingerId = -1;
}

void CNJoystick::Update() {
  if (!setUp_) SetUp();
  HandleInput();
  UpdateDisplay();
}

void CNJoystick::HandleInput() {
  // A paused or ended run lets go of the stick, so the player does not walk on after resume.
  if (isTweaking && RunState() != game_state::kPlaying) {
    ReleaseStick();
    return;
  }
  const auto& touches = engine::Input::touches();
  if (!isTweaking) {
    if (RunState() != game_state::kPlaying) return;
    // The loop does not stop at the first match, so if two touches begin in the zone in the same
    // frame, the later one in the list holds the stick.
    for (const engine::Touch& t : touches) {
      if (t.phase != engine::TouchPhase::Began) continue;
      Vector3 p = ScreenPointToUnits(t.position);
      if (!tapZone.Contains({p.x, p.y})) continue;
      isTweaking = true;
      invokeTouchPosition = p;
      screenPointInUnits = p;
      // The root must move to the corner before p makes sense as a local position for base and
      // knob.
      transform().localPosition = cleanPosition;
      if (engine::Transform* b = Base()) b->localPosition = p;
      if (engine::Transform* k = Knob()) k->localPosition = p;
      myFingerId = t.fingerId;
    }
    // Keys count only when no touch has just taken the stick. A new touch leaves the knob on the
    // base this frame; dragging starts with the next one.
    if (!isTweaking) KeyStick();
    return;
  }
  for (const engine::Touch& t : touches) {
    if (t.fingerId != myFingerId) continue;
    // A cancelled touch (the system took it) lets go as an ended one does.
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
      ReleaseStick();
      return;
    }
  }
  const engine::Touch* mine = engine::Input::FindTouch(myFingerId);
  if (!mine) return;
  Vector3 p = ScreenPointToUnits(mine->position);
  screenPointInUnits = p;
  Vector3 d = p - invokeTouchPosition;
  engine::Transform* k = Knob();
  if (!k) return;
  float r = joystickBaseRadius;
  // Comparing squares avoids a root, and a drag of length 0 always ends here, so the division
  // below never sees 0.
  if (d.x * d.x + d.y * d.y + d.z * d.z <= r * r) {
    k->localPosition = p;
  } else {
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Keeps the direction and cuts the length to the radius: with radius 50, a drag of (60, 80) is
    // 100 long and puts the knob at (30, 40) from the touch's start.
    k->localPosition = invokeTouchPosition + d * (r / len);
  }
}

void CNJoystick::KeyStick() {
  engine::Transform* k = Knob();
  if (!k) return;
  const float h = engine::Input::GetAxis("Horizontal"), v = engine::Input::GetAxis("Vertical");
  if (h == 0.0f && v == 0.0f) {
    // Only the first frame after the keys are let go moves the knob back to the base.
    if (keyHeld_) k->localPosition = Base() ? Base()->localPosition : Vector3{};
    keyHeld_ = false;
    return;
  }
  // Centres the base when a key press begins, so the knob's offset set below is measured from it.
  if (keyHeld_ == false && Base()) Base()->localPosition = {};
  const float len = std::sqrt(h * h + v * v);
  // Dividing by the length gives diagonals the same reach as straight pushes: both axes at 1 with
  // radius 50 yield about (35, 35), not (50, 50).
  k->localPosition = Vector3{h / len, v / len, 0.0f} * joystickBaseRadius;
  keyHeld_ = true;
}

void CNJoystick::UpdateDisplay() {
  engine::GameObject* marker = POS_JOY.get();
  engine::GameObject* knob = JoySprite1.get();
  engine::GameObject* base = JoySprite2.get();
  if (RunState() == game_state::kPlaying) {
    if (knob) knob->SetActive(true);
    if (base) base->SetActive(true);
    if (marker) {
      // The marker is visible only under a finger, but its position is written for keys too, so
      // readers must go by the position and not by its active state.
      marker->SetActive(isTweaking);
      Vector3 v = (knob && base) ? knob->transform().position() - base->transform().position() : Vector3{};
      marker->transform().localPosition = v;
      POS_VEC3 = v;
    }
  } else {
    if (knob) knob->SetActive(false);
    if (base) base->SetActive(false);
    if (marker) {
      marker->SetActive(false);
      marker->transform().localPosition = {};
    }
    // Zeroing both copies of the vector outside play keeps readers from going on with the last
    // push.
    POS_VEC3 = {};
  }
}

void CNJoystick::OnDisable() {
  // A disabled component gets no further updates to see the finger lift, so the stick is let go
  // here.
  if (isTweaking) ReleaseStick();
}

void CNJoystick::OnApplicationPause(bool paused) {
  if (paused && isTweaking) ReleaseStick();
}
