/*
 * Drives the game one frame at a time and handles start, pause and quit around it. Step advances
 * the clocks, runs input and fixed physics steps, and then has the World run its phases and
 * destroy what is due. Init and Step refuse to run inside a frame, while Shutdown is put off to
 * the frame's end. Hooks and listeners live in EngineState; stage functions sit apart.
 */
#include "engine/core/Engine.h"

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Numeric.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Resets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct EngineState {
  std::function<void()> input;
  std::function<void(float)> physics;
  std::vector<std::function<void(bool)>> pauseListeners;
  std::vector<std::function<void()>> quitListeners;
  double physicsClock = 0.0;  // scaled time not yet covered by fixed steps
  bool paused = false;
  bool shutdownRequested = false;
};

EngineState& State() {
  // Allocated and never freed, so it is still usable while other statics are destroyed at exit.
  static auto* state = new EngineState;
  return *state;
}

constexpr int kMaxFixedStepsPerFrame = 8;

// Kept apart from EngineState: Init keeps them.
using StageFn = void (*)(float);
StageFn& StageSlot(Engine::Stage stage) {
  static StageFn slots[3] = {nullptr, nullptr, nullptr};
  return slots[static_cast<int>(stage)];
}
void RunStage(Engine::Stage stage, float dt) {
  if (StageFn run = StageSlot(stage)) run(dt);
}

// The core's own presentation requests and logged-once faults go back with the rest.
ENGINE_REGISTER_RESET("application", [] { Application::Reset(); });
ENGINE_REGISTER_RESET("numeric", [] { numeric::ResetLoggedFaults(); });

}  // namespace

void Engine::Init() {
  World& w = World::Get();
  if (w.inFrame || w.busy) {
    Debug::LogError("Engine::Init called inside a frame; ignored");
    return;
  }
  w.DestroyAll(false);
  Time::Reset();
  Random::ClearScript();
  scenes_internal::Reset();
  EngineState& s = State();
  s.input = nullptr;
  s.physics = nullptr;
  s.pauseListeners.clear();
  s.quitListeners.clear();
  s.physicsClock = 0.0;
  s.paused = false;
  s.shutdownRequested = false;
  // Comes after the listener lists are cleared, so a listener added by a reset would be kept.
  Resets::RunAll();
}

void Engine::RegisterStage(Stage stage, void (*run)(float)) { StageSlot(stage) = run; }

void Engine::Shutdown() {
  World& w = World::Get();
  EngineState& s = State();
  if (w.inFrame || w.busy) {
    s.shutdownRequested = true;  // at the end of this frame
    return;
  }
  s.shutdownRequested = false;
  // Components hear of the quit first, then the listeners, and objects are destroyed last. Each
  // entry is checked again because an earlier callback may have destroyed it.
  for (const World::Entry& e : w.ActiveComponents())
    if (w.Alive(e) && !e.object->IsDestroyed()) static_cast<Component*>(e.object)->OnApplicationQuit();
  // Iterates over a copy, since a listener that adds another could reallocate the vector.
  auto listeners = s.quitListeners;
  for (auto& l : listeners)
    if (l) l();
  w.DestroyAll(true);
}

void Engine::Step(float unscaledDt) {
  World& w = World::Get();
  if (w.inFrame || w.busy) {
    Debug::LogError("Engine::Step called inside a frame; ignored");
    return;
  }
  // A bad step becomes 0, and the frame still runs.
  if (!std::isfinite(unscaledDt) || unscaledDt < 0.0f) unscaledDt = 0.0f;
  EngineState& s = State();

  // Runs even while paused; the return below holds back the rest, including time and frame count.
  RunStage(Stage::Clock, unscaledDt);
  if (s.paused) return;
  // Completions run between frames, so the frame's updates see them.
  RunStage(Stage::Jobs, unscaledDt);
  RunStage(Stage::Http, unscaledDt);

  // With a step of 0.5 and a scale of 0.5, scaled time moves by 0.25 and unscaled time by 0.5.
  const float scale = Time::timeScale > 0.0f ? Time::timeScale : 0.0f;  // NaN too
  ++Time::frameCount;
  Time::unscaledDeltaTime = unscaledDt;
  Time::deltaTime = unscaledDt * scale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += unscaledDt;

  w.inFrame = true;
  if (s.input) s.input();
  if (s.physics && Time::fixedDeltaTime > 0.0f) {
    const double fixed = Time::fixedDeltaTime;
    s.physicsClock += Time::deltaTime;
    int steps = 0;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance keeps rounding from delaying a step that is due. A frame of 1 second stops after 8
    // steps, and the remaining 0.84 is dropped.
    while (s.physicsClock + 1e-7 >= fixed && steps < kMaxFixedStepsPerFrame) {
      s.physics(Time::fixedDeltaTime);
      s.physicsClock -= fixed;
      ++steps;
    }
    // A long stall drops the backlog rather than spiralling.
    if (s.physicsClock >= fixed) s.physicsClock = 0.0;
    // The tolerance can leave the clock slightly below zero.
    if (s.physicsClock < 0.0) s.physicsClock = 0.0;
  }
  w.RunStarts();
  w.RunUpdates();
  w.RunRoutines();
  w.RunLateUpdates();
  w.QueueDestroyDue();
  w.FlushDestroys();
  // Cleared before the pending work below: Shutdown would otherwise see a running frame and just
  // put itself off again.
  w.inFrame = false;
  scenes_internal::RunPendingLoad();
  if (s.shutdownRequested) Shutdown();
}

void Engine::SetApplicationPaused(bool paused) {
  EngineState& s = State();
  if (s.paused == paused) return;
  // Set before the callbacks, so IsApplicationPaused already gives them the new state.
  s.paused = paused;
  World& w = World::Get();
  for (const World::Entry& e : w.ActiveComponents())
    if (w.Alive(e) && !e.object->IsDestroyed())
      static_cast<Component*>(e.object)->OnApplicationPause(paused);
  auto listeners = s.pauseListeners;
  for (auto& l : listeners)
    if (l) l(paused);
}

bool Engine::IsApplicationPaused() { return State().paused; }

void Engine::SetInputHook(std::function<void()> hook) { State().input = std::move(hook); }
void Engine::SetPhysicsHook(std::function<void(float)> hook) { State().physics = std::move(hook); }
void Engine::AddPauseListener(std::function<void(bool)> l) { State().pauseListeners.push_back(std::move(l)); }
void Engine::AddQuitListener(std::function<void()> l) { State().quitListeners.push_back(std::move(l)); }

}  // namespace engine
