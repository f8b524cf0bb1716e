// The mine: accrual by interval up to the capacity, taps, the 1 s floor of the interval,
// collection (button and video) with its potion cap and its reload of the record, a restart
// through "MineGem", the shop's upgrades and refusals, the lobby's button and red dot, and the
// way back to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lobby_ScriptFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "core/IGameServices.h"
#include "lobby/MineManager.h"
#include "lobby/Mine_Axe.h"
#include "lobby/Mine_Lobby.h"
#include "lobby/Mine_Script.h"
#include "lobby/Mine_Shop.h"
#include "scenes/Scene_Mine.h"
#include "scenes/Scenes.h"
#include "services/FullAD_InGame_PFB.h"
#include "support/ScriptedAdNetwork.h"

namespace lobbytest {
namespace {

using engine::PlayerPrefs;

constexpr float kTick = 0.25f;  // exact in binary, so sums of it are too

class MineTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // The mine and the shop read the save manager's record, as in the game.
    recordInstalled.Remove();
    engine::SceneManager::Register("10_Mine", [] {});
    rules = engine::GameObject::Create("Rules")->AddComponent<DataBaseScript>();
    rules->Mine_UpgradeMaxLv = 20;
    FillLanguage(1300, 1600);
  }

  // The run's mine, started, as a new run finds it.
  MineManager* Restart() {
    for (engine::GameObject* go : Named("MineManager")) engine::Destroy(go);
    Step();
    MineManager::Ensure();
    Step();
    return MineManager::Instance.get();
  }
  // The mine screen, started.
  Mine_Script* OpenScreen() {
    BuildScene_10_Mine();
    Step();
    return Mine_Script::instance.get();
  }
  // Whole ticks of mining time, as the frames would give it.
  static void Mine(MineManager& m, float seconds) {
    for (float t = 0.0f; t < seconds; t += kTick) m.Mine_Mining(kTick);
  }
  static engine::GameObject* At(std::string_view path) {
    Mine_Script* s = Mine_Script::instance.get();
    engine::Transform* t = s ? s->transform().Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  static bool Shown(std::string_view path) {
    engine::GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
  static std::string Text(std::string_view path) {
    engine::GameObject* go = At(path);
    engine::UILabel* l = go ? go->GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text() : "<no label>";
  }
  // A click on a widget of the screen, by its path below the screen's root.
  static bool Press(std::string_view path) {
    engine::GameObject* go = At(path);
    return go && engine::UI::Click(engine::UI::PathOf(go));
  }
  static bool Toasted(std::string_view text) {
    for (engine::GameObject* go : engine::AllGameObjects())
      if (engine::UILabel* l = go->GetComponent<engine::UILabel>(); l && !go->IsDestroyed() && l->text() == text)
        return true;
    return false;
  }

  DataBaseScript* rules = nullptr;
};

TEST_F(MineTest, AGemEachIntervalUpToTheCapacity) {
  struct Case {
    int speedLv, capLv;
    float interval;
    int capacity;
  };
  const Case cases[] = {
      {0, 0, 60.0f, 10}, {5, 0, 55.0f, 10}, {20, 3, 40.0f, 13}, {0, 20, 60.0f, 30},
      // However high the speed level, a gem takes at least a second.
      {59, 0, 1.0f, 10}, {60, 0, 1.0f, 10}, {75, 0, 1.0f, 10}, {1000, 0, 1.0f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speedLv) + " capacity " + std::to_string(c.capLv));
    D().UpgradeLv[0] = c.speedLv;
    D().UpgradeLv[1] = c.capLv;
    PlayerPrefs::SetInt("MineGem", 0);
    MineManager* m = Restart();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->GetInterval, c.interval);
    EXPECT_EQ(m->MaxGetGem, c.capacity);
    EXPECT_FALSE(m->Mine_Active) << "a new run's mine waits to be started";
    Mine(*m, 10.0f * c.interval);
    EXPECT_EQ(m->GetGem, 0) << "a stopped mine mines nothing";

    m->Mine_Active = true;
    Mine(*m, c.interval);
    EXPECT_EQ(m->GetGem, 0) << "the interval must be passed, not reached";
    Mine(*m, kTick);
    EXPECT_EQ(m->GetGem, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MineGem"), 1);
    EXPECT_FLOAT_EQ(m->StreamInterval, 0.0f);
    Mine(*m, (c.interval + kTick) * static_cast<float>(c.capacity + 5));
    EXPECT_EQ(m->GetGem, c.capacity);
    EXPECT_EQ(PlayerPrefs::GetInt("MineGem"), c.capacity);
    EXPECT_TRUE(m->Mine_Active) << "a full mine keeps working, without gain";
    EXPECT_LE(m->StreamInterval, c.interval + kTick);
  }
}

TEST_F(MineTest, TheFramesDriveTheMineAndTapsHurryIt) {
  D().UpgradeLv[0] = 59;  // one second a gem
  MineManager* m = Restart();
  Mine_Script* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shown("BTN_START"));
  EXPECT_FALSE(Shown("BTN_GETGEM"));

  // A tap on a stopped mine does nothing.
  engine::Audio::ClearPlayedLog();
  screen->touch_mine();
  EXPECT_FLOAT_EQ(m->StreamInterval, 0.0f);
  EXPECT_EQ(engine::Audio::PlayedCount("ui_mine"), 0);

  Press("BTN_START");
  EXPECT_TRUE(m->Mine_Active);
  Step();
  EXPECT_FALSE(Shown("BTN_START"));
  EXPECT_TRUE(Shown("BTN_GETGEM"));
  // Three taps bring the next gem 0.9 s nearer: 1 s then takes under a third of its frames.
  for (int i = 0; i < 3; ++i) Press("BTN_ROCK");
  EXPECT_EQ(engine::Audio::PlayedCount("ui_mine"), 3);
  EXPECT_EQ(m->GetGem, 0);
  for (int i = 0; i < 12; ++i) Step();
  EXPECT_EQ(m->GetGem, 1);
  EXPECT_EQ(Text("LABEL_GETGEM"), "1");
  EXPECT_EQ(Text("LABEL_MAXGEM"), "Max(10)");
  EXPECT_EQ(Text("LABEL_REGENGEM").substr(Text("LABEL_REGENGEM").find(" / ")), " / 1");
}

TEST_F(MineTest, AFullMineShowsGreenAndTheLobbyDot) {
  D().playerLevel = Unlock_Lv_Manager::InstanceOrDefault().LV_3_MINE;
  MineManager* m = Restart();
  m->Mine_Active = true;
  Mine(*m, 61.0f * 9.0f);
  Mine_Script* screen = OpenScreen();
  ASSERT_EQ(m->GetGem, 9);
  EXPECT_EQ(screen->LABEL_GETGEM->color, engine::Color::white);
  MakeHub();
  Step();
  uiScript->Check_Red_Icon();
  EXPECT_FALSE(uiScript->Bool_RI_Mine);

  Mine(*m, 61.0f * 3.0f);
  EXPECT_EQ(m->GetGem, 10);
  Step();
  EXPECT_EQ(screen->LABEL_GETGEM->color, engine::Color::green);
  uiScript->Check_Red_Icon();
  EXPECT_TRUE(uiScript->Bool_RI_Mine);
  // Not before the mine's level.
  D().playerLevel = Unlock_Lv_Manager::InstanceOrDefault().LV_3_MINE - 1;
  uiScript->Check_Red_Icon();
  EXPECT_FALSE(uiScript->Bool_RI_Mine);
}

TEST_F(MineTest, CollectingPaysGemsAndCappedPotionsAndStopsTheMine) {
  struct Case {
    const char* what;
    int mined;
    bool video;
    int potions, potionLv;  // before; the cap is 15 + potion level
    int gems, potionsAfter;
  };
  const Case cases[] = {
      {"button, room for all", 10, false, 0, 0, 10, 10},
      {"button, capped", 10, false, 10, 0, 10, 15},
      {"video pays twice", 10, true, 0, 10, 20, 20},
      {"video, capped", 10, true, 0, 0, 20, 15},
      {"one gem", 1, false, 2, 0, 1, 3},
      {"already over the cap stays put", 3, false, 40, 0, 3, 15},
  };
  // The ad broker of the run plays every video to the end.
  engine::GameObject::Create("FullAD_InGame_PFB")->AddComponent<FullAD_InGame_PFB>();
  MineManager* m = Restart();
  Mine_Script* screen = OpenScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    D().gem = 7;
    D().PotionHave = c.potions;
    D().UpgradeLv[2] = c.potionLv;
    dm->SaveData();
    m->Mine_Active = true;
    m->GetGem = c.mined;
    PlayerPrefs::SetInt("MineGem", c.mined);
    Step();  // the screen shows the collect buttons
    engine::Audio::ClearPlayedLog();
    ASSERT_TRUE(Press(c.video ? "BTN_GETGEM/BTN_VIDEO" : "BTN_GETGEM/BTN_COLLECT"));
    EXPECT_EQ(D().gem, 7 + c.gems);
    EXPECT_EQ(D().PotionHave, c.potionsAfter);
    EXPECT_EQ(Stored().gem, 7 + c.gems);
    EXPECT_EQ(Stored().PotionHave, c.potionsAfter);
    EXPECT_FALSE(m->Mine_Active);
    EXPECT_EQ(m->GetGem, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MineGem", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstMineGet"), 1);
    EXPECT_TRUE(Toasted("+" + std::to_string(c.gems)));
    EXPECT_EQ(engine::Audio::PlayedCount("ui_gain"), 1);
    Step();
    EXPECT_TRUE(Shown("BTN_START"));
  }
  // A hand-edited count pays a full mine at most, and the gems stop at the largest count.
  D().gem = 2147483647 - 5;
  D().PotionHave = 0;
  dm->SaveData();
  PlayerPrefs::SetInt("MineGem", 2147483647);
  m->SetMine();
  Step();
  ASSERT_TRUE(Press("BTN_GETGEM/BTN_VIDEO"));
  EXPECT_EQ(D().gem, 2147483647);
  EXPECT_EQ(D().PotionHave, 15) << "20 potions, capped";
  // Nothing mined: the button pays nothing and the video is not offered.
  m->Mine_Active = true;
  const int gems = D().gem;
  screen->GetGem();
  screen->toget_video();
  EXPECT_EQ(D().gem, gems);
  EXPECT_TRUE(m->Mine_Active);
}

TEST_F(MineTest, TheVideoPaysTheMineTwiceOnceAndOnlyWhenItPlaysToTheEnd) {
  korvtest::ScriptedAdNetwork* network = nullptr;
  korvtest::PlaceAdBroker(network);
  MineManager* m = Restart();
  Mine_Script* screen = OpenScreen();
  for (VideoResult result : {VideoResult::Skipped, VideoResult::Failed, VideoResult::Completed}) {
    SCOPED_TRACE(static_cast<int>(result));
    D().gem = 7;
    m->Mine_Active = true;
    m->GetGem = 10;
    PlayerPrefs::SetInt("MineGem", 10);
    screen->toget_video();
    ASSERT_EQ(network->shows.size(), 1u);
    EXPECT_EQ(D().gem, 7) << "nothing before the video ends";
    network->End(result);
    const bool paid = result == VideoResult::Completed;
    EXPECT_EQ(D().gem, paid ? 27 : 7);
    EXPECT_EQ(m->Mine_Active, !paid);
  }
  EXPECT_EQ(D().TOTAL_VIDEO_VIEW, 1);
  // Another end reported for the same show pays nothing more.
  m->Mine_Active = true;
  m->GetGem = 10;
  PlayerPrefs::SetInt("MineGem", 10);
  screen->toget_video();
  network->EndTwice(VideoResult::Completed);
  EXPECT_EQ(D().gem, 47);
  EXPECT_EQ(D().TOTAL_VIDEO_VIEW, 2);
}

TEST_F(MineTest, CollectingReloadsTheRecordFirst) {
  MineManager* m = Restart();
  Mine_Script* screen = OpenScreen();
  D().gold = 100;
  dm->SaveData();
  D().gold = 999999;  // changed in memory, never stored
  m->Mine_Active = true;
  m->GetGem = 4;
  screen->GetGem();
  EXPECT_EQ(D().gold, 100);
  EXPECT_EQ(Stored().gold, 100);
  EXPECT_EQ(Stored().gem, D().gem);
}

TEST_F(MineTest, ARestartFindsTheMineAsItWasLeft) {
  struct Case {
    int stored;
    bool working;
    int gems;
  };
  // A mine started but closed before its first gem comes back stopped; a damaged count reads
  // as nothing mined.
  // A count past the capacity (a hand-edited preference) reads as a full mine.
  const Case cases[] = {{5, true, 5},    {10, true, 10},          {0, false, 0},
                        {-3, false, 0},  {500, true, 10},         {2147483647, true, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE("MineGem " + std::to_string(c.stored));
    PlayerPrefs::SetInt("MineGem", c.stored);
    MineManager* m = Restart();
    EXPECT_EQ(m->Mine_Active, c.working);
    EXPECT_EQ(m->GetGem, c.gems);
    EXPECT_EQ(PlayerPrefs::GetInt("MineGem"), c.gems) << "the preference is put right";
    EXPECT_LT(m->StreamInterval, 0.1f) << "the wait starts again";
  }
  // Mined gems survive the store itself: the count is written as each gem comes.
  PlayerPrefs::SetInt("MineGem", 0);
  MineManager* m = Restart();
  m->Mine_Active = true;
  Mine(*m, 61.0f * 2.0f);
  ASSERT_EQ(m->GetGem, 2);
  PlayerPrefs::Save();
  m = Restart();
  EXPECT_TRUE(m->Mine_Active);
  EXPECT_EQ(m->GetGem, 2);
  Mine(*m, 61.0f);
  EXPECT_EQ(m->GetGem, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("MineGem"), 3);
}


// The miner swings while the mine works and rests once it is collected; each swing strikes
// the rock with the axe's effect and sound, and neither animator trigger is missing.
TEST_F(MineTest, TheMinerSwingsWhileTheMineWorks) {
  engine::Physics::Install();
  Restart();
  Mine_Script* screen = OpenScreen();
  engine::Animator* miner = screen->MinerAni.get();
  ASSERT_NE(miner, nullptr);
  EXPECT_TRUE(miner->IsInState("Idle"));
  engine::LogCapture log;
  engine::Audio::ClearPlayedLog();
  ASSERT_TRUE(Press("BTN_START"));
  bool effect = false;
  for (int i = 0; i < 120; ++i) {  // two seconds: two swings
    Step();
    for (engine::GameObject* fx : Named("Mine_Hit")) effect = effect || fx->activeInHierarchy();
  }
  EXPECT_TRUE(miner->IsInState("Mining"));
  EXPECT_GE(engine::Audio::PlayedCount("ui_mine"), 2);
  EXPECT_TRUE(effect) << "the axe's hit effect shows on the screen";
  MineManager::Instance.get()->GetGem = 1;
  ASSERT_TRUE(Press("BTN_GETGEM/BTN_COLLECT"));
  Step();
  EXPECT_TRUE(miner->IsInState("Idle"));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  // At rest the axe strikes no more.
  for (int i = 0; i < 60; ++i) Step();
  engine::Audio::ClearPlayedLog();
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_EQ(engine::Audio::PlayedCount("ui_mine"), 0);
}

// The game services as the shop sees them: which achievements it marked.
class Achievements final : public IGameServices {
 public:
  std::vector<int> marked;
  void AchieveEnd(int achievement) override { marked.push_back(achievement); }
};

TEST_F(MineTest, ShopUpgradesForGoldOrRefuses) {
  Achievements services;
  auto installed = engine::Service<IGameServices>::Install(services);
  MineManager* m = Restart();
  OpenScreen();
  Mine_Shop* shop = At("Mine_Shop")->GetComponent<Mine_Shop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Text("Mine_Shop/ROW_SPEED/Label_Lv"), "Lv.0");
  EXPECT_EQ(Text("Mine_Shop/ROW_SPEED/Label_Price"), "100");
  EXPECT_EQ(Text("Mine_Shop/ROW_SPEED/Label_Now"), "60T153");
  EXPECT_EQ(Text("Mine_Shop/ROW_MAX/Label_Now"), "T152 : 10");

  // Too little gold: the refusal sound and nothing else.
  D().gold = 99;
  dm->SaveData();
  engine::Audio::ClearPlayedLog();
  Press("Mine_Shop/ROW_SPEED/BTN_UP");
  EXPECT_EQ(engine::Audio::PlayedCount("ui_refused"), 1);
  EXPECT_EQ(D().gold, 99);
  EXPECT_EQ(D().UpgradeLv[0], 0);
  EXPECT_FLOAT_EQ(m->GetInterval, 60.0f);
  EXPECT_TRUE(services.marked.empty());

  struct Buy {
    const char* button;
    int slot;
    int price;
  };
  // 250 x level x level + 100 for each next level.
  const Buy buys[] = {{"ROW_SPEED/BTN_UP", 0, 100}, {"ROW_SPEED/BTN_UP", 0, 350}, {"ROW_MAX/BTN_UP", 1, 100},
                      {"ROW_SPEED/BTN_UP", 0, 1100}};
  D().gold = 10000;
  for (const Buy& b : buys) {
    SCOPED_TRACE(b.button);
    const int gold = D().gold;
    const int level = D().UpgradeLv[b.slot];
    engine::Audio::ClearPlayedLog();
    Press(std::string("Mine_Shop/") + b.button);
    EXPECT_EQ(D().gold, gold - b.price);
    EXPECT_EQ(D().UpgradeLv[b.slot], level + 1);
    EXPECT_EQ(Stored().UpgradeLv[b.slot], level + 1);
    EXPECT_EQ(engine::Audio::PlayedCount("ui_done"), 1);
    EXPECT_TRUE(Toasted("T156"));
  }
  // Every upgrade bought marks the mine's achievement.
  EXPECT_EQ(services.marked, std::vector<int>(4, 13));
  EXPECT_FLOAT_EQ(m->GetInterval, 57.0f);
  EXPECT_EQ(m->MaxGetGem, 11);
  EXPECT_EQ(Text("Mine_Shop/ROW_SPEED/Label_Lv"), "Lv.3");
  EXPECT_EQ(Text("Mine_Shop/ROW_SPEED/Label_Price"), "2350");
  EXPECT_EQ(Text("Mine_Shop/ROW_SPEED/Label_Now"), "57T153");
  EXPECT_EQ(Text("Mine_Shop/ROW_MAX/Label_Now"), "T152 : 11");

  // At the cap the buy button gives way to the max button.
  EXPECT_TRUE(Shown("Mine_Shop/ROW_SPEED/BTN_UP"));
  EXPECT_FALSE(Shown("Mine_Shop/ROW_SPEED/BTN_MAX"));
  D().UpgradeLv[0] = 20;
  shop->SetUI();
  EXPECT_FALSE(Shown("Mine_Shop/ROW_SPEED/BTN_UP"));
  EXPECT_TRUE(Shown("Mine_Shop/ROW_SPEED/BTN_MAX"));
  EXPECT_TRUE(Shown("Mine_Shop/ROW_MAX/BTN_UP"));
}

TEST_F(MineTest, TheLobbyButtonShowsTheMine) {
  PlayerPrefs::SetInt("MineGem", 3);
  Restart();
  engine::GameObject* button = engine::GameObject::Create("BTN_MINE");
  PlaceMineLobby(button);
  Step();
  Step();
  engine::Transform* working = button->transform().Find("BTN_MINE_WORKING");
  ASSERT_NE(working, nullptr);
  EXPECT_TRUE(working->gameObject()->activeSelf());
  EXPECT_EQ(LabelText(button, "Label_Mine_Gem"), "+3");
  MineManager::Instance->GetGem = 4;
  Step();
  EXPECT_EQ(LabelText(button, "Label_Mine_Gem"), "+4");

  PlayerPrefs::SetInt("MineGem", 0);
  Restart();
  engine::GameObject* again = engine::GameObject::Create("BTN_MINE_2");
  PlaceMineLobby(again);
  Step();
  EXPECT_FALSE(again->transform().Find("BTN_MINE_WORKING")->gameObject()->activeSelf());
  EXPECT_EQ(LabelText(again, "Label_Mine_Gem"), "+0");
}

TEST_F(MineTest, TheWayBackIsTheLobby) {
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "back button");
    engine::SceneManager::LoadSceneNow("10_Mine");
    OpenScreen();
    if (backKey) {
      engine::Input::InjectKey(engine::KeyCode::Escape, true);
      Step();
      engine::Input::InjectKey(engine::KeyCode::Escape, false);
    } else {
      ASSERT_TRUE(Press("BTN_BACK"));
      Step();
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "3_Lobby");
  }
}


TEST_F(MineTest, TheAxeStrikesWithAnEffectAndItsSoundUnlessEffectsAreOff) {
  engine::RegisterTemplate("Test_Axe_Hit", [](engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("Axe_Hit");
    if (parent) go->transform().SetParent(&parent->transform());
    return go;
  });
  engine::GameObject* axeObject = engine::GameObject::Create("Axe");
  axeObject->transform().SetPosition({1.0f, 2.0f, 3.0f});
  axeObject->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  auto* axe = axeObject->AddComponent<Mine_Axe>();
  axe->FX_HIT = "Test_Axe_Hit";
  axe->SFX_HIT = {"ui_mine", 0.3f};
  auto* rock = engine::GameObject::Create("Rock")->AddComponent<engine::BoxCollider>();
  for (const int effectOff : {0, 1}) {
    SCOPED_TRACE("effectoff " + std::to_string(effectOff));
    PlayerPrefs::SetInt("effectoff", effectOff);
    for (engine::GameObject* go : Named("Axe_Hit")) engine::Destroy(go);
    Step();
    engine::Audio::ClearPlayedLog();
    axe->OnTriggerEnter(*rock);
    const auto hits = Named("Axe_Hit");
    ASSERT_EQ(hits.size(), 1u);
    const engine::Vector3 at = hits[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    EXPECT_NEAR(hits[0]->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(engine::Audio::PlayedCount("ui_mine"), effectOff ? 0 : 1);
  }
}

}  // namespace
}  // namespace lobbytest
