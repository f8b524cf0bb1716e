// The action bar and status bars on a small run, and the battle scene as built for play:
// the rig, the camera, the screen's widget paths, enemies of the stage and the held attack.
#include <gtest/gtest.h>

#include "BattleRunFixture.h"
#include "battle/AttackTrigger.h"
#include "battle/Game_Script.h"
#include "battle/Status.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "scenes/Scenes.h"

namespace {

// Checks what the bars and counters display by stepping simulated time and reading the widgets
// back. The tests on this fixture boot a small run, change its limits where needed, and only then
// call MakeHud, so the first frame already sees those limits. MakePlayer hangs a bare Status on
// the run, which the HP bar and the potion read through it. BattleSceneTest reuses the fixture but
// calls neither helper: it loads the built scene and takes the player and the HUD from there. The
// run, the stored preferences and the button state are shared, so each test sets what it depends
// on before the frame that reads it.
class HudTest : public battletest::HudRunTest {
 protected:
  // The HUD with the widgets the tests read, started on the next frame.
  void MakeHud() {
    engine::GameObject* go = engine::GameObject::Create("Hud");
    // Inactive until every reference below is set, so the component cannot start with its run or a
    // widget still null.
    go->SetActive(false);
    hud = go->AddComponent<Game_Script>();
    hud->GameScript_Main = run;
    auto label = [go](const char* n) { return engine::GameObject::Create(n, go)->AddComponent<engine::UILabel>(); };
    auto sprite = [go](const char* n) { return engine::GameObject::Create(n, go)->AddComponent<engine::UISprite>(); };
    auto bar = [go](const char* n) { return engine::GameObject::Create(n, go)->AddComponent<engine::UIProgressBar>(); };
    // All six labels share one name; the tests reach them by array index, and index 3 is the
    // potion counter.
    for (int i = 0; i < 6; ++i) hud->Label_Coldtime[i] = label("Counter");
    for (int i = 0; i < 3; ++i) hud->Sprite_Bar_Slider_Skill[i] = sprite("SkillFill");
    hud->BAR_POTION = sprite("BAR_POTION");
    hud->BAR_ROLL = sprite("BAR_ROLL");
    hud->BAR_ULT = bar("BAR_ULT");
    hud->BAR_HP = bar("BAR_HP");
    hud->Bar_Enemy_Hp = bar("Bar_Enemy_Hp");
    hud->Label_Enemy_Name = label("Label_Enemy_Name");
    hud->Label_Enemy_Hp = label("Label_Enemy_Hp");
    hud->Active_Ob_Enemy_Hp = engine::GameObject::Create("EnemyBar", go);
    go->SetActive(true);
    Frame();
  }
  Status* MakePlayer(int health, int maxHealth) {
    engine::GameObject* p = engine::GameObject::Create("Player");
    p->SetActive(false);
    p->SetTag("Player");
    Status* st = p->AddComponent<Status>();
    st->PLAYER_ = true;
    p->SetActive(true);
    st->maxHealth = maxHealth;
    st->health = health;
    // The cast keeps the ratio a fraction: 50 of 100 gives 0.5, where integer division would give
    // 0. A maximum of 0 skips the division and counts as full.
    st->float_hp = maxHealth > 0 ? static_cast<float>(health) / maxHealth : 1.0f;
    run->Player_Ob = p;
    run->Player_Status = st;
    return st;
  }
  Game_Script* hud = nullptr;
};

TEST_F(HudTest, EveryActionStartsOnCooldown) {
  Boot(0, 1);
  MakeHud();
  EXPECT_LT(hud->Float_Rolling_stream, run->Coldtime_Rolling);
  EXPECT_LT(hud->Float_Potion_stream, run->Coldtime_Potion);
  EXPECT_FLOAT_EQ(hud->Float_Ult_stream, 0.0f);
  // The potion counter shows the whole seconds left, and nothing below one second.
  EXPECT_EQ(hud->Label_Coldtime[3]->text(), "1");
  // The potion had between one and two seconds left, hence the "1" above. Now less than one is
  // left, so the text is empty and the label's object is switched off, while the roll has reached
  // its maximum and stopped exactly there.
  RunFor(1.1);
  EXPECT_FLOAT_EQ(hud->Float_Rolling_stream, run->Coldtime_Rolling);
  EXPECT_EQ(hud->Label_Coldtime[3]->text(), "");
  EXPECT_FALSE(hud->Label_Coldtime[3]->gameObject()->activeSelf());
  // About 2.1 s in total since the HUD started, which completes the potion's charge.
  RunFor(1.0);
  EXPECT_FLOAT_EQ(hud->Float_Potion_stream, run->Coldtime_Potion);
  EXPECT_FLOAT_EQ(hud->BAR_POTION->fillAmount(), 1.0f);
}

TEST_F(HudTest, ZeroMaximumsShowFull) {
  // Fill takes the value, then the maximum. Any maximum of 0 or less gives 1, so 1 of -2 reads as
  // full instead of -0.5, and only a positive maximum is divided: 1 / 4 = 0.25.
  EXPECT_FLOAT_EQ(Game_Script::Fill(0.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Game_Script::Fill(3.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Game_Script::Fill(1.0f, -2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Game_Script::Fill(1.0f, 4.0f), 0.25f);
  Boot(0, 1);
  run->Ult_Max = 0;
  run->Float_Skill = {0.0f, 0.0f, 0.0f};
  MakeHud();
  Frame();
  EXPECT_FLOAT_EQ(hud->BAR_ULT->value(), 1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(hud->Sprite_Bar_Slider_Skill[i]->fillAmount(), 1.0f);
  // A player whose maximum health is 0 reads as full on the HP bar rather than dividing by 0.
  MakePlayer(0, 0);
  Frame();
  EXPECT_FLOAT_EQ(hud->BAR_HP->value(), 1.0f);
}

// Each refused press lacks exactly one of the three conditions, so a potion that was still used up
// would point to the check that failed.
TEST_F(HudTest, PotionNeedsChargeStockAndMissingHealth) {
  Boot(0, 1);
  engine::PlayerPrefs::SetInt("AUTOPOTION", 1);  // off, so only the button drinks
  Status* st = MakePlayer(50, 100);
  run->Potion_Have = 1;
  MakeHud();
  hud->Potion();  // still charging
  EXPECT_EQ(run->Potion_Have, 1);
  RunFor(2.1);
  // health and float_hp are separate fields, so the test changes both together.
  st->health = st->maxHealth;
  st->float_hp = 1.0f;
  hud->Potion();  // full health
  EXPECT_EQ(run->Potion_Have, 1);
  // No time passes after the refused press at full health, so the drink below also shows that a
  // refusal leaves the charge intact.
  st->health = 40;
  st->float_hp = 0.4f;
  hud->Potion();
  EXPECT_EQ(run->Potion_Have, 0);
  EXPECT_GT(st->health, 40);
  EXPECT_FLOAT_EQ(hud->Float_Potion_stream, 0.0f);
  // Recharged and wounded again, so the empty stock is the only thing left to stop the drink.
  RunFor(2.1);
  st->health = 40;
  st->float_hp = 0.4f;
  hud->Potion();  // none left
  EXPECT_EQ(st->health, 40);
}

// Hits at 0 s and 3 s: the bar is still up at 7 s, past the first hit's five seconds, and gone at
// 8.5 s, past 3 + 5 = 8.
TEST_F(HudTest, EnemyBarShowsForFiveSecondsAfterTheLastHit) {
  Boot(0, 1);
  MakeHud();
  engine::GameObject* e = engine::GameObject::Create("Enemy");
  e->SetActive(false);
  Status* est = e->AddComponent<Status>();
  est->characterName = "Slime";
  e->SetActive(true);
  hud->Get_Hitted_Enemy_Object(e);
  Frame();
  EXPECT_TRUE(hud->Active_Ob_Enemy_Hp->activeSelf());
  EXPECT_NE(hud->Label_Enemy_Name->text().find("Slime"), std::string::npos);
  RunFor(3.0);
  // A marker text: had the second hit written the name again, the marker would be gone.
  hud->Label_Enemy_Name->SetText("kept");
  hud->Get_Hitted_Enemy_Object(e);  // the same enemy only extends the time
  EXPECT_EQ(hud->Label_Enemy_Name->text(), "kept");
  RunFor(4.0);
  EXPECT_TRUE(hud->Active_Ob_Enemy_Hp->activeSelf());
  RunFor(1.5);
  EXPECT_FALSE(hud->Active_Ob_Enemy_Hp->activeSelf());
}

TEST_F(HudTest, ADeadEnemysBarEmptiesAndLeavesSoon) {
  Boot(0, 1);
  MakeHud();
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "its object destroyed" : "dead, object still there");
    engine::GameObject* e = engine::GameObject::Create("Enemy");
    e->SetActive(false);
    Status* est = e->AddComponent<Status>();
    est->characterName = "Slime";
    e->SetActive(true);
    est->maxHealth = 86;
    est->health = 86;
    hud->Get_Hitted_Enemy_Object(e);
    Frame();
    EXPECT_TRUE(hud->Active_Ob_Enemy_Hp->activeSelf());
    est->health = 0;
    est->dead = true;
    // The status belongs to this object, so its last values are written before the destroy and est
    // is not used afterwards.
    if (destroyed) engine::Destroy(e);
    Frame();
    EXPECT_TRUE(hud->Active_Ob_Enemy_Hp->activeSelf()) << "the empty bar shows the kill";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "0 / 86" passes and "86 / 86" does not.
    EXPECT_EQ(hud->Label_Enemy_Hp->text().rfind("0 / ", 0), 0u);
    RunFor(1.0);
    EXPECT_FALSE(hud->Active_Ob_Enemy_Hp->activeSelf()) << "gone long before the five seconds of a hit";
  }
}

// The real scene builder on the run's small stage rows.
class BattleSceneTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // Registering only stores the builder; it runs when the test loads the scene, after the stage
    // rows and preferences are in place. The managers are created before the scene's own objects.
    engine::SceneManager::Register("7_Game_01", [this] {
      engine::GameObject* sys = engine::GameObject::Create("Sys");
      sys->AddComponent<State_Main>();
      sys->AddComponent<DataManager>()->ThisScene = "7_Game_01";
      sys->AddComponent<DB_Dungeon_Manager>();
      sys->AddComponent<EffectManager>()->SysMsg_Wave = "TestWave";
      BuildScene_7_Game_01();
    });
  }
};

TEST_F(BattleSceneTest, TheSceneHoldsARigACameraAndTheScreen) {
  // The last argument is the enemy count that the wave check further down expects.
  Stage(1, 1, 3);
  engine::PlayerPrefs::SetInt("MODE", 0);
  engine::PlayerPrefs::SetInt("STAGE", 1);
  engine::PlayerPrefs::SetInt("DIFFICULT", 0);
  engine::SceneManager::LoadSceneNow("7_Game_01");
  Frame();
  // The checks that follow use ASSERT because later steps dereference these objects; a null ends
  // the test here instead of crashing it.
  engine::GameObject* player = engine::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(engine::Camera::main(), nullptr);
  ASSERT_NE(GameScript::instance.get(), nullptr);
  ASSERT_NE(Game_Script::instance.get(), nullptr);
  for (const char* path : {"UI Root/UI_GAME/BTN_ATTACK", "UI Root/UI_GAME/BTN_ROLL", "UI Root/UI_GAME/BTN_JUMP",
                           "UI Root/UI_GAME/BTN_POTION", "UI Root/UI_GAME/BTN_PAUSE", "UI Root/UI_GAME/BAR_HP"}) {
    EXPECT_NE(engine::Find(path), nullptr) << path;
  }
  EXPECT_EQ(engine::Find("UI Root/UI_PAUSE"), nullptr);  // hidden while playing
  // The level shows on the player's plate, and each bar there says what it is.
  engine::GameObject* level = engine::Find("UI Root/UI_GAME/Label_PlayerLv");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetComponent<engine::UILabel>()->text(), "Lv." + std::to_string(Record().playerLevel));
  for (const char* path : {"UI Root/UI_GAME/Caption_HP", "UI Root/UI_GAME/Caption_EXP", "UI Root/UI_GAME/Icon_ULT"}) {
    EXPECT_NE(engine::Find(path), nullptr) << path;
  }
  // The result's experience before and after the clear is one bar, not two.
  Game_Script* hud = Game_Script::instance.get();
  // This hud is the scene's own and hides the fixture member of the same name, which stays null
  // because MakeHud is not called.
  ASSERT_TRUE(hud->BAR_EXP_PLAYER_Result && hud->BAR_EXP_PLAYER_Result_End);
  EXPECT_EQ(hud->BAR_EXP_PLAYER_Result->transform().position(), hud->BAR_EXP_PLAYER_Result_End->transform().position());

  // Wave 0 at 5 s: the stage's three enemies of kind 1.
  RunFor(5.2);
  EXPECT_EQ(engine::FindGameObjectsWithTag("Enemy").size(), 3u);

  // Holding the attack button runs the combo.
  AttackTrigger* at = player->GetComponent<AttackTrigger>();
  ASSERT_NE(at, nullptr);
  // The button stays held while isCasting is polled after each frame, for at most 30 frames, so a
  // cast is caught as soon as it begins.
  engine::Input::SetButtonHeld("BTN_ATTACK", true);
  bool cast = false;
  for (int i = 0; i < 30 && !cast; ++i) {
    Frame();
    cast = at->isCasting;
  }
  // Input state is global, so the button is released again before the test ends.
  engine::Input::SetButtonHeld("BTN_ATTACK", false);
  EXPECT_TRUE(cast);
}

}  // namespace
