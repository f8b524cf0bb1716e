// The one reset: Engine::Init runs every module's registered reset, in registration order,
// and a module registering again keeps its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/core/Resets.h"

namespace {

// A function-local static, so it exists by the time the first reset writes to it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

TEST(ResetsTest, InitRunsEveryRegisteredResetInOrder) {
  engine::Resets::Register("test first", [] { Calls().push_back("first"); });
  engine::Resets::Register("test second", [] { Calls().push_back("second"); });
  // Takes the place of the first callback but keeps its position, so "first again" still runs
  // before "second".
  engine::Resets::Register("test first", [] { Calls().push_back("first again"); });
  Calls().clear();
  engine::Engine::Init();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"first again", "second"}));

  const std::vector<std::string> names = engine::Resets::Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "test first"), 1);
  // Replaces both callbacks with null, so the Init in the next test no longer writes to Calls.
  engine::Resets::Register("test first", nullptr);
  engine::Resets::Register("test second", nullptr);
}

TEST(ResetsTest, TheCoreRegistersItsOwnState) {
  // Both values are moved off their defaults first; otherwise the checks would pass even if Init
  // reset nothing.
  engine::Application::SetTargetFrameRate(30);
  engine::Application::neverSleep = true;
  engine::Engine::Init();
  EXPECT_EQ(engine::Application::targetFrameRate, -1);
  EXPECT_FALSE(engine::Application::neverSleep);
}

}  // namespace
