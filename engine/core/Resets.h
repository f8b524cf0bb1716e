#pragma once
// The one reset of the engine. Each module that keeps run state (input, sound, the UI's
// touches, physics, ...) registers how to put it back to a fresh start, once, at static
// initialisation (ENGINE_REGISTER_RESET in the module's source) or by an explicit call;
// Engine::Init runs them all, in registration order, after clearing the core's own state.
// The session boot and every test fixture call Engine::Init and nothing else.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resets {
 public:
  using Fn = void (*)();
  // A second registration under the same name replaces the first (its place is kept).
  static void Register(std::string_view name, Fn reset);
  static void RunAll();
  static std::vector<std::string> Names();  // registration order
};

struct ResetRegistration {
  ResetRegistration(std::string_view name, Resets::Fn reset) { Resets::Register(name, reset); }
};

}  // namespace engine

#define ENGINE_REGISTER_RESET_CAT2(a, b) a##b
#define ENGINE_REGISTER_RESET_CAT(a, b) ENGINE_REGISTER_RESET_CAT2(a, b)
// At namespace scope of the module's own source: ENGINE_REGISTER_RESET("input", [] { Input::Reset(); });
#define ENGINE_REGISTER_RESET(name, fn)                                                  \
  static const ::engine::ResetRegistration ENGINE_REGISTER_RESET_CAT(engineReset_, __LINE__) { \
    name, fn                                                                             \
  }
