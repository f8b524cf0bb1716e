// The whole loop on the real game, headless: lobby -> selection screen -> stage 1 auto-played
// -> clear -> lobby; that one clear pays for the first level, and the lobby's once-a-visit
// level check grants it with its popup and rewards; a second visit grants nothing.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioSession.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "lobby/Lobby_Script.h"
#include "lobby/UI_LV_Up.h"
#include "rules/DataBaseScript.h"

namespace scenario {
namespace {

constexpr const char* kOneStage =
    "click UI Root/UI_NORMAL/BTN_PLAY\n"
    "wait 1\n"
    "expect scene 15_Select\n"
    "click UI Root/Select/UI_NORMAL/TAB_0_WORLD/PAGE_0/BTN_CASTLE_0\n"
    "wait 0.5\n"
    "click UI Root/Select/UI_SELECTED/STAGE_0_NORMAL/MAP_0/BTN_STAGE_0\n"
    "wait 2\n"
    "expect scene 7_Game_01\n";

class LobbyLoopTest : public SessionTest {
 protected:
  GameData& Record() { return DataManager::Instance()->gameData; }

  // One stage-1 battle from the lobby's play button back to the lobby by the result panel.
  void PlayStageOne() {
    ASSERT_EQ(Run(kOneStage), 0) << LastFailure();
    const double until = session->Time() + 300.0;
    while (session->Time() < until && !engine::Find("UI Root/UI_CLEAR/BTN_LOBBY")) session->Step();
    ASSERT_NE(engine::Find("UI Root/UI_CLEAR/BTN_LOBBY"), nullptr) << "stage 1 was not cleared";
    ASSERT_EQ(Run("click UI Root/UI_CLEAR/BTN_LOBBY\nwait 0.5\nexpect scene 3_Lobby\n"), 0) << LastFailure();
  }

  static UI_LV_Up* LevelUpPopup() { return engine::FindObjectOfType<UI_LV_Up>(); }
};

TEST_F(LobbyLoopTest, NewGameLevelsUpFromOneStageOneClear) {
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  ASSERT_EQ(Run("seed 7\npref AUTOPLAY 1\nwait 1\n"), 0);
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  ASSERT_EQ(Record().playerLevel, 0);
  const int need = rules.Need_Exp(0);
  const int potionCap = rules.Get_Total_Potion_Max_End(Record());

  // One clear of stage 1 pays the experience the first level needs; the lobby's check on the
  // way back grants the level at once.
  PlayStageOne();
  ASSERT_EQ(Record().playerLevel, 1) << "one clear of stage 1 did not reach the " << need
                                     << " experience level 1 needs (now " << Record().playerExp << ")";
  session->Step();
  EXPECT_EQ(Record().playerExp, 0.0) << "the surplus is dropped";
  EXPECT_EQ(Record().Now_Sp, 1);
  EXPECT_EQ(Record().PotionHave, potionCap);
  EXPECT_EQ(Record().DRAW_BOX_11X, 0) << "the first level grants no draw box";
  EXPECT_EQ(Record().Maxstageclear, 1);
  EXPECT_EQ(Record().Quest_Daily_Value[3], 1) << "the clear counts toward the daily stage quest";

  UI_LV_Up* popup = LevelUpPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->Label_value.get(), nullptr);
  EXPECT_EQ(popup->Label_value.get()->text(), "Lv.0 ->  [99ff00]Lv.1");
  ASSERT_NE(popup->OB_REWARD.get(), nullptr);
  EXPECT_FALSE(popup->OB_REWARD.get()->activeSelf());
  ASSERT_NE(Lobby_Script::instance.get(), nullptr);
  EXPECT_EQ(Lobby_Script::instance.get()->Lobby_State, 8) << "the lobby blanks while the popup is up";

  // What was granted is in the store, not only in memory.
  DataManager::Instance()->LoadData();
  EXPECT_EQ(Record().playerLevel, 1);
  EXPECT_EQ(Record().Now_Sp, 1);

  // The popup's button closes it; level 1 opens the second skill slot's tutorial.
  ASSERT_EQ(Run("click UI Root/SystemMessageOb_LVUP/BTN_OK\nwait 0.2\n"), 0) << LastFailure();
  EXPECT_EQ(LevelUpPopup(), nullptr);
  EXPECT_NE(engine::Find("UI Root/SystemMessageOb_Tuto_1"), nullptr);
  ASSERT_EQ(Run("back\nwait 0.2\nexpect scene 3_Lobby\n"), 0) << "one back press closes only the tutorial";
  EXPECT_EQ(engine::Find("UI Root/SystemMessageOb_Tuto_1"), nullptr);
  EXPECT_EQ(Lobby_Script::instance.get()->Lobby_State, 0);

  // A second lobby start grants nothing more.
  const GameData before = Record();
  ASSERT_EQ(Run("load 3_Lobby\nwait 1\n"), 0);
  EXPECT_EQ(LevelUpPopup(), nullptr);
  EXPECT_EQ(Record().playerLevel, 1);
  EXPECT_EQ(Record().Now_Sp, before.Now_Sp);
  EXPECT_EQ(Record().DRAW_BOX_11X, before.DRAW_BOX_11X);
  EXPECT_EQ(Record().gem, before.gem);
}

}  // namespace
}  // namespace scenario
