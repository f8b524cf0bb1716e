// The lobby-side screens carry the countdowns and the top bar: a first start reaches the
// lobby with the bar drawn from the record, the dungeon tickets refilling, and feedback from
// the run-wide service landing on the lobby's screen.
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "core/Singleton.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILabel.h"
#include "tests/scenario/ScenarioSession.h"

namespace {

class LobbyServicesTest : public scenario::SessionTest {};

TEST_F(LobbyServicesTest, FirstStartShowsTheTopBarAndRefillsTickets) {
  ASSERT_EQ(Run("wait scene 3_Lobby\n"
                "expect text \"UI Root/UI_TOPFORM/LABEL_GOLD\" 0\n"
                "expect ui \"UI Root/UI_TOPFORM/LABEL_TICKET\"\n"),
            0)
      << LastFailure();
  ASSERT_TRUE(DataStream_PFB::instance);
  // A new game holds no ticket; a mode below its cap gets one on the next frame, and the
  // next one only after a whole refill time, far longer than these seconds.
  GameData& d = Singleton<DataManager>::Instance()->gameData;
  EXPECT_EQ(d.Now_Ticket[1], 1);
  EXPECT_EQ(d.Now_Ticket[2], 1);

  d.gold = 12345;
  ASSERT_EQ(Run("wait 0.1\nexpect text \"UI Root/UI_TOPFORM/LABEL_GOLD\" 12,345\n"), 0) << LastFailure();
}

TEST_F(LobbyServicesTest, AToastFromTheRunWideServiceShowsOnTheLobby) {
  ASSERT_EQ(Run("wait scene 3_Lobby\nwait 0.5\n"), 0) << LastFailure();
  ASSERT_TRUE(EffectManager::instance);
  EffectManager::instance->MSG_INVENFULL();
  ASSERT_EQ(Run("wait 0.1\n"), 0);
  bool found = false;
  for (const std::string& line : engine::UI::DumpTree())
    if (line.find("UI Root/") == 0 && line.find("SystemMessageOb_2") != std::string::npos) found = true;
  EXPECT_TRUE(found) << "no negative toast under the lobby's UI root";
}

}  // namespace
