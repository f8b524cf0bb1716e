#pragma once
// Behaviour attached to a GameObject. Callback order is fixed by the engine:
// Awake (inside AddComponent/Instantiate, or at first activation), OnEnable,
// Start (once, before the first Update, after every Awake of the same scene load),
// Update, routines, LateUpdate; OnDisable/OnDestroy when it goes.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  // Its type declares a trigger callback (the physics step calls only these).
  bool HandlesTriggers() const;
  // Start has begun (it is set just before Start runs): an OnEnable that must wait for the
  // configured values of the first showing checks this.
  bool started() const { return started_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

  // The messages this component answers; overridden with a static table:
  //   const engine::MessageTable& Messages() const override {
  //     static const engine::MessageTable t{{"SetStar", &SetGradeStar::SetStar}};
  //     return t;
  //   }
  virtual const MessageTable& Messages() const;

  // Routines: starting one under a name that already runs adds another (both run);
  // StopCoroutine stops every routine of that name.
  void StartCoroutine(std::string_view name, Routine routine);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();
  bool IsCoroutineRunning(std::string_view name) const;

  // Shorthands that forward to the object.
  void SendMessage(std::string_view message, MessageArg arg = {},
                   SendOptions options = SendOptions::DontRequireReceiver);

  // Engine bookkeeping (read by the engine's frame loop; not for game code).
  struct RoutineEntry {
    std::string name;
    Routine routine;
    bool stopped = false;  // stopped while its own frame was running; freed once it suspends
  };
  std::vector<RoutineEntry>& routines() { return routines_; }

 private:
  friend class GameObject;
  friend class World;
  uint8_t phases_ = 0;  // component_phases bits: the frame phases that call this one
  bool routineListed_ = false;  // in the world's list of components with routines
  uint64_t attachOrder_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyNotified_ = false;  // OnDestroy ran
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  std::vector<RoutineEntry> routines_;
};

// The frame phases a component type takes part in, found once per type when it is added:
// the Update and LateUpdate phases visit only the types that declare their own.
namespace component_phases {
inline constexpr uint8_t kUpdate = 1;
inline constexpr uint8_t kLateUpdate = 2;
inline constexpr uint8_t kTrigger = 4;  // declares OnTriggerEnter, OnTriggerStay or OnTriggerExit

// &T::Update names the member of the nearest class that declares it, so its type is a
// member of Component exactly when nothing below Component declares one. Whatever the
// probe cannot see (a private or overloaded Update) counts as declared.
template <class T>
constexpr uint8_t Of() {
  uint8_t bits = 0;
  if constexpr (!requires { { &T::Update } -> std::same_as<void (Component::*)()>; }) bits |= kUpdate;
  if constexpr (!requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; })
    bits |= kLateUpdate;
  if constexpr (!requires { { &T::OnTriggerEnter } -> std::same_as<void (Component::*)(Collider&)>; } ||
                !requires { { &T::OnTriggerStay } -> std::same_as<void (Component::*)(Collider&)>; } ||
                !requires { { &T::OnTriggerExit } -> std::same_as<void (Component::*)(Collider&)>; })
    bits |= kTrigger;
  return bits;
}
}  // namespace component_phases

inline bool Component::HandlesTriggers() const { return (phases_ & component_phases::kTrigger) != 0; }

}  // namespace engine
