// Unlock levels: the defaults, the popup lines and the tutorial a level opens, and the lobby's
// button locks and red dots by level.
#include <gtest/gtest.h>

#include "Lobby_ScriptFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/MapSelect_UnlockManager.h"

namespace lobbytest {
namespace {

// Checks that player level opens features at the same levels in three places: the unlock table
// with its popup lines and tutorial codes, the hub's buttons, and the selection screen's dungeon
// buttons. The two button tests wire plain objects into the scripts through tables of member
// pointers, set a level on the record, run the script's check and compare every lock. A feature is
// locked while the level is below its own and opens on reaching it.
class UnlockTest : public LobbyTest {};

TEST_F(UnlockTest, DefaultLevelsPopupLinesAndTutorials) {
  const Unlock_Lv_Manager& u = Unlock_Lv_Manager::InstanceOrDefault();
  // The lock tables of the two button tests repeat these levels as plain numbers, so a changed
  // default has to be changed there too.
  EXPECT_EQ(u.LV_0_ARMOR, 1);
  EXPECT_EQ(u.LV_1_CRAFT, 2);
  EXPECT_EQ(u.LV_2_SKILL, 3);
  EXPECT_EQ(u.LV_3_MINE, 4);
  EXPECT_EQ(u.LV_M1_BOSSRAID, 5);
  EXPECT_EQ(u.LV_M2_GOLEM, 7);
  EXPECT_EQ(u.LV_M3_DEATHKNIGHT, 15);
  EXPECT_EQ(u.LV_EVENT_DAY7, 5);
  struct Case {
    int level;
    std::array<std::string, 3> lines;
    int tutorial;
  };
  // The tutorial code is not simply the level: level 7 gives 8. Not every unlock is announced
  // either: levels 3 and 15 open the skills and the death knight, yet give neither lines nor a
  // tutorial. Unused lines are empty strings.
  const Case cases[] = {
      {0, {"", "", ""}, 0},
      {1, {"[T120]", "T862", "(Triple Arrow)"}, 1},  // the skill slot wins over the armour
      {2, {"[T120]", "T863", "(Flames of Fire)"}, 2},
      {3, {"", "", ""}, 0},
      {4, {"[T120]", "T86 ULT", ""}, 4},  // the ultimate wins over the mine
      {5, {"[T120]", "T332", ""}, 5},
      {7, {"", "", ""}, 8},  // the golem has a tutorial but no popup line
      {15, {"", "", ""}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(u.Get_Unlock_String_By_Level(c.level), c.lines) << "level " << c.level;
    EXPECT_EQ(u.Tutorial_By_Level(c.level), c.tutorial) << "level " << c.level;
  }
}

TEST_F(UnlockTest, ButtonLocksAndDotsByLevel) {
  MakeHub(false);
  // Pointers to members let one loop wire and check six differently named buttons of the script.
  struct Lock {
    engine::Ref<engine::GameObject> Lobby_UI_Script::*collider;
    engine::Ref<engine::GameObject> Lobby_UI_Script::*image;
    int level;
  };
  const Lock locks[] = {
      {&Lobby_UI_Script::BTN_BOT_COLLIDER_ARMOR, &Lobby_UI_Script::BTN_BOT_LOCKIMG_ARMOR, 1},
      {&Lobby_UI_Script::BTN_BOT_COLLIDER_CRAFT, &Lobby_UI_Script::BTN_BOT_LOCKIMG_CRAFT, 2},
      {&Lobby_UI_Script::BTN_BOT_COLLIDER_SKILL, &Lobby_UI_Script::BTN_BOT_LOCKIMG_SKILL, 3},
      {&Lobby_UI_Script::BTN_BOT_COLLIDER_MINE, &Lobby_UI_Script::BTN_BOT_LOCKIMG_MINE, 4},
      {&Lobby_UI_Script::BTN_BOT_COLLIDER_D7, &Lobby_UI_Script::BTN_BOT_LOCKIMG_D7, 5},
      {&Lobby_UI_Script::BTN_BOT_COLLIDER_UPGRADE_PASSIVE, &Lobby_UI_Script::BTN_BOT_LOCKIMG_UPGRADE_PASSIVE, 1},
  };
  for (const Lock& l : locks) {
    engine::GameObject* b = engine::GameObject::Create("Btn");
    b->AddComponent<engine::UISprite>();
    b->AddComponent<engine::UIButton>();
    uiScript->*l.collider = b;
    uiScript->*l.image = engine::GameObject::Create("Lock");
  }
  auto* statusDot = engine::GameObject::Create("StatusDot");
  auto* shopDot = engine::GameObject::Create("ShopDot");
  uiScript->RedIcon_Status = statusDot;
  uiScript->RedIcon_Shop = shopDot;
  // One hub serves all levels in rising order, so each check has to update locks set by the one
  // before. At level 3 armour, craft, skill and passive upgrade are open, while mine (4) and D7
  // (5) stay locked.
  for (int level : {0, 1, 2, 3, 4, 5, 50}) {
    SCOPED_TRACE("level " + std::to_string(level));
    D().playerLevel = level;
    uiScript->Check_Btn_Unlock();
    for (const Lock& l : locks) {
      const bool locked = level < l.level;
      // The parentheses are needed because a call binds tighter than the member pointer operator.
      EXPECT_EQ((uiScript->*l.image).get()->activeSelf(), locked);
      EXPECT_EQ((uiScript->*l.collider).get()->GetComponent<engine::UIButton>()->isEnabled(), !locked);
    }
  }
  D().playerLevel = 0;
  D().Now_Sp = 0;
  // This stays 1 for both halves, so only the level keeps the shop dot hidden at first.
  D().DRAW_BOX_11X = 1;
  uiScript->Check_Red_Icon();
  EXPECT_FALSE(statusDot->activeSelf());
  EXPECT_FALSE(shopDot->activeSelf()) << "below the shop's level the dot never shows";
  D().playerLevel = 1;
  D().Now_Sp = 1;
  uiScript->Check_Red_Icon();
  EXPECT_TRUE(statusDot->activeSelf());
  EXPECT_TRUE(shopDot->activeSelf());
}

// The selection screen's dungeon buttons open by player level: the special dungeon and the
// boss raid together, then the golem, then the death knight; each lock names its level.
TEST_F(UnlockTest, SelectionDungeonButtonsOpenByLevel) {
  engine::GameObject* screen = engine::GameObject::Create("Select");
  // The screen stays inactive, and the loop below calls Start by hand once per level.
  screen->SetActive(false);
  auto* m = screen->AddComponent<MapSelect_UnlockManager>();
  struct Lock {
    engine::Ref<engine::UIButton> MapSelect_UnlockManager::*collider;
    engine::Ref<engine::GameObject> MapSelect_UnlockManager::*image;
    engine::Ref<engine::UILabel> MapSelect_UnlockManager::*label;
    int level;
  };
  using M = MapSelect_UnlockManager;
  // The first two rows share level 5, so they must change state together.
  const Lock locks[] = {
      {&M::BTN_BOT_COLLIDER_SPDUNGEON, &M::BTN_BOT_LOCKIMG_SPDUNGEON, &M::Label_Lock_Lv_SPDUNGEON, 5},
      {&M::BTN_BOT_COLLIDER_BR, &M::BTN_BOT_LOCKIMG_BR, &M::Label_Lock_Lv_BR, 5},
      {&M::BTN_BOT_COLLIDER_M2_GOLEM, &M::BTN_BOT_LOCKIMG_M2_GOLEM, &M::Label_Lock_Lv_M2_GOLEM, 7},
      {&M::BTN_BOT_COLLIDER_M3, &M::BTN_BOT_LOCKIMG_M3, &M::Label_Lock_Lv_M3, 15},
  };
  for (const Lock& l : locks) {
    engine::GameObject* b = engine::GameObject::Create("Btn", screen);
    b->AddComponent<engine::UISprite>();
    m->*l.collider = b->AddComponent<engine::UIButton>();
    m->*l.image = engine::GameObject::Create("Lock", screen);
    m->*l.label = engine::GameObject::Create("Lv", screen)->AddComponent<engine::UILabel>();
  }
  // The levels lie on both sides of each limit: 4 and 5, 6 and 7, 14 and 15. At 6 the first two
  // buttons are open while the golem and the death knight are still locked.
  for (int level : {0, 4, 5, 6, 7, 14, 15, 50}) {
    SCOPED_TRACE("level " + std::to_string(level));
    // Start takes the level from this shared record, so it has to be set first.
    DataBaseScript::Record().playerLevel = level;
    m->Start();
    for (const Lock& l : locks) {
      const bool locked = level < l.level;
      EXPECT_EQ((m->*l.image).get()->activeSelf(), locked);
      EXPECT_EQ((m->*l.collider).get()->isEnabled(), !locked);
      // The text does not depend on the lock: at level 50 the golem's label still reads "Lv.7".
      EXPECT_EQ((m->*l.label).get()->text(), "Lv." + std::to_string(l.level));
    }
  }
}

}  // namespace
}  // namespace lobbytest
