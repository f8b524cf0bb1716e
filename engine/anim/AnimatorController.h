#pragma once
// The data of a state machine: parameters, states (with clip lengths and timed events) and
// transitions. Scenes build one and share it between animators; an animator can swap its
// controller at run time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Message.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// A handler called by name on the animator's object when the clip reaches `time` seconds.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  MessageArg arg;
};

struct AnimatorState {
  std::string name;
  float length = 0.0f;  // seconds of the state's clip; 0: no clip (the state holds)
  float speed = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of `from` at which it may fire
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  const AnimatorState* FindState(std::string_view stateName) const;
  const AnimatorParameter* FindParameter(std::string_view paramName) const;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
