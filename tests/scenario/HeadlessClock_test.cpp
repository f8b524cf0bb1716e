// A headless run owns its clock from boot: it starts at the system time and moves on only
// by the frames stepped (paused ones too), so the time away the game computes depends on
// the script alone, however fast or slow the machine runs it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DataStream_PFB.h"
#include "core/SceneNames.h"
#include "engine/device/Clock.h"
#include "scenario/ScenarioSession.h"

namespace scenario {
namespace {

using HeadlessClockTest = SessionTest;

TEST_F(HeadlessClockTest, TheClockIsFixedAtBootAndMovesOnlyWithTheFrames) {
  ASSERT_TRUE(engine::Clock::IsFixed()) << "a headless run reads no wall clock after boot";
  const engine::DateTime boot = engine::Clock::Now();
  EXPECT_EQ(boot.ticks % engine::kTicksPerSecond, 0) << "it starts on a whole second";
  session->Run(2.5);
  EXPECT_NEAR(engine::SecondsBetween(boot, engine::Clock::Now()), 2.5, 1e-3);

  session->Pause();
  for (int i = 0; i < 600; ++i) session->Step();
  session->Resume();
  EXPECT_NEAR(engine::SecondsBetween(boot, engine::Clock::Now()), 12.5, 1e-3) << "paused frames move it";
  EXPECT_NEAR(session->Time(), 2.5, 1e-3) << "but run no game time";
}

TEST_F(HeadlessClockTest, TimeAwayIsWhatTheScriptWaited) {
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  ASSERT_EQ(Run("wait 1\npause\nwait 600\nresume\nwait 0.5\n"), 0) << LastFailure();
  DataStream_PFB* stream = DataStream_PFB::instance.get();
  ASSERT_NE(stream, nullptr);
  // The stamp keeps whole seconds; the boot time is a whole second too, so the part of a
  // second lost depends only on the frames before the pause.
  const double away = static_cast<double>(stream->Time_Diffence) / engine::kTicksPerSecond;
  EXPECT_GE(away, 600.0);
  EXPECT_LT(away, 601.0);
}

}  // namespace
}  // namespace scenario
