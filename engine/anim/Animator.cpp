/*
 * Runs a one-layer state machine over a shared, constant controller. Each Advance tries one
 * transition, moves the time of the current state, then sends the events passed on the way to the
 * animator's object. Event handlers may call back in and change state, swap the controller or
 * destroy the animator, so every entry raises entryCount_ and the event loop stops when that
 * number moves. Parameters are copied from the controller's defaults, and a trigger is a bool that
 * the transition using it clears.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(std::string_view n) const {
  for (const AnimatorState& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view n) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == n) return &p;
  return nullptr;
}

namespace {
const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}
// A long hitch must not run an event thousands of times in one frame.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

// Parameters exist from construction, so a trigger set before the object first wakes holds.
Animator::Animator(AnimatorControllerRef controller) { SetController(std::move(controller)); }

void Animator::SetController(AnimatorControllerRef controller) {
  // params_ and state_ point into the controller that controller_ keeps alive, so all of them must
  // be replaced together.
  controller_ = std::move(controller);
  params_.clear();
  reported_.clear();
  state_ = nullptr;
  time_ = 0.0f;
  // Counted even when the new controller is null or has no state, so an event loop running over
  // the old state stops.
  ++entryCount_;
  if (!controller_) return;
  params_.reserve(controller_->parameters.size());
  for (const AnimatorParameter& p : controller_->parameters)
    params_.push_back({&p, p.defaultFloat, p.defaultInt, p.defaultBool});
  // An empty default name picks the first state; a name that is not found leaves no current state,
  // and then just an any-state transition or Play can enter one.
  const AnimatorState* s = controller_->defaultState.empty()
                               ? (controller_->states.empty() ? nullptr : &controller_->states.front())
                               : controller_->FindState(controller_->defaultState);
  if (!s && !controller_->defaultState.empty())
    Debug::LogError("Animator " + (gameObject() ? name() : std::string()) + ": default state " +
                    controller_->defaultState + " is not in controller " + controller_->name);
  if (s) Enter(s, 0.0f);
}

// The first parameter of that name decides: a wrong type is reported and gives null, with no
// search for a later match.
const Animator::Param* Animator::FindParam(std::string_view n, AnimatorParameterType type,
                                           const char* op) const {
  for (const Param& p : params_) {
    if (p.def->name != n) continue;
    if (p.def->type == type) return &p;
    ReportOnce(n, std::string(op) + " on " + std::string(n) + ", a " + TypeName(p.def->type) +
                      " parameter");
    return nullptr;
  }
  ReportOnce(n, std::string(op) + " on unknown parameter " + std::string(n));
  return nullptr;
}

// Callers set parameters every frame; one line per parameter is enough.
void Animator::ReportOnce(std::string_view param, const std::string& what) const {
  // Keyed by name alone, so a wrong type reported once also silences later reports for that
  // parameter until the controller is swapped.
  if (std::find(reported_.begin(), reported_.end(), param) != reported_.end()) return;
  reported_.emplace_back(param);
  Debug::LogError("Animator " + (gameObject() ? name() : std::string()) + ": " + what);
}

Animator::Param* Animator::FindParam(std::string_view n, AnimatorParameterType type, const char* op) {
  return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(n, type, op));
}

bool Animator::HasParameter(std::string_view n) const {
  return std::any_of(params_.begin(), params_.end(), [&](const Param& p) { return p.def->name == n; });
}

void Animator::SetBool(std::string_view n, bool v) {
  if (Param* p = FindParam(n, AnimatorParameterType::Bool, "SetBool")) p->b = v;
}
void Animator::SetFloat(std::string_view n, float v) {
  // A stored NaN would fail every Greater, Less and Equals condition yet satisfy NotEqual.
  if (!std::isfinite(v)) {
    Debug::LogError("Animator: SetFloat " + std::string(n) + " with a non-finite value ignored");
    return;
  }
  if (Param* p = FindParam(n, AnimatorParameterType::Float, "SetFloat")) p->f = v;
}
void Animator::SetInteger(std::string_view n, int v) {
  if (Param* p = FindParam(n, AnimatorParameterType::Int, "SetInteger")) p->i = v;
}
void Animator::SetTrigger(std::string_view n) {
  // Stays set across frames until a transition that names it is taken or ResetTrigger clears it.
  if (Param* p = FindParam(n, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
  if (Param* p = FindParam(n, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::GetBool(std::string_view n) const {
  // Searches by itself because it accepts two types, bool and trigger, where FindParam matches
  // one.
  for (const Param& p : params_)
    if (p.def->name == n && (p.def->type == AnimatorParameterType::Bool ||
                             p.def->type == AnimatorParameterType::Trigger))
      return p.b;
  return false;
}
float Animator::GetFloat(std::string_view n) const {
  const Param* p = FindParam(n, AnimatorParameterType::Float, "GetFloat");
  return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view n) const {
  const Param* p = FindParam(n, AnimatorParameterType::Int, "GetInteger");
  return p ? p->i : 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalized) {
  const std::string who = gameObject() ? name() : std::string();
  if (layer > 0) {
    Debug::LogError("Animator " + who + ": layer " + std::to_string(layer) + " does not exist");
    return;
  }
  const AnimatorState* s = controller_ ? controller_->FindState(stateName) : nullptr;
  if (!s) {
    Debug::LogError("Animator " + who + ": no state " + std::string(stateName));
    return;
  }
  Enter(s, std::isfinite(normalized) ? normalized : 0.0f);
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

bool Animator::IsInState(std::string_view n) const { return state_ && state_->name == n; }

float Animator::normalizedTime() const {
  // Time is not clamped, so a state that does not loop also goes past 1 once its clip is over.
  if (!state_ || state_->length <= 0.0f) return 0.0f;
  return time_ / state_->length;
}

int Animator::GetClipCount(int layer) const {
  return (layer == 0 && state_ && state_->length > 0.0f) ? 1 : 0;
}

// Restarts the clock at a share of the clip: 0.5 of a 4 second state starts at 2. Entering the
// current state again also counts as a new entry, and events exactly at the start time become due.
void Animator::Enter(const AnimatorState* s, float normalized) {
  state_ = s;
  time_ = s->length > 0.0f ? normalized * s->length : 0.0f;
  freshlyEntered_ = true;
  ++entryCount_;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const Param* p = nullptr;
    for (const Param& q : params_)
      if (q.def->name == c.parameter) p = &q;
    // A condition on an unknown parameter blocks its transition, while an empty condition list
    // holds.
    if (!p) return false;
    // If and IfNot hold for bools and triggers, the other modes for numbers; a mode of the wrong
    // kind fails. Ints are compared as floats.
    const bool isNumber = p->def->type == AnimatorParameterType::Float ||
                          p->def->type == AnimatorParameterType::Int;
    const float v = p->def->type == AnimatorParameterType::Float ? p->f : static_cast<float>(p->i);
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::If: ok = !isNumber && p->b; break;
      case AnimatorCondition::Mode::IfNot: ok = !isNumber && !p->b; break;
      case AnimatorCondition::Mode::Greater: ok = isNumber && v > c.threshold; break;
      case AnimatorCondition::Mode::Less: ok = isNumber && v < c.threshold; break;
      case AnimatorCondition::Mode::Equals: ok = isNumber && v == c.threshold; break;
      case AnimatorCondition::Mode::NotEqual: ok = isNumber && v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  // Clears the triggers of the taken transition alone; others stay pending for a later step.
  for (const AnimatorCondition& c : t.conditions)
    for (Param& p : params_)
      if (p.def->name == c.parameter && p.def->type == AnimatorParameterType::Trigger) p.b = false;
}

bool Animator::TryTransitions() {
  if (!controller_) return false;
  // Any-state transitions first, then those leaving the current state; one per step.
  for (int pass = 0; pass < 2; ++pass) {
    // List order is priority: the first transition that passes every test wins.
    for (const AnimatorTransition& t : controller_->transitions) {
      const bool fromAny = t.from.empty();
      if (fromAny != (pass == 0)) continue;
      if (!fromAny && (!state_ || state_->name != t.from)) continue;
      // Without conditions and exit time a transition would fire every frame.
      if (t.conditions.empty() && !t.hasExitTime) continue;
      const AnimatorState* to = controller_->FindState(t.to);
      if (!to) continue;
      if (fromAny && to == state_ && !t.canTransitionToSelf) continue;
      // A 2 second state with exit time 1 passes from second 2 on. A state without a clip reads 0,
      // so it passes only exit times of 0 or less.
      if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
      if (!ConditionsHold(t)) continue;
      ConsumeTriggers(t);
      Enter(to, 0.0f);
      return true;
    }
  }
  return false;
}

// Sends the events in the span after `from` up to and including `to`, so two steps that meet at a
// time do not both send it. On a fresh entry `from` itself counts, or an event at 0 would be lost.
void Animator::FireEvents(float from, float to) {
  const AnimatorState* s = state_;
  if (s->events.empty() || s->length <= 0.0f) return;
  const bool fresh = freshlyEntered_;
  const unsigned entry = entryCount_;
  Ref<Animator> self(this);
  auto fire = [&](const AnimationEvent& e) {
    if (GameObject* go = gameObject()) go->SendMessage(e.function, e.arg);
    // self is tested first because the handler may have destroyed this animator. On false the
    // callers return at once, without reading further events from a state that may be gone with
    // its controller.
    return self && self->entryCount_ == entry && isActiveAndEnabled();
  };
  const float L = s->length;
  if (!s->loop) {
    for (const AnimationEvent& e : s->events) {
      // An event placed beyond the clip is pulled to its end and still fires.
      const float t = std::clamp(e.time, 0.0f, L);
      const bool due = (fresh ? t >= from : t > from) && t <= to;
      if (due && !fire(e)) return;
    }
    return;
  }
  // For a 2 second loop stepping from 1.9 to 2.3, cycles 0 and 1 are checked, and an event at 0.1
  // fires as 2 + 0.1 = 2.1.
  int first = static_cast<int>(std::floor(from / L));
  int last = static_cast<int>(std::floor(to / L));
  // Drops the oldest cycles: a step over cycles 0 to 100 starts at 36.
  if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
  for (int cycle = first; cycle <= last; ++cycle) {
    for (const AnimationEvent& e : s->events) {
      const float t = cycle * L + std::clamp(e.time, 0.0f, L);
      const bool due = (fresh ? t >= from : t > from) && t <= to;
      if (due && !fire(e)) return;
    }
  }
}

void Animator::Advance(float dt) {
  if (!controller_) return;
  // Runs before time moves, so a state entered here receives this step's dt and can send its first
  // events at once.
  TryTransitions();
  if (!state_) return;
  const float from = time_;
  time_ += dt * speed * state_->speed;
  // A negative speed lands here too and holds the state instead of rewinding it.
  if (time_ <= from) {  // paused: nothing is due, and events at the start stay due
    time_ = from;
    return;
  }
  const unsigned entry = entryCount_;
  FireEvents(from, time_);
  // If a handler entered a state, the flag belongs to that new entry and must survive for its
  // first events.
  if (entry == entryCount_) freshlyEntered_ = false;
}

void Animator::LateUpdate() { Advance(Time::deltaTime); }

}  // namespace engine
