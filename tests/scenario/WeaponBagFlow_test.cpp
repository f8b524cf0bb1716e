// A new game's first weapons, on the road a player takes: lobby -> stage 1 (auto-played) ->
// the result's weapon button -> the bag, which shows what was won -> the lobby -> the shop's
// free draw -> the lobby -> the bag, which shows the drawn weapon too.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioSession.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "economy/Weapon_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UI.h"
#include "lobby/Button_ToShop.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace scenario {
namespace {

// Plays one continuous session, in which every step depends on the one before: the stage fills
// weapon slot 0, the shop draw fills slot 1, and the bag is opened after each. The record is
// loaded again before a slot is read, so the weapons checked are the saved ones. Their ids then
// give the sprite and name the bag must show.
class WeaponBagFlowTest : public SessionTest {};

TEST_F(WeaponBagFlowTest, TheWeaponWonInStageOneIsInTheBag) {
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));
  // The seed and the autoplay preference are set before the stage starts, so they are in force for
  // the fight.
  ASSERT_EQ(Run("seed 7\npref AUTOPLAY 1\nwait 1\n"
                "click UI Root/UI_NORMAL/BTN_PLAY\nwait 1\n"
                "click UI Root/Select/UI_NORMAL/TAB_0_WORLD/PAGE_0/BTN_CASTLE_0\nwait 0.5\n"
                "click UI Root/Select/UI_SELECTED/STAGE_0_NORMAL/MAP_0/BTN_STAGE_0\nwait 2\n"
                "expect scene 7_Game_01\n"),
            0)
      << LastFailure();
  // 0 marks an empty slot, so a later value in slot 0 can only have come from the stage.
  EXPECT_EQ(DataManager::Instance()->gameData.WeaponHave[0], 0) << "a new game holds no weapon";
  // Gives the stage up to 300 seconds of session time, stepping until the result's weapon button
  // appears.
  const double until = session->Time() + 300.0;
  while (session->Time() < until && !engine::Find("UI Root/UI_CLEAR/BTN_WEAPON")) session->Step();
  // The loop also ends when the time runs out, so the button is looked up again to tell the two
  // apart.
  ASSERT_NE(engine::Find("UI Root/UI_CLEAR/BTN_WEAPON"), nullptr) << "stage 1 was not cleared";
  ASSERT_EQ(Run("click UI Root/UI_CLEAR/BTN_WEAPON\n"), 0) << LastFailure();
  ASSERT_TRUE(session->RunUntilScene(scene_names::kWeapon, 30.0));
  ASSERT_EQ(Run("wait 0.5\n"), 0);

  DataManager::Instance()->LoadData();
  const int won = DataManager::Instance()->gameData.WeaponHave[0];
  ASSERT_NE(won, 0) << "the clear put its weapon into slot 0";
  const std::string ui = "UI Root/UI_ALL_UI/";
  EXPECT_EQ(engine::Find(ui + "UI_BAG/Invens_Wp/BTN_Weapon_0/Sprite_Item")->GetComponent<engine::UISprite>()->spriteName,
            "S" + std::to_string(won));
  EXPECT_EQ(engine::Find(ui + "UI_LEFT/Label_ItemName")->GetComponent<engine::UILabel>()->text(),
            DataBaseScript::Tables().GetNameData(DataBaseScript::Tables().Weapon(won).ITEM_NAME_INT));
  // The bag opens with slot 0 selected, so the upgrade material has to be the one for this weapon
  // at level 0.
  EXPECT_EQ(Weapon_Script::instance.get()->Need_Material_Index,
            DataBaseScript::InstanceOrDefault().GetData_Price_Weapon_Upgrade(won, 0)[0]);
  // The first weapon is already worn, so the bag offers BTN_EQUIPED; the drawn one at the end
  // shows BTN_EQUIP.
  ASSERT_EQ(Run("expect ui " + ui + "UI_ButtonSet/BTN_EQUIPED\nclick " + ui + "BTN_BACK\nwait 1\n"), 0) << LastFailure();
  ASSERT_TRUE(session->RunUntilScene(scene_names::kLobby, 30.0));

  // The shop's free draw puts a second weapon into slot 1.
  // The lobby greets the new level with its popup and a tutorial; the player closes both.
  ASSERT_EQ(Run("wait 0.5\nclick UI Root/SystemMessageOb_LVUP/BTN_OK\nwait 0.2\nback\nwait 0.2\n"), 0) << LastFailure();
  // Found by its component and turned into a path, so the test does not depend on where the lobby
  // places the button.
  Button_ToShop* shopButton = engine::FindObjectOfType<Button_ToShop>();
  ASSERT_NE(shopButton, nullptr);
  ASSERT_EQ(Run("click " + engine::UI::PathOf(shopButton->gameObject()) + "\n"), 0) << LastFailure();
  ASSERT_TRUE(session->RunUntilScene(scene_names::kShop, 5.0));
  // The two back steps have to end in the lobby, which the last line of the script checks.
  ASSERT_EQ(Run("wait 0.2\nclick UI Root/Shop/totap_all_1\nclick UI Root/Shop/UI_ALL_1/totap_1_0\n"
                "click UI Root/Shop/UI_ALL_1/UI_1_DRAWSHOP_0/DRAW_FREE/BTN_VIDEO_WEAPON_2\n"
                "back\nback\nwait 0.5\nexpect scene 3_Lobby\n"),
            0)
      << LastFailure();
  DataManager::Instance()->LoadData();
  const int drawn = DataManager::Instance()->gameData.WeaponHave[1];
  ASSERT_NE(drawn, 0) << "the free draw stored its weapon";
  // The draw must take the next free slot and leave the won weapon where it was.
  EXPECT_EQ(DataManager::Instance()->gameData.WeaponHave[0], won);

  ASSERT_EQ(Run("load 5_Weapon\nwait 0.5\nclick " + ui + "UI_BAG/Invens_Wp/BTN_Weapon_1\n"), 0) << LastFailure();
  EXPECT_EQ(engine::Find(ui + "UI_BAG/Invens_Wp/BTN_Weapon_1/Sprite_Item")->GetComponent<engine::UISprite>()->spriteName,
            "S" + std::to_string(drawn));
  // Two weapons held out of 100 slots.
  EXPECT_EQ(engine::Find(ui + "UI_NORMAL/Label_B_Num")->GetComponent<engine::UILabel>()->text(), "2 / 100");
  ASSERT_EQ(Run("expect ui " + ui + "UI_ButtonSet/BTN_EQUIP\n"), 0) << LastFailure();
}

}  // namespace
}  // namespace scenario
