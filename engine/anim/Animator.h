#pragma once
// Plays the states of an AnimatorController on one layer: parameters, transitions, timed
// events. It steps in LateUpdate, after every Update of the frame, so a trigger set in an
// Update is taken the same frame. Time is scaled game time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(AnimatorControllerRef controller);

  // Swapping resets the parameters to the new defaults and enters its default state.
  void SetController(AnimatorControllerRef controller);
  const AnimatorControllerRef& controller() const { return controller_; }

  float speed = 1.0f;

  // Unknown parameters, or one of another type, are logged and ignored (reads give 0/false).
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Enters the state at once from normalizedTime (0 = start). An unknown state is logged.
  // Layer: only the base layer (0, or -1 for "the default") exists.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

  const std::string& currentStateName() const;
  bool IsInState(std::string_view stateName) const;
  // Time in the state divided by its length; grows past 1 while a looping state repeats.
  float normalizedTime() const;
  // Clips playing on the layer: 1 while a state with a clip plays, 0 otherwise.
  int GetClipCount(int layer = 0) const;

  // Steps the machine by dt seconds (what LateUpdate does with the frame's time).
  void Advance(float dt);

  void LateUpdate() override;

 private:
  struct Param {
    const AnimatorParameter* def = nullptr;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  Param* FindParam(std::string_view name, AnimatorParameterType type, const char* op);
  const Param* FindParam(std::string_view name, AnimatorParameterType type, const char* op) const;
  void ReportOnce(std::string_view param, const std::string& what) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  void Enter(const AnimatorState* state, float normalized);
  bool TryTransitions();
  void FireEvents(float fromTime, float toTime);

  AnimatorControllerRef controller_;
  std::vector<Param> params_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0.0f;           // seconds since entering, speed applied
  bool freshlyEntered_ = false;  // events at time 0 still due
  unsigned entryCount_ = 0;     // changes whenever a state is entered
  mutable std::vector<std::string> reported_;
};

}  // namespace engine
